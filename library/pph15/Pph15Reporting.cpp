#include "Pph15Reporting.h"

#include "Pph15Certificate.h"
#include "cPPh24.h"

#include "library/ExchangeText.h"
#include "library/ReturnReportFile.h"
#include "library/cF113205.h"
#include "library/selfpaid/SelfPaidReportLines.h"

namespace {
void openReturn(cF113205 &r, const QString &npwp, int masa, int tahun, int pembetulan)
{
    r.OpenRecord(npwp, qint16(masa), qint16(tahun), qint16(pembetulan));
    r.Recalc(1);
}

class Amounts15 : public ReturnAmountsBranch
{
public:
    void open(const QString &npwp, int masa, int tahun, int pembetulan) override
    {
        openReturn(m_return, npwp, masa, tahun, pembetulan);
        m_tradeOffice = m_return.GetJmlSetor();
    }
    qint64 taxDue() override
    {
        const qint64 x = m_return.GetPPhTerutang() + m_tradeOffice - m_return.GetNilaiPengurang();
        return x < 0 ? 0 : x;
    }
    bool nilLines() override
    {
        for (int line = 1; line <= 8; ++line)
            if (m_return.GetNilaiBaris(line) != 0)
                return false;
        return m_tradeOffice == 0;
    }
    qint64 ssp(const QString &npwp, const QString &masa, const QString &tahun) override
    {
        return m_return.GetJumlahSSP(npwp, masa, tahun);
    }
    qint64 pbk(const QString &npwp, int masa, int tahun) override
    {
        return m_return.GetJumlahPBK(npwp, 15, masa, tahun);
    }

private:
    cF113205 m_return;
    qint64 m_tradeOffice = 0;
};

const char *const SptCells[] = {"B13",  "B14",  "B15",  "B2A3", "B2A4", "B2A5", "B2B3", "B2B4", "B2B5", "B2C5", "B2D5",
                                "B2D1", "B33",  "B34",  "B35",  "B4A3", "B4A4", "B4A5", "B4B3", "B4B4", "B4B5", "B53",
                                "B54",  "B55",  "JmlB5"};

QStringList sptColumns()
{
    QStringList c = ReturnReportFile::leadingColumns();
    for (const char *cell : SptCells)
        c << QString::fromLatin1(cell);
    c << "chkC1" << "C1" << "chkC2" << "chkC3" << "chkC4" << "C4" << "chkC5";
    return c;
}

QStringList sptFields(const cF113205 &r)
{
    using namespace ExchangeText;
    QStringList f;
    for (const char *cell : SptCells) {
        const QString c = QString::fromLatin1(cell);
        static const QStringList rates = {"B14", "B2A4", "B2B4", "B34", "B4A4", "B4B4", "B54"};
        f << (rates.contains(c) ? rate(r.get(c)) : amount(r.get(c)));
    }
    for (const char *c : {"chkC1", "C1", "chkC2", "chkC3", "chkC4", "C4", "chkC5"})
        f << text(r.get(QString::fromLatin1(c))); // empty while never set
    return f;
}
} // namespace

std::unique_ptr<ReturnAmountsBranch> Pph15Reporting::amounts()
{
    return std::make_unique<Amounts15>();
}

ReturnReporting Pph15Reporting::reporting()
{
    ReturnReporting r;
    r.kdForm = QStringLiteral("F113205");
    r.amounts = &Pph15Reporting::amounts;
    r.reportFile = &Pph15Reporting::reportFile;
    r.certificates = &Pph15Reporting::appendCertificates;
    return r;
}

QStringList Pph15Reporting::certificateHeaders()
{
    return {"Kode Form",          "Masa Pajak",         "Tahun Pajak", "Pembetulan",    "NPWP WP Dipotong",
            "Nama WP Dipotong",   "Alamat WP Dipotong", "Nomor Bukti", "Tanggal Bukti", "Negara Sumber Penghasilan",
            "Jenis Bukti",        "Jumlah Bruto",       "Tarif/Pajak Terutang di LN",   "PPh Dipotong/PPh Pasal 24",
            "Invoice"};
}

const QList<CertificateLine> &Pph15Reporting::certificateLines()
{
    static const QList<CertificateLine> lines = [] {
        const auto certificate = [](const CertificateForm &f, const char *kind) {
            return CertificateLine{&f, CertificateLine::leading() +
                                           QStringList{QStringLiteral("="), QString::fromLatin1(kind),
                                                       QStringLiteral("JmlBruto"), QStringLiteral("Tarif"),
                                                       QStringLiteral("PPhDiptg"), QStringLiteral("INVOICE")}};
        };
        const QStringList credit = {"KD_FORM", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "=", "=", "=", "NOBUKTI", "=",
                                    "NegSP",   "=0",       "JmlBruto", "JmlPjkLN",         "PPh24", "INVOICE"};
        return QList<CertificateLine>{certificate(cF113313::Form(), "JENIS_BUKTI"),
                                      certificate(cF113314::Form(), "JENIS_BUKTI"), certificate(cF113315::Form(), "=0"),
                                      CertificateLine{&cPPh24::Form(), credit}};
    }();
    return lines;
}

int Pph15Reporting::appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    int n = 0;
    for (const CertificateLine &l : certificateLines())
        n += l.append(out, npwp, masa, tahun, pembetulan);
    // The self-paid payments carry texts where the certificates' lines hold them.
    const QList<QStringList> paid = SelfPaidReportLines::records15(npwp, masa, tahun, pembetulan, 15, {9, 14});
    for (const QStringList &l : paid)
        ExchangeText::appendLine(out, l);
    return n + int(paid.size());
}

void Pph15Reporting::reportFile(const LaporRequest &q, const ReportBytes &out)
{
    cF113205 r;
    openReturn(r, q.npwp, q.masa.trimmed().toInt(), q.tahun.trimmed().toInt(), q.pembetulan);
    ReturnReportFile file(QStringLiteral("F113205"), QStringLiteral("118"), QStringLiteral("NmPjSPT15"),
                          QStringLiteral("JbtnPjSPT15"), 15);
    file.takeFrom(r, r.GetDtB(), r.GetDtL(), q, sptFields(r));
    file.sptColumns = sptColumns();
    file.certificateHeaders = certificateHeaders();
    const int masa = q.masa.trimmed().toInt(), tahun = q.tahun.trimmed().toInt();
    file.certificates = [&](QByteArray &lines) { return appendCertificates(lines, q.npwp, masa, tahun, q.pembetulan); };
    // The trade office's return and its payments follow.
    file.moreSections = {{QStringLiteral("#WKLDAGANG"), SelfPaidReportLines::tradeOfficeHeaders(),
                          SelfPaidReportLines::tradeOffice(q.npwp, masa, tahun, q.pembetulan)},
                         {QStringLiteral("#BPWKLDAGANG"), SelfPaidReportLines::tradeOfficePaymentHeaders(),
                          SelfPaidReportLines::tradeOfficePayments(q.npwp, masa, tahun, q.pembetulan)}};
    file.write(q, out);
}
