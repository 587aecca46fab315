/*
 * Defines the cells of the Pasal 15 return, fills a new return with its tariffs and dates, and
 * answers the questions of reports about its lines, account codes and payments. The cell names are
 * built from text here and used again by the setters in the header and by the computation, so a
 * renamed cell has to change in each place. The amounts themselves are set by recalc.
 */
#include "library/pph15/cF113205.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/tariffs/Tariffs.h"

#include "library/selfpaid/cDWklDagang.h"
#include <cmath>

namespace {
// Pairs of rate cell and the form whose tariff it takes. Rows 1, 2a and 2b share the tariff of
// F113313, rows 3, 4a and 4b that of F113314.
const char *const Rates[][2] = {{"B14", "F113313"},  {"B2A4", "F113313"}, {"B2B4", "F113313"}, {"B34", "F113314"},
                                {"B4A4", "F113314"}, {"B4B4", "F113314"}, {"B54", "F113315"}};

QList<ReturnCell> makeCells()
{
    QList<ReturnCell> cells;
    // Each row prefix gives three cells, gross, rate and tax: "B2A" becomes B2A3, B2A4 and B2A5.
    for (const char *row : {"B1", "B2A", "B2B", "B3", "B4A", "B4B", "B5"}) {
        const QString r = QString::fromLatin1(row);
        cells << ReturnCell{r + QLatin1Char('3'), ReturnCell::Amount}
              << ReturnCell{r + QLatin1Char('4'), ReturnCell::Rate}
              << ReturnCell{r + QLatin1Char('5'), ReturnCell::Amount};
    }
    for (const char *c : {"B2C5", "B2D5", "B2D1", "JmlB5"})
        cells << ReturnCell{QString::fromLatin1(c), ReturnCell::Amount};
    // Attachment states and counts stay empty until the window sets them.
    for (int i = 1; i <= 5; ++i)
        cells << ReturnCell{QStringLiteral("chkC%1").arg(i), ReturnCell::Text};
    cells << ReturnCell{QStringLiteral("C1"), ReturnCell::Text} << ReturnCell{QStringLiteral("C4"), ReturnCell::Text}
          << ReturnCell{QStringLiteral("DtB"), ReturnCell::Date} << ReturnCell{QStringLiteral("DtL"), ReturnCell::Date};
    return cells;
}
} // namespace

const ReturnForm &cF113205::form()
{
    static const ReturnForm f{QStringLiteral("F113205"), QStringLiteral("118"), makeCells()};
    return f;
}

cF113205::cF113205() : ReturnRecord(form(), "cF113205") {}

void cF113205::AddNew(const QString &npwp, const QString &namaWP, qint16 masa, qint16 tahun, qint16 pembetulan,
                      const QDate &awalMasaBerikut, const QDate &tglSetting, const QString &alamatWP)
{
    note("AddNew", {npwp, namaWP, masa, tahun, pembetulan, awalMasaBerikut, tglSetting, alamatWP});
    startNew(keyFor(npwp, masa, tahun, pembetulan), namaWP, alamatWP, awalMasaBerikut, tglSetting);
    initNew();
}

void cF113205::initNew()
{
    // The base sets up the new return first; the tariffs and dates are then written over it.
    ReturnRecord::initNew();
    for (const auto &r : Rates)
        set(QString::fromLatin1(r[0]),
            Scaled::text2(Tariffs::rate(15, QString::fromLatin1(r[1]), QStringLiteral("Tarif"))));
    startDates(QStringLiteral("DtB"), QStringLiteral("DtL"));
}

QString cF113205::attachmentCell(int box) const
{
    // A box outside 1 to 5 has no cell and gives an empty name.
    return box >= 1 && box <= 5 ? QStringLiteral("chkC%1").arg(box) : QString();
}

ReturnRecord::Sheets cF113205::sheetsBeside(int box) const
{
    return paymentsAndCertificates(box, [this] {
        const DocumentKey &k = key();
        // The revision comes before the month and year here. All three are integers, so a swapped
        // order would compile and count another period.
        return GetJmlBuktiPotong(k.npwp, k.pembetulan, k.msPajak, k.thPajak);
    });
}

qint64 cF113205::GetJmlSetor() const
{
    note("GetJmlSetor", {});
    cDWklDagang d;
    d.OpenRecord(key().npwp, qint16(key().msPajak), QString::number(key().thPajak), QString::number(key().pembetulan));
    return qint64(std::llround(d.GetJmlSetor()));
}

qint64 cF113205::GetNilaiBaris(int n) const
{
    static const char *const cells[] = {"B13", "B2A3", "B2B3", nullptr, "B33", "B4A3", "B4B3", "B53"};
    if (n < 1 || n > 8)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113205").arg(n));
    if (n == 4)
        return amount(QStringLiteral("B2C5")) + amount(QStringLiteral("B2D5"));
    return amount(QString::fromLatin1(cells[n - 1]));
}

QString cF113205::accountCode(int row, int year)
{
    if (row < 1 || row > 5)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113205").arg(row));
    static const char *const deposit[] = {"410", "410", "411", "411", "412"};
    // The prefix changes with tax year 2007: row 3 gives "0118/411" for 2006 and "411128/411" for
    // 2007.
    return QString::fromLatin1(year > 2006 ? "411128/" : "0118/") + QString::fromLatin1(deposit[row - 1]);
}

const ReturnPayments &cF113205::payments()
{
    // Cells under one account code are paid together, as B15 and B2D1 are. The codes must agree
    // with those that accountCode shows for the same rows.
    static const ReturnPayments p{
        {
            {QStringLiteral("0118/410"), QStringLiteral("411128/410"), {QStringLiteral("B15"), QStringLiteral("B2D1")}},
            {QStringLiteral("0118/411"), QStringLiteral("411128/411"), {QStringLiteral("B35"), QStringLiteral("B4A5")}},
            {QStringLiteral("0118/412"), QStringLiteral("411128/412"), {QStringLiteral("B55")}},
        },
        {}, // no typed rows
        QStringLiteral("chkC1"),
        QStringLiteral("C1")};
    return p;
}
