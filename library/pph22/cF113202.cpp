/*
 * Describes the return's cells, rows, printed lines, attachments and account codes, and starts or
 * opens a record made of them. Row numbers 1 to 8 are the common key: a table turns them into
 * labels from which cell names are composed, and the printed lines and account codes follow the
 * same numbering. The cell list is built once and the row cells are filtered from it. A new return
 * receives its tariff rates and dates here, after the base class has set up the record.
 */
#include "library/pph22/cF113202.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/tariffs/Tariffs.h"

namespace {
// A row number minus one is the index here, so row 4 is "4a" and row 7 is "6a". Reordering the
// labels would shift the cell names, the printed lines and the account codes against each other.
const char *const Rows[] = {"1", "2", "3", "4a", "4b", "5", "6a", "6b"};

QList<ReturnCell> makeCells()
{
    // The order matters, since rowCells returns the row cells in the order they are added here.
    QList<ReturnCell> cells = {{QStringLiteral("B11"), ReturnCell::Text}};
    for (const char *r : Rows) {
        const QString row = QString::fromLatin1(r);
        cells << ReturnCell{QLatin1Char('B') + row + QLatin1Char('3'), ReturnCell::Amount};
        // Rows 6a and 6b have no rate cell, so the eight rows give 8 x 3 - 2 = 22 cells: B6a3 is
        // followed directly by B6a5.
        if (!row.startsWith(QLatin1Char('6')))
            cells << ReturnCell{QLatin1Char('B') + row + QLatin1Char('4'), ReturnCell::Rate};
        cells << ReturnCell{QLatin1Char('B') + row + QLatin1Char('5'), ReturnCell::Amount};
    }
    cells << ReturnCell{QStringLiteral("TotB"), ReturnCell::Amount}
          << ReturnCell{QStringLiteral("TGL_SETOR"), ReturnCell::Date}
          << ReturnCell{QStringLiteral("TGL_LAPOR"), ReturnCell::Date};
    // Attachment states and counts stay empty until the window sets them.
    for (int i = 0; i < 8; ++i)
        cells << ReturnCell{QStringLiteral("Lampiran%1").arg(i), ReturnCell::Text};
    cells << ReturnCell{QStringLiteral("C2"), ReturnCell::Text} << ReturnCell{QStringLiteral("C3"), ReturnCell::Text};
    return cells;
}
} // namespace

const ReturnForm &cF113202::form()
{
    static const ReturnForm f{QStringLiteral("F113202"), QStringLiteral("112"), makeCells()};
    return f;
}

const QStringList &cF113202::rowCells()
{
    // The filter relies on the names: besides B11, only row cells begin with a capital B, as TotB,
    // the dates, the attachments and C2 and C3 do not. A new cell with a name in B would join this
    // list.
    static const QStringList cells = [] {
        QStringList out;
        for (const ReturnCell &c : form().cells)
            if (c.column.startsWith(QLatin1Char('B')) && c.column != QLatin1String("B11"))
                out << c.column;
        return out;
    }();
    return cells;
}

cF113202::cF113202() : ReturnRecord(form(), "cF113202") {}

void cF113202::AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                      qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak,
                      const QString &namaWP, const QString &alamatWP, const QDate &awalMasaBerikut,
                      const QDate &tglSetting, const QString &jenisWP)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, namaWP, alamatWP,
                    awalMasaBerikut, tglSetting, jenisWP});
    // Form, document type and tax kind are not handed to keyFor, so they have to be checked
    // against this return here.
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    startNew(keyFor(npwp, masa, tahun, pembetulan, noBukti), namaWP, alamatWP, awalMasaBerikut, tglSetting, jenisWP);
    initNew();
}

void cF113202::initNew()
{
    // The base runs first so that nothing it sets can overwrite the rates below. The return's row
    // 4 takes its rates from row 3 of the import certificate: B4a4 from B3a4 and B4b4 from B3b4.
    ReturnRecord::initNew();
    // The rates of the certificates' rows: cigarettes and the two import lines.
    set(QStringLiteral("B24"), Scaled::text2(Tariffs::rate(22, QStringLiteral("F113305"), QStringLiteral("B2"))));
    set(QStringLiteral("B4a4"), Scaled::text2(Tariffs::rate(22, QStringLiteral("F113303"), QStringLiteral("B3a4"))));
    set(QStringLiteral("B4b4"), Scaled::text2(Tariffs::rate(22, QStringLiteral("F113303"), QStringLiteral("B3b4"))));
    startDates(QStringLiteral("TGL_SETOR"), QStringLiteral("TGL_LAPOR"));
}

