/*
 * Holds the fixed layout of a return with thirteen lines of base, rate and tax, and fills the
 * starting values of a new one. The table in lines() is the source for the rest: makeCells() turns
 * it into the record's cells, and other methods find a line's cells by its position there. The
 * form, the line table and the payment table are each built on first use and then shared.
 * initNew() writes only rates, the tax due dates' cells and three zero rates; bases and taxes come
 * later from recalc().
 */
#include "library/pph4/cF113204.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/tariffs/Tariffs.h"

namespace {
// Three cells for each of the 13 lines make 39; with the total, six flags, two counts and two
// dates the form has 50 cells.
QList<ReturnCell> makeCells()
{
    QList<ReturnCell> cells;
    for (const cF113204::Line &l : cF113204::lines())
        cells << ReturnCell{l.base, ReturnCell::Amount} << ReturnCell{l.rate, ReturnCell::Rate}
              << ReturnCell{l.tax, ReturnCell::Amount};
    // The total belongs to no Line, so the loop above does not bring it in.
    cells << ReturnCell{QStringLiteral("JmlB5"), ReturnCell::Amount};
    // Attachment states and counts stay empty until the window sets them.
    for (int i = 1; i <= 6; ++i)
        cells << ReturnCell{QStringLiteral("CHKC%1").arg(i), ReturnCell::Text};
    // C1 and C4 hold counts but are declared Text, not Amount; GetC1() and GetC4() read them
    // through nullable().
    cells << ReturnCell{QStringLiteral("C1"), ReturnCell::Text} << ReturnCell{QStringLiteral("C4"), ReturnCell::Text}
          << ReturnCell{QStringLiteral("TGL_SETOR"), ReturnCell::Date}
          << ReturnCell{QStringLiteral("TGL_LAPOR"), ReturnCell::Date};
    return cells;
}

// The arguments follow the member order of Line. All six are strings, so two swapped ones would
// still compile and put a caption or a cell name in the wrong place.
cF113204::Line line(const char *base, const char *rate, const char *tax, const char *number, const char *heading,
                    const char *caption)
{
    return {QString::fromLatin1(base),   QString::fromLatin1(rate),    QString::fromLatin1(tax),
            QString::fromLatin1(number), QString::fromLatin1(heading), QString::fromLatin1(caption)};
}
} // namespace

const QList<cF113204::Line> &cF113204::lines()
{
    // The order is a contract. recalc() writes its row i into the cells of entry i,
    // GetNilaiBaris() picks entries by index, and accountCode() keeps its tables in the same
    // sequence. A line added or moved here must be moved in all of them. An empty number marks a
    // line that continues the item above it.
    static const QList<Line> l = {
        line("B1A31", "B1A41", "B1A51", "1.",
             "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :\na. Wajib Pajak Dalam Negeri",
             "-  Yang ditempatkan di DN"),
        line("B1A32", "B1A42", "B1A52", "", "", "-  Yang ditempatkan di LN"),
        line("B1B3", "B1B4", "B1B5", "", "", "b. Wajib Pajak Luar Negeri"),
        line("B2A3", "B2A4", "B2A5", "2.", "Transaksi Penjualan Saham  :", "a. Saham Pendiri"),
        line("B2B3", "B2B4", "B2B5", "", "", "b. Bukan Saham Pendiri"),
        line("B33", "B34", "B35", "3.", "", "Transaksi Penjualan Obligasi"),
        line("B43", "B44", "B45", "4.", "", "Penyerahan Hadiah Undian"),
        line("B53", "B54", "B55", "5.", "", "Persewaan Tanah dan atau Bangunan (Bagi Penyewa sbg. Pemotong Pajak)"),
        line("B6A3", "B6A4", "B6A5", "6.",
             "Persewaan Tanah dan atau Bangunan (bagi WP Yang Bergerak Di Bidang Usaha Persewaan Atas Tanah dan/atau "
             "Bangunan) :",
             "a. PPh yang disetor sendiri"),
        line("B6B3", "B6B4", "B6B5", "", "", "b. PPh yang dipotong oleh pihak lain"),
        line("B73", "B74", "B75", "7.", "", "Penyerahan Jasa Konstruksi (Bagi Penerima Jasa sbg. Pemotong Pajak)"),
        line("B8A3", "B8A4", "B8A5", "8.",
             "Penyerahan Jasa Konstruksi (Bagi WP Yang Bergerak Di Bidang Usaha Jasa Konstruksi) :",
             "a. PPh yang disetor sendiri"),
        line("B8B3", "B8B4", "B8B5", "", "", "b. PPh yang dipotong oleh pihak lain"),
    };
    return l;
}

