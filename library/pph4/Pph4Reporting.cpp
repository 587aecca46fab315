#include "Pph4Reporting.h"

#include "cF113309.h"
#include "cF113310.h"
#include "cF113311.h"
#include "cF113312.h"
#include "cF113316.h"
#include "cF113317.h"

#include "library/ExchangeText.h"
#include "library/ReturnReportFile.h"
#include "library/cF113204.h"
#include "library/selfpaid/SelfPaidReportLines.h"

namespace {
void openReturn(cF113204 &r, const QString &npwp, int masa, int tahun, int pembetulan)
{
    r.OpenRecord(npwp, QStringLiteral("F113204"), QStringLiteral("01"), qint16(masa), qint16(tahun),
                 qint16(pembetulan), QStringLiteral("-"), QStringLiteral("113"));
    r.Recalc(1);
}

class Amounts4 : public ReturnAmountsBranch
{
public:
    void open(const QString &npwp, int masa, int tahun, int pembetulan) override
    {
        openReturn(m_return, npwp, masa, tahun, pembetulan);
    }
    qint64 taxDue() override
    {
        const qint64 x = m_return.GetPPhTerutang() - m_return.GetNilaiPengurang1() - m_return.GetNilaiPengurang2();
        return x < 0 ? 0 : x;
    }
    bool nilLines() override
    {
        for (int line = 1; line <= 11; ++line)
            if (m_return.GetNilaiBaris(line) != 0)
                return false;
        return true;
    }
    qint64 ssp(const QString &npwp, const QString &masa, const QString &tahun) override
    {
        return m_return.GetJumlahSSP(npwp, masa, tahun);
    }
    qint64 pbk(const QString &npwp, int masa, int tahun) override
    {
        return m_return.GetJumlahPBK(npwp, 4, masa, tahun);
    }

private:
    cF113204 m_return;
};

constexpr int LastPosition = 58;

// Positions 9 to 58: "" where no form writes anything, else "0", but for
// those given; 46 the total tax, 47 the invoice.
QStringList line(QList<std::pair<int, QString>> cells, const char *totalTax)
{
    QStringList p = CertificateLine::leading();
    for (int i = 9; i <= LastPosition; ++i) {
        const bool unused = i == 9 || i == 15 || i == 20 || i == 25 || i == 30 || i == 35 || i == 42 ||
                            (i >= 48 && i <= 50) || i >= 53;
        p << (unused ? QStringLiteral("=") : QStringLiteral("=0"));
    }
    cells.append({46, QString::fromLatin1(totalTax)});
    cells.append({47, QStringLiteral("INVOICE")});
    for (const auto &[pos, column] : cells)
        p[pos] = column;
    return p;
}

constexpr auto run = &CertificateLine::run;

// A row's base, rate and tax ("B13", "B14", "B15").
QStringList cells(const QString &row)
{
    return {QLatin1Char('B') + row + QLatin1Char('3'), QLatin1Char('B') + row + QLatin1Char('4'),
            QLatin1Char('B') + row + QLatin1Char('5')};
}

QStringList sptColumns()
{
    QStringList c = ReturnReportFile::leadingColumns();
    for (const cF113204::Line &l : cF113204::lines())
        c << l.base << l.rate << l.tax;
    c << "JmlB5" << "CHKC1" << "C1" << "CHKC2" << "CHKC3" << "CHKC4" << "C4" << "CHKC5" << "CHKC6";
    return c;
}

// The return's fields after the leading ten.
QStringList sptFields(const cF113204 &r)
{
    using namespace ExchangeText;
    QStringList f;
    for (const cF113204::Line &l : cF113204::lines())
        f << amount(r.get(l.base)) << rate(r.get(l.rate)) << amount(r.get(l.tax));
    f << amount(r.GetJmlB5());
    for (const char *c : {"CHKC1", "C1", "CHKC2", "CHKC3", "CHKC4", "C4", "CHKC5", "CHKC6"})
        f << text(r.get(QString::fromLatin1(c))); // empty while never set
    return f;
}
} // namespace

std::unique_ptr<ReturnAmountsBranch> Pph4Reporting::amounts()
{
    return std::make_unique<Amounts4>();
}

ReturnReporting Pph4Reporting::reporting()
{
    ReturnReporting r;
    r.kdForm = QStringLiteral("F113204");
    r.amounts = &Pph4Reporting::amounts;
    r.reportFile = &Pph4Reporting::reportFile;
    r.certificates = &Pph4Reporting::appendCertificates;
    return r;
}

