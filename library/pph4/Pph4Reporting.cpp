#include "library/pph4/Pph4Reporting.h"

#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"

#include "library/pph4/cF113204.h"
#include "library/printing/ReturnReportFamily.h"
#include "library/selfpaid/SelfPaidReportLines.h"

namespace {
constexpr int LastPosition = 58;

// Positions 9 to 58: "" where no form writes anything, else "0", but for
// those given; 46 the total tax, 47 the invoice.
QStringList line(QList<std::pair<int, QString>> cells, const char *totalTax)
{
    cells.append({46, QString::fromLatin1(totalTax)});
    cells.append({47, QStringLiteral("INVOICE")});
    const auto fixed = [](int i) {
        const bool unused =
            i == 9 || i == 15 || i == 20 || i == 25 || i == 30 || i == 35 || i == 42 || (i >= 48 && i <= 50) || i >= 53;
        return unused ? QStringLiteral("=") : QStringLiteral("=0");
    };
    return CertificateLine::filled(LastPosition, fixed, cells);
}

constexpr auto run = &CertificateLine::run;

// A row's base, rate and tax ("B13", "B14", "B15").
QStringList cells(const QString &row)
{
    return {QLatin1Char('B') + row + QLatin1Char('3'), QLatin1Char('B') + row + QLatin1Char('4'),
            QLatin1Char('B') + row + QLatin1Char('5')};
}

// The return's cells after the leading ten: each line's base, rate and tax,
// the total, then the attachment states (texts).
QList<ReportFamilyTable::Cell> sptCells()
{
    using Cell = ReportFamilyTable::Cell;
    QList<Cell> c;
    for (const cF113204::Line &l : cF113204::lines())
        c << Cell{l.base, Cell::Amount} << Cell{l.rate, Cell::Rate} << Cell{l.tax, Cell::Amount};
    c.append({QStringLiteral("JmlB5"), Cell::Amount});
    c << ReportFamilyTable::cells(Cell::Text, {"CHKC1", "C1", "CHKC2", "CHKC3", "CHKC4", "C4", "CHKC5", "CHKC6"});
    return c;
}
} // namespace

ReturnReportFamily<cF113204> Pph4Reporting::table()
{
    ReturnReportFamily<cF113204> f(QStringLiteral("F113204"), QStringLiteral("113"), QStringLiteral("NmPjSPT4"),
                                   QStringLiteral("JbtnPjSPT4"), 4);
    f.sptCells = sptCells();
    // After the certificates, the rent and construction payments the
    // taxpayer paid itself; the same payments stand among its SSPs, each
    // under the code of its row (6a, 8a).
    f.payments = &SelfPaidReportLines::append4;
    f.paymentsBeside = [](const QString &npwp, int masa, int tahun, int pembetulan) {
        using namespace SelfPaidReportLines;
        using Kind = SelfPaidPayment::Kind;
        const ReturnPayments &rows = cF113204::payments();
        return paidBeside({paidUnder(Kind::Rent, rows, QStringLiteral("B6A5")),
                           paidUnder(Kind::Construction, rows, QStringLiteral("B8A5"))},
                          npwp, masa, tahun, pembetulan);
    };
    // D = JmlB5 less what others withheld (6b, 8b), never below 0.
    f.taxDue = [](const cF113204 &r) { return r.GetPPhTerutang() - r.GetNilaiPengurang1() - r.GetNilaiPengurang2(); };
    f.dueNotBelowZero = true;
    f.nilLines = 11;
    return f;
}

QStringList Pph4Reporting::certificateHeaders()
{
    QStringList h = {"Kode Form",          "Zuzo Pajak",         "Tahun Pajak",
                     "Pembetulan",         "NPWP WP Dipotong",   "Nama WP Dipotong",
                     "Alamat WP Dipotong", "Nomor Bukti Potong", "Tanggal Bukti Potong"};
    for (int i = 9; i <= LastPosition; ++i)
        h << (i == 46   ? QStringLiteral("Total PPh Dipotong (Rp.)")
              : i == 47 ? QStringLiteral("Invoice")
                        : QStringLiteral("Kolom %1").arg(i));
    return h;
}

const QList<CertificateLine> &Pph4Reporting::certificateLines()
{
    static const QList<CertificateLine> lines = [] {
        // Prizes: each row's kind of prize, then its base, rate and tax.
        QList<std::pair<int, QString>> f9;
        const int kindAt[] = {9, 15, 20, 25, 30, 35}, rowAt[] = {12, 17, 22, 27, 32, 36};
        for (int r = 1; r <= 6; ++r) {
            f9.append({kindAt[r - 1], QStringLiteral("B%1").arg(r) + QLatin1Char('2')});
            f9 << run(rowAt[r - 1], cells(QString::number(r)));
        }
        // Deposits: the holder's residency, each place flag of rows 1a–3, the
        // rows, row 6 with its description, the exemption letters.
        QList<std::pair<int, QString>> f10 = {{10, "OPTWP"}, {11, "LN1A"}, {16, "LN1B"}, {21, "LN1C"},
                                              {26, "LN2"},   {31, "LN3"},  {42, "B62"}};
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
        QList<std::pair<int, QString>> f17 = {
            {9, "a1"}, {11, "TidakDipotong"}, {12, "b1"}, {13, "d1"}, {15, "c1"}, {17, "h1"}, {22, "i1"}, {27, "j2"},
            {32, "k2"}};
        f17 << run(36, {"Jml", "TARIF", "PPhFinal"})
            << run(48, {"TglJatuhTempo", "TglPerolehan", "TglPenjualan", "HoldingPeriode", "TimePeriode"});
        return QList<CertificateLine>{
            {&cF113309::Form(), line(f9, "JmlB5")},  {&cF113310::Form(), line(f10, "JmlB5")},
            {&cF113311::Form(), line(f11, "JmlB5")}, {&cF113312::Form(), line(f12, "PPhDiptg")},
            {&cF113316::Form(), line(f16, "JmlB5")}, {&cF113317::Form(), line(f17, "PPhFinal")}};
    }();
    return lines;
}
