/*
 * Lays out the Pasal 23/26 return: which cells exist, what they are called, what type they have,
 * and which account code and caption belong to a row. hasColumn decides whether a row has a
 * column; cell turns that answer into a name or an empty string, and makeCells uses both to build
 * the list that form keeps and the constructor hands to ReturnRecord. The cell names in payments
 * are written out by hand, so they must keep matching what cell builds. The tables behind form,
 * payments and rows are built on first use and then shared by all returns.
 */
#include "library/pph23/cF113203.h"

#include "library/core/LibraryError.h"

namespace {
const char *const Rows1[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9A", "9B", "9C", "10"};
const char *const Rows2[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Which columns a row has: kind and code only on 9A..9C and 10, the net-income
// percentage on rows 7, 8, 9A..9C and 10 of Pasal 23 and 8, 9 of Pasal 26.
bool hasColumn(int section, const QString &row, int column)
{
    // Pasal 26 has a plain row 9 as well, so the first character alone does not decide: the
    // section has to be tested too.
    const bool services = row.startsWith(QLatin1Char('9')) && section == 1;
    const bool typedRow = section == 1 && row == QLatin1String("10");
    switch (column) {
    case 1:
    case 2:
        return services || typedRow;
    case 4:
        return section == 1 ? (row == QLatin1String("7") || row == QLatin1String("8") || services || typedRow)
                            : (row == QLatin1String("8") || row == QLatin1String("9"));
    default:
        // Gross, rate and tax exist on every row. The row text is not checked here, so callers
        // must pass one that rows() lists.
        return column == 3 || column == 5 || column == 6;
    }
}

// Columns 3 and 6 fall to the default and are money amounts. A new column would become an amount
// too unless it gets its own case.
ReturnCell::Type typeOf(int column)
{
    switch (column) {
    case 1:
    case 2:
        return ReturnCell::Text;
    case 4:
        return ReturnCell::Percent;
    case 5:
        return ReturnCell::Rate;
    default:
        return ReturnCell::Amount;
    }
}

// The order is section, row, column: row 1 of section 1 gives B113, B115 and B116, then row 2
// starts with B123. Each section closes with its total of tax.
QList<ReturnCell> makeCells()
{
    QList<ReturnCell> cells;
    for (int section : {1, 2}) {
        for (const QString &row : cF113203::rows(section))
            for (int column = 1; column <= 6; ++column)
                if (hasColumn(section, row, column))
                    cells << ReturnCell{cF113203::cell(section, row, column), typeOf(column)};
        cells << ReturnCell{QStringLiteral("JMLB") + QString::number(section) + QLatin1Char('6'), ReturnCell::Amount};
    }
    cells << ReturnCell{QStringLiteral("TGL_SETOR"), ReturnCell::Date}
          << ReturnCell{QStringLiteral("TGL_LAPOR"), ReturnCell::Date};
    // Attachment states and counts stay empty until the window sets them.
    for (int i = 1; i <= 6; ++i)
        cells << ReturnCell{QStringLiteral("CHKC%1").arg(i), ReturnCell::Text};
    for (const char *c : {"C1", "C4", "C5"})
        cells << ReturnCell{QString::fromLatin1(c), ReturnCell::Text};
    return cells;
}
} // namespace

// The lists live as long as the program, so a caller may keep the reference. Any section other
// than 2 gets the Pasal 23 list.
const QStringList &cF113203::rows(int section)
{
    static const QStringList one = [] {
        QStringList l;
        for (const char *r : Rows1)
            l << QString::fromLatin1(r);
        return l;
    }();
    static const QStringList two = [] {
        QStringList l;
        for (const char *r : Rows2)
            l << QString::fromLatin1(r);
        return l;
    }();
    return section == 2 ? two : one;
}

QString cF113203::cell(int section, const QString &row, int column)
{
    // For example row 1 of section 2 has no percentage, so cell(2, "1", 4) is empty instead of
    // naming a cell the form does not hold.
    if (!hasColumn(section, row, column))
        return QString();
    // No separator is needed, because the section is the first digit and the column the last,
    // whatever the length of the row. Row 10, column 6 of section 1 gives B1106, and row 9A,
    // column 2 gives B19A2.
    return QLatin1Char('B') + QString::number(section) + row + QString::number(column);
}

const ReturnForm &cF113203::form()
{
    static const ReturnForm f{QStringLiteral("F113203"), QStringLiteral("114"), makeCells()};
    return f;
}

QString cF113203::rowCaption(int section, int row)
{
    static const char *const part23[] = {
        "Dividen",
        "Bunga",
        "Bunga Simpanan yang dibayarkan oleh Koperasi",
        "Bunga/Diskonto Obligasi",
        "Royalti",
        "Hadiah dan Penghargaan",
        "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta",
        "Jasa Teknik, Jasa Manajemen, Jasa Konstruksi dan Jasa Konsultan kecuali\nkonsultan konstruksi"};
    static const char *const part26[] = {"Dividen",
                                         "Bunga",
                                         "Royalti",
                                         "Sewa dan Penghasilan lain sehubungan\ndengan penggunaan harta",
                                         "Imbalan sehubungan dengan jasa, pekerjaan,\ndan kegiatan",
                                         "Hadiah dan Penghargaan",
                                         "Pensiun dan pembayaran berkala",
                                         "Penjualan harta di Indonesia",
                                         "Premi asuransi / reasuransi",
                                         "Penghasilan kena pajak BUT setelah pajak"};
    // Rows count from 1 and the array from 0. Section 1 has captions for rows 1 to 8 only, so its
    // row 9 ends at the exception, while section 2 accepts 9 and 10.
    if (section == 1 && row >= 1 && row <= int(std::size(part23)))
        return QString::fromLatin1(part23[row - 1]);
    if (section == 2 && row >= 1 && row <= int(std::size(part26)))
        return QString::fromLatin1(part26[row - 1]);
    throw LibraryError(QStringLiteral("Baris %1 bagian %2 tidak ada pada SPT F113203").arg(row).arg(section));
}

QString cF113203::accountCode(int row, int year)
{
    if (row < 1 || row > 18)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113203").arg(row));
    // Rows 1..8 of Pasal 23, then rows 1..10 of Pasal 26: the old code's
    // "0114"/"0117" became "411124"/"411127" from 2007 on.
    static const char *const tails[] = {"101", "102", "401", "102", "103", "100", "100", "104", "101",
                                        "102", "103", "100", "104", "100", "100", "100", "100", "105"};
    // Row 8 of 2007 takes tails[7] and gives "411124/104". Row 12 of 2006 is the fourth row of
    // Pasal 26, takes tails[11] and gives "0117/100".
    const bool p26 = row > 8;
    const QString head = year >= 2007 ? (p26 ? QStringLiteral("411127") : QStringLiteral("411124"))
                                      : (p26 ? QStringLiteral("0117") : QStringLiteral("0114"));
    return head + QLatin1Char('/') + QString::fromLatin1(tails[row - 1]);
}

cF113203::cF113203() : ReturnRecord(form(), "cF113203") {}

void cF113203::AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                      qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak,
                      const QDate &tglSetting, const QString &namaWP, const QString &alamatWP,
                      const QDate &awalMasaBerikut)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, tglSetting, namaWP,
                    alamatWP, awalMasaBerikut});
    // The order differs from the parameter list: tglSetting goes last, after awalMasaBerikut. Both
    // are dates, so swapping them would still compile.
    startByKey(npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, namaWP, alamatWP,
               awalMasaBerikut, tglSetting);
}

