/*
 * Supplies the Pasal 21/26 family's part of the report: amounts read from a recomputed cF113201,
 * the report file, and the certificate lines. reporting() hands these out as function addresses
 * beside the form code F113201. reportFile() opens its own copy of the return, and gets its
 * certificate lines through the same appendCertificates() that reporting() publishes. The
 * certificate headers and cells are matched by position alone, so a change to one needs the same
 * change to the other; the return's fields are derived from its column names and follow them.
 */
#include "Pph21Reporting.h"

#include "ExchangeText.h"
#include "ReturnReportFile.h"
#include "cF113201.h"
#include "cF113301.h"
#include "cF113302.h"
#include "cF113308_A.h"

namespace {
// taxDue() and nilLines() read what open() left in m_return, so open() has to run first.
class Amounts21 : public ReturnAmountsBranch
{
public:
    void open(const QString &npwp, int masa, int tahun, int pembetulan) override
    {
        m_return.OpenRecord(npwp, qint16(masa), qint16(tahun), qint16(pembetulan));
        m_return.Recalc(1);
    }
    qint64 taxDue() override { return m_return.GetPPhTerutang() + m_return.GetPPhTerutang2(); }
    bool nilLines() override
    {
        // Each line is tested by itself and not as a sum, so that 500 on one line and -500 on
        // another do not pass for a nil return.
        for (int line = 1; line <= 16; ++line)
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
        return m_return.GetJumlahPBK(npwp, 21, masa, tahun);
    }

private:
    cF113201 m_return;
};

// Positions 9 to 50 "0" but for those given; 51 the invoice.
QStringList line(const QList<std::pair<int, QString>> &cells, bool emptyCode)
{
    // leading() has to bring nine entries, 0 to 8. The loop then adds 42, which puts INVOICE at
    // 51, under the last header.
    QStringList p = CertificateLine::leading();
    for (int i = 9; i <= 50; ++i)
        p << QStringLiteral("=0");
    // Done before the cells are laid in, so a cell given for position 9 would win over the bare
    // "=".
    if (emptyCode)
        p[9] = QStringLiteral("=");
    for (const auto &[pos, column] : cells)
        p[pos] = column;
    p << QStringLiteral("INVOICE");
    return p;
}

constexpr auto run = &CertificateLine::run;

QStringList sptColumns()
{
    QStringList c = ReturnReportFile::leadingColumns();
    for (int row = 1; row <= 14; ++row)
        c << cF113201::countCell(row) << cF113201::grossCell(row) << cF113201::taxCell(row);
    // These sums stand between rows 14 and 15, which is why the rows take two loops. In all 60
    // names follow the leading ones: 42, 4, 6 and 8.
    c << "JmlB164" << "JmlB165" << "JmlB175" << "JmlB185";
    for (int row = 15; row <= 16; ++row)
        c << cF113201::countCell(row) << cF113201::grossCell(row) << cF113201::taxCell(row);
    c << "JmlB214" << "JmlB215" << "chkC1" << "C1" << "chkC2" << "chkC3" << "chkC4" << "C4";
    return c;
}

// The return's fields after the leading ten.
QStringList sptFields(const cF113201 &r)
{
    using namespace ExchangeText;
    QStringList f;
    const QStringList columns = sptColumns();
    // The start at 10 relies on leadingColumns() returning exactly ten names; with another number
    // the fields would no longer begin at the first row's count.
    for (int i = 10; i < columns.size(); ++i) {
        const QString &c = columns.at(i);
        if (c.startsWith(QLatin1String("chk")) || c == QLatin1String("C1") || c == QLatin1String("C4"))
            f << text(r.get(c)); // empty while never set
        else
            f << amount(r.get(c));
    }
    return f;
}
} // namespace

std::unique_ptr<ReturnAmountsBranch> Pph21Reporting::amounts()
{
    return std::make_unique<Amounts21>();
}

ReturnReporting Pph21Reporting::reporting()
{
    ReturnReporting r;
    r.kdForm = QStringLiteral("F113201");
    r.amounts = &Pph21Reporting::amounts;
    r.reportFile = &Pph21Reporting::reportFile;
    r.certificates = &Pph21Reporting::appendCertificates;
    return r;
}

