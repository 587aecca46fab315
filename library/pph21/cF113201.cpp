/*
 * Describes the Pasal 21/26 return: its cells, captions, account codes and payment lines. Callers
 * use row numbers 1 to 16, and cellRow turns them into the numbers found in the cell names, from
 * which the count, gross and tax names are made. The cell list is built with those same functions,
 * so the stored cells and the accessors agree on names.
 */
#include "library/pph21/cF113201.h"

#include "library/core/LibraryError.h"

#include <iterator>

namespace {
// Return rows 1..14, final rows as 15 and 16.
const char *const RowCaptions[] = {
    "1. Pegawai Tetap",
    "2. Pensiunan dan Penerimaan Pembayaran Berkala Lainnya",
    "3. Pegawai Harian/Mingguan",
    "4. Pegawai Satuan",
    "5. Pegawai Borongan",
    "6. Pegawai Honorer",
    "7. Mantan Pegawai yang menerima Jasa Produksi, Tantiem, Gratifikasi dan Bonus",
    "8. Penarik dana pada Dana Pensiun",
    "9. Petugas Dinas Luar Asuransi",
    "10. Petugas Penjaja Barang Dagangan",
    "11. Distributor MLM/direct selling",
    "12. Tenaga Ahli",
    "13. Penerima Honorarium atau Imbalan lainnya",
    "14. Pegawai dengan status Wajib Pajak Luar Negeri",
    "1. Penerima Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua / Jaminan Hari Tua yang dibayarkan sekaligus",
    ("2. Pejabat Negara, Pegawai Negeri Sipil, Anggota TNI/POLRI dan Pensiunan yang menerima Honorium dan Imbalan lain"
     " yang dibebankan kepada Keuangan Negara/Daerah"),
};

void checkRow(int row)
{
    // Keeps the array index in range: row 0 would read before the captions, row 17 past them.
    if (row < 1 || row > int(std::size(RowCaptions)))
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113201").arg(row));
}

// The number in the cell names of return row 1..14, final rows as 15 and 16.
int cellRow(int row)
{
    checkRow(row);
    if (row == 1)
        return 1;
    // The cell names skip number 2: row 2 is 3 and row 14 is 15, hence B154 for its gross.
    if (row <= 14)
        return row + 1;
    // Row 15 gives 19 and so B195 for its tax; row 16 gives 20 and B205.
    return row == 15 ? 19 : 20;
}

QList<ReturnCell> makeCells()
{
    QList<ReturnCell> cells;
    for (int row = 1; row <= 16; ++row) {
        cells << ReturnCell{cF113201::countCell(row), ReturnCell::Integer}
              << ReturnCell{cF113201::grossCell(row), ReturnCell::Amount}
              << ReturnCell{cF113201::taxCell(row), ReturnCell::Amount};
    }
    // Recalc writes five of these; JmlB175 it only reads, to subtract it from JmlB165 for JmlB185.
    for (const char *c : {"JmlB164", "JmlB165", "JmlB175", "JmlB185", "JmlB214", "JmlB215"})
        cells << ReturnCell{QString::fromLatin1(c), ReturnCell::Amount};
    cells << ReturnCell{QStringLiteral("DtB"), ReturnCell::Date}
          << ReturnCell{QStringLiteral("tgl_lapor"), ReturnCell::Date};
    // Attachment states and counts stay empty until the window sets them.
    for (const char *c : {"chkC1", "chkC2", "chkC3", "chkC4", "C1", "C4"})
        cells << ReturnCell{QString::fromLatin1(c), ReturnCell::Text};
    return cells;
}
} // namespace

const ReturnForm &cF113201::form()
{
    // Built on first use and then shared by all callers, so the reference stays valid while the
    // program runs.
    static const ReturnForm f{QStringLiteral("F113201"), QStringLiteral("111"), makeCells()};
    return f;
}

QString cF113201::countCell(int row)
{
    // Last digit 3 is the count, 4 the gross, 5 the tax: row 3 gives 4 * 10 + 3, so B43.
    return QStringLiteral("B%1").arg(cellRow(row) * 10 + 3);
}
QString cF113201::grossCell(int row)
{
    return QStringLiteral("B%1").arg(cellRow(row) * 10 + 4);
}
QString cF113201::taxCell(int row)
{
    return QStringLiteral("B%1").arg(cellRow(row) * 10 + 5);
}

cF113201::cF113201() : ReturnRecord(form(), "cF113201") {}

void cF113201::initNew()
{
    ReturnRecord::initNew();
    startDates(QStringLiteral("DtB"), QStringLiteral("tgl_lapor"));
}

QString cF113201::attachmentCell(int box) const
{
    // A box outside 1 to 4 gives a null string, not an error as a bad row does.
    return box >= 1 && box <= 4 ? QStringLiteral("chkC%1").arg(box) : QString();
}

ReturnRecord::Sheets cF113201::sheetsBeside(int box) const
{
    return paymentsAndCertificates(box, [this] {
        const DocumentKey &k = key();
        // The revision comes before month and year here; the parameters are all integers, so a
        // swapped order would compile and count another period.
        return GetJmlBuktiPotong(k.npwp, k.pembetulan, k.msPajak, k.thPajak);
    });
}

qint64 cF113201::GetNilaiBaris(int line) const
{
    // A line outside 1 to 16 throws in checkRow, by way of grossCell.
    return amount(grossCell(line));
}

QString cF113201::rowCaption(int row)
{
    checkRow(row);
    return QString::fromLatin1(RowCaptions[row - 1]);
}

QString cF113201::accountCode(int row, int year)
{
    // Tax year 2006 still takes the old codes: row 1 is 0111/100 in 2006 and 411121/100 in 2007.
    const bool newCodes = year > 2006;
    if (row == 15)
        return newCodes ? QStringLiteral("411121/401") : QStringLiteral("0111/401");
    if (row == 16)
        return newCodes ? QStringLiteral("411121/402") : QStringLiteral("0119/100");
    if (row == 14 && !newCodes)
        return QStringLiteral("0117/100");
    return newCodes ? QStringLiteral("411121/100") : QStringLiteral("0111/100");
}

const ReturnPayments &cF113201::payments()
{
    // Each entry pairs an old code with a new one and lists the tax cells it covers. The names are
    // literals, so they have to follow taxCell: B145 is row 13, whose cell number is 14.
    static const ReturnPayments p{
        {
            {QStringLiteral("0111/100"),
             QStringLiteral("411121/100"),
             {QStringLiteral("B15"), QStringLiteral("B35"), QStringLiteral("B45"), QStringLiteral("B55"),
              QStringLiteral("B65"), QStringLiteral("B75"), QStringLiteral("B85"), QStringLiteral("B95"),
              QStringLiteral("B105"), QStringLiteral("B115"), QStringLiteral("B125"), QStringLiteral("B135"),
              QStringLiteral("B145")}},
            {QStringLiteral("0117/100"), QStringLiteral("411127/100"), {QStringLiteral("B155")}},
            {QStringLiteral("0111/401"), QStringLiteral("411121/401"), {QStringLiteral("B195")}},
            {QStringLiteral("0119/100"), QStringLiteral("411129/100"), {QStringLiteral("B205")}},
        },
        {}, // no typed rows
        QStringLiteral("chkC1"),
        QStringLiteral("C1")};
    return p;
}