void cF113202::OpenRecord(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    note("OpenRecord", {npwp, masa, tahun, pembetulan});
    // The texts are parsed into a full key first, but only the taxpayer and period parts go on to
    // keyFor, which supplies the rest.
    const DocumentKey k = DocumentKey::fromTexts(npwp, form().kdForm, QStringLiteral("01"), QString::number(masa),
                                                 tahun, pembetulan, QStringLiteral("-"), form().kdJenisPajak);
    open(keyFor(k.npwp, k.msPajak, k.thPajak, k.pembetulan));
}

QString cF113202::attachmentCell(int box) const
{
    // The range matches the eight cells that makeCells creates; box 8 gives a null string instead
    // of the name of a cell that does not exist.
    return box >= 0 && box <= 7 ? QStringLiteral("Lampiran%1").arg(box) : QString();
}

ReturnRecord::Sheets cF113202::sheetsBeside(int box) const
{
    // The cell names here must agree with the count cells in attachments(); boxes other than 1 and
    // 2 have no count and give an empty result.
    const DocumentKey &k = key();
    if (box == 1)
        return {QStringLiteral("C2"), GetJmlBuktiPotong(k.npwp, k.msPajak, k.thPajak, k.pembetulan)};
    if (box == 2)
        return {QStringLiteral("C3"), paymentSheets()};
    return {};
}

qint64 cF113202::GetNilaiBaris(int line) const
{
    if (line < 1 || line > 8)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113202").arg(line));
    return amount(valueCell(line));
}

const QList<cF113202::Line> &cF113202::lines()
{
    // Row 0 marks a heading without cells. Callers must test for it before asking for a cell name,
    // as row 0 would be clamped to row 1 and yield B13.
    static const QList<Line> l = {
        {QStringLiteral("1."), QStringLiteral("Badan Usaha Industri/Eksportir"), 1},
        {QStringLiteral("2."), QStringLiteral("Usaha Industri Rokok"), 2},
        {QStringLiteral("3."), QStringLiteral("Pembelian Barang Oleh Bendahara-wan/Badan Tertentu Yang\nDitunjuk"), 3},
        {QStringLiteral("4."), QStringLiteral("Nilai Impor Bank Devisa/Ditjen Bea dan Cukai"), 0},
        {QString(), QStringLiteral("a. API"), 4},
        {QString(), QStringLiteral("b. Non API"), 5},
        {QStringLiteral("5."), QStringLiteral("Hasil Lelang (Ditjen Bea dan Cukai)"), 6},
        {QStringLiteral("6."), QStringLiteral("Penjualan Migas Oleh Pertamina / Badan Usaha Selain Pertamina"), 0},
        {QString(), QStringLiteral("a. SPBU/Agen/Penyalur (Final)"), 7},
        {QString(), QStringLiteral("b. Pihak lain (Tidak Final)"), 8},
    };
    return l;
}

namespace {
QString rowCell(int row, char column)
{
    // Composes names such as B4a3 from row 4 and column 3. A row outside 1 to 8 is clamped to the
    // nearest end, which keeps the index inside the table but does not report the wrong row.
    return QLatin1Char('B') + QString::fromLatin1(Rows[qBound(1, row, 8) - 1]) + QLatin1Char(column);
}
} // namespace

QString cF113202::valueCell(int row)
{
    return rowCell(row, '3');
}

QString cF113202::rateCell(int row)
{
    // Rows 7 and 8 are 6a and 6b, whose rate cells do not exist, so the name is null; row 6 still
    // gives B54.
    return row >= 7 ? QString() : rowCell(row, '4');
}

QString cF113202::taxCell(int row)
{
    return rowCell(row, '5');
}