QStringList Pph21Reporting::certificateHeaders()
{
    // A header's index here is the position used in certificateLines(): Kode Pegawai is 9, row 1
    // starts at 13, Option PTKP 5 is 25, row 5 starts at 27, row 7's amounts at 36, row 8 at 39,
    // the total is 50 and Invoice 51.
    QStringList h = {"Kode Form", "Zuzo Pajak", "Tahun Pajak", "Pembetulan", "NPWP WP Dipotong", "Nama WP Dipotong",
                     "Alamat WP Dipotong", "Nomor Bukti Potong", "Tanggal Bukti Potong", "Kode Pegawai",
                     "Option PTKP 1", "Jumlah Tanggungan 1 (Orang)", "Jumlah Hari Kerja"};
    for (int row = 1; row <= 4; ++row)
        h << QStringLiteral("Penghasilan Bruto %1 (Rp.)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Dipotong %1 (Rp.)").arg(row);
    h << "Option PTKP 5" << "Jumlah Tanggungan 5";
    for (int row = 5; row <= 6; ++row)
        h << QStringLiteral("Penghasilan Bruto %1 (Rp.)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Dipotong %1 (Rp.)").arg(row);
    h << "Option PTKP 7" << "Jumlah Tanggungan 7" << "Kode 7" << "Penghasilan Bruto 7 (Rp.)" << "Tarif 7 (%)"
      << "PPh Dipotong 7 (Rp.)";
    for (int row = 8; row <= 9; ++row)
        h << QStringLiteral("Penghasilan Bruto %1 (Rp.)").arg(row)
          << QStringLiteral("Perkiraan Penghasilan Netto %1 (%)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Dipotong %1 (Rp.)").arg(row);
    h << "Penghasilan Bruto 10 (Rp.)" << "Tarif 10 (%)" << "PPh Dipotong 10 (Rp.)" << "Total PPh Dipotong (Rp.)"
      << "Invoice";
    return h;
}

const QList<CertificateLine> &Pph21Reporting::certificateLines()
{
    // Built on the first call and kept for the rest of the program. It holds the addresses of the
    // Form() objects, so these have to live as long.
    static const QList<CertificateLine> lines = [] {
        QList<std::pair<int, QString>> f1 = {{9, "Cmb1"}, {10, "OPTPTKP1"}, {11, "JMLTNGGN1"}, {12, "JMLHARIKERJA"},
                                             {25, "OPTPTKP6"}, {26, "JMLTNGGN6"}, {33, "OPTPTKP8"}, {34, "JMLTNGGN8"},
                                             {35, "Cmb8"}, {50, "JmlB6"}};
        f1 << run(13, {"B13", "B15", "B16", "B33", "B35", "B36", "B43", "B45", "B46", "B53", "B55", "B56"})
           << run(27, {"B63", "B65", "B66", "B73", "B75", "B76"}) << run(36, {"B83", "B85", "B86"})
           << run(39, {"B93", "B94", "B95", "B96"});
        // Positions that a form does not name keep their "=0"; here that includes the PTKP options
        // and everything from row 5 to row 10.
        QList<std::pair<int, QString>> f2 = run(13, {"B13", "B14", "B15", "B23", "B24", "B25"});
        f2.append({50, "JmlB5"});
        QList<std::pair<int, QString>> f8 = run(27, {"A52", "A54", "A55", "A62", "A64", "A65"});
        f8 << run(36, {"A72", "A74", "A75"});
        f8.append({50, "JmlA5"});
        return QList<CertificateLine>{{&cF113301::Form(), line(f1, false)},
                                      {&cF113302::Form(), line(f2, true)},
                                      {&cF113308_A::Form(), line(f8, true)}};
    }();
    return lines;
}

void Pph21Reporting::reportFile(const LaporRequest &q, const ReportBytes &out)
{
    cF113201 r;
    // Text that is no number becomes 0 through toInt(), without an error at this point.
    r.OpenRecord(q.npwp, qint16(q.masa.trimmed().toInt()), qint16(q.tahun.trimmed().toInt()), qint16(q.pembetulan));
    r.Recalc(1);

    ReturnReportFile file(QStringLiteral("F113201"), QStringLiteral("111"), QStringLiteral("NmPjSPT2126"),
                          QStringLiteral("JbtnPjSPT2126"), 21);
    file.takeFrom(r, r.GetDtB(), r.GetTglLapor(), q, sptFields(r));
    file.sptColumns = sptColumns();
    file.certificateHeaders = certificateHeaders();
    // Captures q by reference, so it may be called only while reportFile() is running, as during
    // write() below.
    file.certificates = [&](QByteArray &lines) {
        return appendCertificates(lines, q.npwp, q.masa.trimmed().toInt(), q.tahun.trimmed().toInt(), q.pembetulan);
    };
    file.write(q, out);
}

int Pph21Reporting::appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    int n = 0;
    // The forms follow one another in the order of certificateLines(), added to whatever out
    // already holds; the result is the sum of what each append() returned.
    for (const CertificateLine &l : certificateLines())
        n += l.append(out, npwp, masa, tahun, pembetulan);
    return n;
}