// Each entry of the first list pairs the code before 2007 with the later one and names the tax
// cells paid under it. Rows with the same tail in accountCode share an entry: rows 2 and 4 of
// Pasal 23 both have 102, so B126 and B146 stand together. A changed tail there needs the same
// change here.
const ReturnPayments &cF113203::payments()
{
    static const ReturnPayments p{
        {
            {QStringLiteral("0114/100"),
             QStringLiteral("411124/100"),
             {QStringLiteral("B166"), QStringLiteral("B176")}},
            {QStringLiteral("0114/101"), QStringLiteral("411124/101"), {QStringLiteral("B116")}},
            {QStringLiteral("0114/102"),
             QStringLiteral("411124/102"),
             {QStringLiteral("B126"), QStringLiteral("B146")}},
            {QStringLiteral("0114/103"), QStringLiteral("411124/103"), {QStringLiteral("B156")}},
            {QStringLiteral("0114/104"), QStringLiteral("411124/104"), {QStringLiteral("B186")}},
            {QStringLiteral("0114/401"), QStringLiteral("411124/401"), {QStringLiteral("B136")}},
            {QStringLiteral("0117/100"),
             QStringLiteral("411127/100"),
             {QStringLiteral("B246"), QStringLiteral("B266"), QStringLiteral("B276"), QStringLiteral("B286"),
              QStringLiteral("B296")}},
            {QStringLiteral("0117/101"), QStringLiteral("411127/101"), {QStringLiteral("B216")}},
            {QStringLiteral("0117/102"), QStringLiteral("411127/102"), {QStringLiteral("B226")}},
            {QStringLiteral("0117/103"), QStringLiteral("411127/103"), {QStringLiteral("B236")}},
            {QStringLiteral("0117/104"), QStringLiteral("411127/104"), {QStringLiteral("B256")}},
            {QStringLiteral("0117/105"), QStringLiteral("411127/105"), {QStringLiteral("B2106")}},
        },
        // rows 9a, 9b, 9c and 10 of the Pasal 23 part: code typed beside the amount
        {{QStringLiteral("B19A2"), QStringLiteral("B19A6")},
         {QStringLiteral("B19B2"), QStringLiteral("B19B6")},
         {QStringLiteral("B19C2"), QStringLiteral("B19C6")},
         {QStringLiteral("B1102"), QStringLiteral("B1106")}},
        // no payment attachment line yet
        {},
        {}};
    return p;
}