const QList<cF113202::Attachment> &cF113202::attachments()
{
    // The position in the list is the attachment number, and so the number in the Lampiran cell;
    // inserting an entry would shift the captions against the stored states.
    static const QList<Attachment> a = {
        {QStringLiteral(
             "Daftar Surat Setoran Pajak PPh Pasal 22 (Khusus untuk Bank Devisa, Bendaharawan/Badan Tertentu "
             "Yang Ditunjuk, dan Pertamina/Badan Usaha Selain Pertamina)"),
         {},
         {}},
        {QStringLiteral("Surat Setoran Pajak (SSP) yang disetor oleh Importir atau Pembeli Barang sebanyak"),
         QStringLiteral("C2"),
         QStringLiteral("lembar (Khusus untuk Bank Devisa, Bendaharawan/Badan Tertentu yg Ditunjuk,\n"
                        "dan Pertamina/Badan Usaha Selain Pertamina)")},
        {QStringLiteral("SSP yang disetor oleh Pemungut Pajak sebanyak"), QStringLiteral("C3"),
         QStringLiteral("lembar (Khusus untuk Badan Usaha Industri/Eksportir Tertentu, Ditjen Bea dan Cukai)")},
        {QStringLiteral("Surat Kuasa Khusus"), {}, {}},
        {QStringLiteral(
             "Daftar Bukti Pemungutan PPh Pasal 22 (Khusus untuk Badan Usaha Industri/Eksportir Tertentu dan "
             "Ditjen Bea dan Cukai)"),
         {},
         {}},
        {QStringLiteral(
             "Bukti Pemungutan PPh Pasal 22 (khusus untuk Badan Usaha Industri/Eksportir Tertentu dan Ditjen "
             "Bea dan Cukai)"),
         {},
         {}},
        {QStringLiteral("Dalam hal ada penjualan retur agar dilengkapi dengan lampiran rincian penjualan dan retur "
                        "penjualan"),
         {},
         {}},
        {QStringLiteral("Risalah Lelang dalam hal pelaksanaan lelang"), {}, {}},
    };
    return a;
}

QString cF113202::accountCode(int row, int year)
{
    // Unlike the cell names, the row is refused rather than clamped, as it indexes the arrays
    // below directly.
    if (row < 1 || row > 8)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113202").arg(row));
    // Rows 1, 2, 3, 4a, 4b, 5, 6a, 6b; row 3 has its own new code though its
    // old one is that of rows 1, 5 and 6b.
    static const char *const fromYear2007[] = {"411122/100", "411122/402", "411122/900", "411123/100",
                                               "411123/100", "411122/100", "411122/401", "411122/100"};
    static const char *const upTo2006[] = {"0112/100", "0112/402", "0112/100", "0113/100",
                                           "0113/100", "0112/100", "0112/401", "0112/100"};
    // The year 2007 itself already takes the new codes: row 2 gives 0112/402 for 2006 and
    // 411122/402 for 2007.
    return QString::fromLatin1(year >= 2007 ? fromYear2007[row - 1] : upTo2006[row - 1]);
}

const ReturnPayments &cF113202::payments()
{
    // Each entry pairs an old and a new code with the tax cells payable under it; B4a5 = 300 and
    // B4b5 = 200 make 500 under the import code. The eight cells listed are the same ones recalc
    // adds into TotB, each once, so a tax cell added in one place must be added in the other.
    static const ReturnPayments p{
        {
            {QStringLiteral("0112/100"),
             QStringLiteral("411122/100"),
             {QStringLiteral("B15"), QStringLiteral("B35"), QStringLiteral("B55"), QStringLiteral("B6b5")}},
            {QStringLiteral("0112/401"), QStringLiteral("411122/401"), {QStringLiteral("B6a5")}},
            {QStringLiteral("0112/402"), QStringLiteral("411122/402"), {QStringLiteral("B25")}},
            {QStringLiteral("0113/100"),
             QStringLiteral("411123/100"),
             {QStringLiteral("B4a5"), QStringLiteral("B4b5")}},
        },
        {}, // no typed rows
        QStringLiteral("Lampiran2"),
        QStringLiteral("C3")};
    return p;
}