const ReturnForm &cF113204::form()
{
    static const ReturnForm f{QStringLiteral("F113204"), QStringLiteral("113"), makeCells()};
    return f;
}

// form() is static, so it can be called here before the base class exists.
cF113204::cF113204() : ReturnRecord(form(), "cF113204") {}

void cF113204::initNew()
{
    // The base runs first, so the rates and dates set below have the last word.
    ReturnRecord::initNew();
    // Looks up one tariff and stores it as the text made by Scaled::text2, the same kind of value
    // as the "0.00" written for construction below.
    auto rate = [this](const char *cell, const char *form, const char *item) {
        set(QString::fromLatin1(cell),
            Scaled::text2(Tariffs::rate(4, QString::fromLatin1(form), QString::fromLatin1(item))));
    };
    rate("B1A41", "F113310", "WP DN");
    rate("B1A42", "F113310", "WP DN");
    rate("B1B4", "F113310", "WP LN");
    // These items are the ones the certificates ask for in their own InitNew(): B14 and B24 for
    // the two kinds of shares, B14 for prizes.
    rate("B2A4", "F113311", "B14");
    rate("B2B4", "F113311", "B24");
    rate("B34", "F113317", "Tarif");
    rate("B44", "F113309", "B14");
    for (const char *c : {"B54", "B6A4", "B6B4"})
        rate(c, "F113312", "Tarif");
    for (const char *c : {"B74", "B8A4", "B8B4"})
        set(QString::fromLatin1(c), QStringLiteral("0.00")); // construction rates are typed
    startDates(QStringLiteral("TGL_SETOR"), QStringLiteral("TGL_LAPOR"));
}

QString cF113204::attachmentCell(int box) const
{
    // Box 4 gives "CHKC4"; a box outside 1 to 6, such as 0 or 7, gives an empty name.
    return box >= 1 && box <= 6 ? QStringLiteral("CHKC%1").arg(box) : QString();
}

ReturnRecord::Sheets cF113204::sheetsBeside(int box) const
{
    return paymentsAndCertificates(box, [this] {
        const DocumentKey &k = key();
        // Revision, month and year are all plain integers, so a wrong order here would compile and
        // count another period's certificates.
        return GetJmlBuktiPotong(k.npwp, k.pembetulan, k.msPajak, k.thPajak);
    });
}

// Numbers 1 to 11 skip the two lines withheld by others. So n = 9 reads entry 8 (B6A3), while n =
// 10 jumps over 6b to entry 10 (B73).
qint64 cF113204::GetNilaiBaris(int n) const
{
    // The bases of every line but 6b and 8b, which others withheld.
    static const int at[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
    // The range is checked before at[] is indexed, as n - 1 would otherwise read outside the
    // array.
    if (n < 1 || n > 11)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113204").arg(n));
    return amount(lines().at(at[n - 1]).base);
}

QString cF113204::accountCode(int n, int year)
{
    if (n < 1 || n > 13)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113204").arg(n));
    // Lines 1a DN, 1a LN, 1b, 2a, 2b, 3, 4, 5, 6a, 6b, 7, 8a, 8b.
    static const char *const fromYear2007[] = {"411128/404",
                                               "",
                                               "",
                                               "411128/407",
                                               "411128/407",
                                               "411128/401",
                                               "411128/405",
                                               "411128/403",
                                               "411128/403",
                                               "",
                                               "411128/409",
                                               "411128/409",
                                               ""};
    static const char *const upTo2006[] = {"0118/404", "",         "", "0118/406", "0118/406", "0118/406", "0118/405",
                                           "0118/403", "0118/403", "", "0118/409", "0118/409", ""};
    return QString::fromLatin1(year > 2006 ? fromYear2007[n - 1] : upTo2006[n - 1]);
}

const ReturnPayments &cF113204::payments()
{
    static const ReturnPayments p{
        {
            {QStringLiteral("0118/403"), QStringLiteral("411128/403"), {QStringLiteral("B55"), QStringLiteral("B6a5")}},
            {QStringLiteral("0118/404"),
             QStringLiteral("411128/404"),
             {QStringLiteral("B1a51"), QStringLiteral("B1a52"), QStringLiteral("B1b5")}},
            {QStringLiteral("0118/405"), QStringLiteral("411128/405"), {QStringLiteral("B45")}},
            {QStringLiteral("0118/406"),
             QStringLiteral("411128/406"),
             {QStringLiteral("B2a5"), QStringLiteral("B2b5"), QStringLiteral("B35")}},
            {QStringLiteral("0118/409"), QStringLiteral("411128/409"), {QStringLiteral("B75"), QStringLiteral("B8a5")}},
        },
        {}, // no typed rows
        QStringLiteral("CHKC1"),
        QStringLiteral("C1")};
    return p;
}
