/*
 * Holds the shipped tariff rates as a constant table and answers lookups on it by article and box.
 * The table is turned into a list of rows once, on the first call of all(), and article() and
 * find() scan that list in table order. Nothing here reads the database, so rates changed by users
 * do not show up in these results.
 */
#include "library/tariffs/TariffRows.h"

namespace {
// Copies the table in its written order, which becomes the order of all() and article(). New rows
// therefore belong inside their article's block, with the blocks in the order of articles().
QList<TariffRows::Row> make()
{
    struct Def
    {
        int pasal;
        // A number within the article, not a position: article 15 starts at 1 and article 21 goes
        // from 0 to 3.
        int box;
        // Unique only together with article and form: "B14" stands in article 4 under F113309,
        // F113311 and F113316.
        const char *item;
        // The five article 17 rows hold "-" here, so they are told apart by item alone.
        const char *form;
        const char *keterangan;
        // Hundredths of a percent: 2500 is 25 %, 750 is 7.5 % and 25 is 0.25 %.
        qint64 rate;
    };
    // The rates in force in 2007-2008; users maintain them.
    static const Def defs[] = {
        {4, 0, "B14", "F113309", "Hadiah Undian", 2500},
        {4, 1, "WP DN", "F113310", "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Dalam Negeri)", 2000},
        {4, 2, "WP LN", "F113310", "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Luar Negeri)", 2000},
        {4, 3, "B14", "F113311", "Saham Pendiri", 50},
        {4, 4, "B24", "F113311", "Bukan Saham Pendiri", 10},
        {4, 5, "B34", "F113311", "Obligasi", 2000},
        {4, 6, "Tarif", "F113312", "Sewa Tanah dan/atau Tanah Bangunan", 1000},
        {4, 7, "B14", "F113316", "Jasa Pelaksanaan Konstruksi", 200},
        {4, 8, "B24", "F113316", "Jasa Perencanaan Konstruksi", 400},
        {4, 9, "B34", "F113316", "Jasa Pengawasan Konstruksi", 400},
        {4, 10, "B44", "F113316", "Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)", 400},
        {4, 11, "Tarif", "F113317", "Bunga/Diskonto Obligasi Yang Dijual Di Bursa Efek", 2000},
        {15, 1, "Tarif", "F113313", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran DN", 0},
        {15, 2, "Tarif", "F113314",
         "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN (Final)", 0},
        {15, 3, "Tarif", "F113315", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN", 0},
        {17, 0, "Lapisan1", "-", "Perhitungan PPh Pasal 17 UU PPh", 500},
        {17, 1, "Lapisan2", "-", "Perhitungan PPh Pasal 17 UU PPh", 1000},
        {17, 2, "Lapisan3", "-", "Perhitungan PPh Pasal 17 UU PPh", 1500},
        {17, 3, "Lapisan4", "-", "Perhitungan PPh Pasal 17 UU PPh", 2500},
        {17, 4, "Lapisan5", "-", "Perhitungan PPh Pasal 17 UU PPh", 3500},
        {21, 0, "B15", "F113301", "Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian", 500},
        {21, 3, "B95", "F113301", "Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli", 1500},
        {21, 4, "B24", "F113302",
         "Honor & Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota TNI/POLRI Dan "
         "Pensiunan",
         1500},
        {21, 5, "B14_1", "F113302", "Lapisan1", 0},
        {21, 6, "B14_2", "F113302", "Lapisan2", 500},
        {21, 7, "B14_3", "F113302", "Lapisan3", 1000},
        {21, 8, "B14_4", "F113302", "Lapisan4", 1500},
        {21, 9, "B14_5", "F113302", "Lapisan5", 2500},
        {22, 0, "B3a4", "F113303", "PPh Atas Impor Yang Menggunakan Angka Pengenal Impor (API)", 250},
        {22, 1, "B3b4", "F113303", "PPh Atas Impor Yang Tidak Menggunakan Angka Pengenal Impor (Non-API)", 750},
        {22, 2, "B14", "F113304", "Industri Semen", 25},
        {22, 3, "B24", "F113304", "Industri Kertas", 10},
        {22, 4, "B34", "F113304", "Industri Baja", 30},
        {22, 5, "B44", "F113304", "Industri Otomotif", 45},
        {22, 6, "B64", "F113304", "Industri/Eksportir Sektor Perhutanan, perkebunan, Pertanian, dan Perikanan", 150},
        {22, 7, "B2", "F113305", "Penjualan Rokok Dalam Negeri", 150},
        {23, 0, "A15", "F113306", "Dividen", 1500},
        {23, 1, "A25", "F113306", "Bunga", 1500},
        {23, 2, "A35", "F113306", "Bunga/Diskonto Obligasi", 1500},
        {23, 3, "A45", "F113306", "Royalti", 1500},
        {23, 4, "A55", "F113306", "Hadiah dan penghargaan selain yang telah dipotong pajak pada pasal 21", 1500},
        {23, 5, "A65", "F113306", "Sewa dan penghasilan lain sehubungan dengan penggunaan harta", 1500},
        {23, 6, "A75", "F113306", "Jasa teknik, jasa manajemen, jasa konsultan hukum, jasa konsultan pajak", 1500},
        {23, 7, "A85", "F113306", "Jasa lain ex. SK Norvadi No. KEP-170/QV./2002", 1500},
        {23, 8, "TARIFPHSL", "F113307", "Bunga simpanan anggota koperasi", 1500},
        {26, 0, "A14", "F113308", "Dividen", 2000},
        {26, 1, "A24", "F113308",
         "Bunga, termasuk premium, diskonto, dan imbalan sehubungan dengan jaminan pengembalian utang", 2000},
        {26, 2, "A34", "F113308", "Royalti", 2000},
        {26, 3, "A44", "F113308", "Sewa dan penghasilan lain sehubungan dengan penggunaan harta", 2000},
        {26, 4, "A54", "F113308", "Imbalan sehubungan dengan jasa, pekerjaan, dan kegiatan", 2000},
        {26, 5, "A64", "F113308", "Hadiah dan penghargaan", 2000},
        {26, 6, "A74", "F113308", "Pensiunan dan pembayaran berkala lainnya", 2000},
        {26, 7, "A84", "F113308", "Penjualan harta di Indonesia", 2000},
        {26, 8, "A94", "F113308", "Premi asuransi/reasuransi", 2000},
        {26, 9, "A104", "F113308", "Penghasilan kena pajak BUT sesudah dikurangi pajak", 2000},
    };
    QList<TariffRows::Row> rows;
    // Descriptions are converted as UTF-8, so they may hold characters beyond Latin-1; items and
    // forms may not.
    for (const Def &d : defs)
        rows.append({d.pasal, d.box, QString::fromLatin1(d.item), QString::fromLatin1(d.form),
                     QString::fromUtf8(d.keterangan), d.rate});
    return rows;
}
} // namespace

const QList<int> &TariffRows::articles()
{
    // A list of its own, not derived from the table: an article added to the rows must be added
    // here too.
    static const QList<int> list = {4, 15, 17, 21, 22, 23, 26};
    return list;
}

const QList<TariffRows::Row> &TariffRows::all()
{
    // Built once and never changed afterwards, which keeps references and pointers to its rows
    // valid while the program runs.
    static const QList<Row> rows = make();
    return rows;
}

// Returns copies in table order; article 21 gives eight rows, with boxes 0 and 3 to 9.
QList<TariffRows::Row> TariffRows::article(int pasal)
{
    QList<Row> out;
    for (const Row &r : all())
        if (r.pasal == pasal)
            out << r;
    return out;
}

// Callers must test the result, as box numbers have gaps: find(21, 3) gives the "B95" row,
// find(21, 1) gives nullptr.
const TariffRows::Row *TariffRows::find(int pasal, int box)
{
    // The loop variable has to be a reference: the address returned must be that of the row in the
    // shared list, which the caller does not own, and not that of a local copy.
    for (const Row &r : all())
        if (r.pasal == pasal && r.box == box)
            return &r;
    return nullptr;
}

// Recognises the row by article, form and item without its box. In the table this fits only
// article 23, box 8, and renaming its item or form there without changing this test would drop its
// minimum amount from the seeded values.
bool TariffRows::isKoperasi(const Row &row)
{
    return row.pasal == 23 && row.form == QLatin1String("F113307") && row.item == QLatin1String("TARIFPHSL");
}

TariffRows::Bounds TariffRows::shippedBounds()
{
    // Entries 0 to 4 and 5 to 9 are two separate scales that ship with equal bounds, so entry i
    // and entry i + 5 match. Entry 2, 50000000, is where the third layer of the first scale
    // begins. Each half must rise from 0, being lower bounds.
    return {0, 25000000, 50000000, 100000000, 200000000, 0, 25000000, 50000000, 100000000, 200000000};
}