QStringList Pph4Reporting::certificateHeaders()
{
    QStringList h = {"Kode Form", "Zuzo Pajak", "Tahun Pajak", "Pembetulan", "NPWP WP Dipotong", "Nama WP Dipotong",
                     "Alamat WP Dipotong", "Nomor Bukti Potong", "Tanggal Bukti Potong"};
    for (int i = 9; i <= LastPosition; ++i)
        h << (i == 46 ? QStringLiteral("Total PPh Dipotong (Rp.)")
                      : i == 47 ? QStringLiteral("Invoice") : QStringLiteral("Kolom %1").arg(i));
    return h;
}

const QList<CertificateLine> &Pph4Reporting::certificateLines()
{
    static const QList<CertificateLine> lines = [] {
        // Prizes: each row's kind of prize, then its base, rate and tax.
        QList<std::pair<int, QString>> f9;
        const int kindAt[] = {9, 15, 20, 25, 30, 35}, rowAt[] = {12, 17, 22, 27, 32, 36};
        for (int r = 1; r <= 6; ++r) {
            f9.append({kindAt[r - 1], QStringLiteral("B%12").arg(r)});
            f9 << run(rowAt[r - 1], cells(QString::number(r)));
        }
        // Deposits: the holder's residency, each place flag of rows 1a–3, the
        // rows, row 6 with its description, the exemption letters.
        QList<std::pair<int, QString>> f10 = {{10, "OPTWP"}, {11, "LN1A"}, {16, "LN1B"}, {21, "LN1C"},
                                              {26, "LN2"},   {31, "LN3"},   {42, "B62"}};
        const char *const rows10[] = {"1A", "1B", "1C", "2", "3", "4", "5"};
        const int at10[] = {12, 17, 22, 27, 32, 36, 39};
        for (int i = 0; i < 7; ++i)
            f10 << run(at10[i], cells(QString::fromLatin1(rows10[i])));
        f10 << run(43, cells(QStringLiteral("6")));
        f10 << run(53, {"NoSKB1A", "NoSKB1B", "NoSKB1C", "NoSKB2", "NoSKB3", "NoSKB4"});
        QList<std::pair<int, QString>> f11 = {{9, "BURSA"}};
        f11 << run(12, cells(QStringLiteral("1"))) << run(17, cells(QStringLiteral("2")));
        QList<std::pair<int, QString>> f12 = {{9, "Lokasi"}, {11, "JenisBukti"}};
        f12 << run(12, {"JmlBruto", "Tarif", "PPhDiptg"});
        QList<std::pair<int, QString>> f16 = {{11, "JenisBukti"}};
        f16 << run(12, cells(QStringLiteral("1"))) << run(17, cells(QStringLiteral("2")))
            << run(22, cells(QStringLiteral("3")));
        QList<std::pair<int, QString>> f17 = {{9, "a1"},  {11, "TidakDipotong"}, {12, "b1"}, {13, "d1"},
                                              {15, "c1"}, {17, "h1"},            {22, "i1"}, {27, "j2"},
                                              {32, "k2"}};
        f17 << run(36, {"Jml", "TARIF", "PPhFinal"})
            << run(48, {"TglJatuhTempo", "TglPerolehan", "TglPenjualan", "HoldingPeriode", "TimePeriode"});
        return QList<CertificateLine>{{&cF113309::Form(), line(f9, "JmlB5")},   {&cF113310::Form(), line(f10, "JmlB5")},
                                      {&cF113311::Form(), line(f11, "JmlB5")},  {&cF113312::Form(), line(f12, "PPhDiptg")},
                                      {&cF113316::Form(), line(f16, "JmlB5")},  {&cF113317::Form(), line(f17, "PPhFinal")}};
    }();
    return lines;
}

int Pph4Reporting::appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    int n = 0;
    for (const CertificateLine &l : certificateLines())
        n += l.append(out, npwp, masa, tahun, pembetulan);
    return n + SelfPaidReportLines::append4(out, npwp, masa, tahun, pembetulan);
}

void Pph4Reporting::reportFile(const LaporRequest &q, const ReportBytes &out)
{
    const int masa = q.masa.trimmed().toInt();
    const int tahun = q.tahun.trimmed().toInt();
    cF113204 r;
    openReturn(r, q.npwp, masa, tahun, q.pembetulan);

    ReturnReportFile file(QStringLiteral("F113204"), QStringLiteral("113"), QStringLiteral("NmPjSPT4"),
                          QStringLiteral("JbtnPjSPT4"), 4);
    file.takeFrom(r, r.GetTglSetor(), r.GetTglLapor(), q, sptFields(r));
    file.sptColumns = sptColumns();
    file.certificateHeaders = certificateHeaders();
    file.certificates = [&](QByteArray &lines) { return appendCertificates(lines, q.npwp, masa, tahun, q.pembetulan); };
    file.write(q, out);
}
