/*
 * Holds the tariff window's tabs as one table and answers questions about it: which boxes an
 * article has, what they are called and what kind of number they take. The table is built on first
 * use and then shared by the code that lays out the window, checks the boxes and saves them. A box
 * is identified by its article and number together. The kind, first-bound and zero rules are
 * written as number ranges apart from the table, so renumbering a box means changing both.
 */
#include "tariffs/TariffLayout.h"

namespace {
using TariffLayout::Layer;
using TariffLayout::Line;
using TariffLayout::Tab;

// The order of the entries is the order of the tabs. The ampersand stands before a different digit
// in each caption (4, 5, 7, 1, 2, 3, 6), so that no two tabs share a mnemonic.
QList<Tab> make()
{
    QList<Tab> t;
    // An entry gives the article, the tab caption, the group name for its boxes, the rate lines,
    // the ladder and the incomes computed by article 17. A line with box -1 has no rate of its own
    // and, as here, can head the lettered lines below it.
    t.append({4,
              QStringLiteral("Pasal &4 (2)"),
              QStringLiteral("txtPs4"),
              {{"1", "Hadiah Undian", 0},
               {"2", "Bunga Deposito/Tabungan, Diskonto SBI dan Jasa Giro :", -1},
               {"", "a) Bagi Wajib Pajak Dalam Negeri", 1},
               {"", "b) Bagi Wajib Pajak Luar Negeri", 2},
               {"3", "Penjualan Saham dan atau Obligasi Yang Diperdagangkan Di Bursa Efek :", -1},
               {"", "a) Saham Pendiri", 3},
               {"", "b) Bukan Saham Pendiri", 4},
               {"", "c) Obligasi", 5},
               {"4", "Sewa Tanah dan/atau Bangunan", 6},
               {"5", "Jasa Pelaksanaan Konstruksi", 7},
               {"6", "Jasa Perencanaan Kosnstruksi", 8},
               {"7", "Jasa Pengawasan Konstruksi", 9},
               {"8", "Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)", 10},
               {"9", "Bunga dan Diskonto Obligasi Yang Diperdagangkan/Dilaporkan Perdagangannya", 11}},
              {},
              {}});
    // Numbering starts at 1 here, so box numbers cannot be derived from the position of a line.
    t.append({15,
              QStringLiteral("Pasal 1&5"),
              QStringLiteral("txtPs15"),
              {{"1", "Imbalan Yang DibayarkanTerutang Kepada Perusahaan Pelayaran DN", 1},
               {"2", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN", 2},
               {"3", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN", 3}},
              {},
              {}});
    // A layer is {lower, upper, rate}. Rates take boxes 0 to 4 and bounds 5 to 13, running upwards
    // without a gap; box_Validate() needs that run, as it finds the neighbouring bound at index -
    // 1.
    t.append({17,
              QStringLiteral("Pasal 1&7"),
              QStringLiteral("txtPs17"),
              {},
              {{5, 6, 0}, {7, 8, 1}, {9, 10, 2}, {11, 12, 3}, {13, -1, 4}},
              {{"", "Atas Penghasilan Kena Pajak (PKP) :", -1},
               {"1", "Pegawai Tetap", -1},
               {"2", "Pensiunan Dan Penerima Pembayaran Berkala Lainnya", -1},
               {"3", "Pegawai Honorer", -1},
               {"4", "Komisi Distributor Multilevel Marketing", -1},
               {"", "Atas Penghasilan Bruto :", -1},
               {"5", "Hadiah Atau Penghargaan", -1},
               {"6", "Mantan Pegawai Yang Menerima Jasa Produksi, Tantiem, Gratifikasi Dan Bonus", -1},
               {"7", "Penarikan Dana Pada Dana Pensiun", -1},
               {"8", "Honorarium Atau Imbalan Lainnya", -1},
               {"9", "Komisi Petugas Dinas Luar Asuransi", -1},
               {"10", "Komisi Petugas Penjaja Barang Dagangan", -1}}});
    t.append(
        {21,
         QStringLiteral("Pasal 2&1"),
         QStringLiteral("txtPs21"),
         {{"1", "Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian", 0},
          {"2", "Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli", 3},
          {"3",
           "Honor Dan Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota "
           "TNI/POLRI, dan Pensiunan",
           4},
          {"4", "Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua/Jaminan Hari Tua Yang Dibayarkan Sekaligus",
           -1}},
         {{10, 11, 5}, {12, 13, 6}, {14, 15, 7}, {16, 17, 8}, {18, -1, 9}},
         {}});
    t.append({22,
              QStringLiteral("Pasal &22"),
              QStringLiteral("txtPs22"),
              {{"1", "PPh Atas Impor Dengan Angka Pengenal Impor (API)", 0},
               {"2", "PPh Atas Impor Tanpa Angka Pengenal Impor (Non-API)", 1},
               {"3", "Industri Semen", 2},
               {"4", "Industri Kertas", 3},
               {"5", "Industri Baja", 4},
               {"6", "Industri Otomotif", 5},
               {"7", "Industri/Ekportir Sektor Perhutanan, Perkebunan, Pertanian, dan Perikanan", 6},
               {"8", "Penjualan Rokok Dalam Negeri", 7}},
              {},
              {}});
    // The caption of box 8 is left open at the bracket, as addRateLines() puts the box for the
    // minimum there and closes it.
    t.append({23,
              QStringLiteral("Pasal 2&3"),
              QStringLiteral("txtPs23"),
              {{"1", "Dividen", 0},
               {"2", "Bunga", 1},
               {"3", "Bunga / Diskonto Obligasi", 2},
               {"4", "Royalti", 3},
               {"5", "Hadiah dan Penghargaan", 4},
               {"6", "Sewa dan Penghasilan Lain Sehubungan dengan Penggunaan harta", 5},
               {"7", "Jasa Teknik, Jasa Manajemen, Jasa Konsultan Hukum, Jasa Konsultan Pajak", 6},
               {"8", "Jasa lain ex. SK Norvadi No. KEP-170/QV./2002", 7},
               {"9", "Bunga Simpanan yang dibayarkan Koperasi (Min. Rp.", 8}},
              {},
              {}});
    t.append({26,
              QStringLiteral("Pasal 2&6"),
              QStringLiteral("txtPs26"),
              {{"1", "Dividen", 0},
               {"2", "Bunga", 1},
               {"3", "Royalti", 2},
               {"4",
                "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain penghasilan atas pengalihan "
                "tanah dan atau bangunan",
                3},
               {"5", "Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", 4},
               {"6", "Hadiah dan Penghargaan", 5},
               {"7", "Pensiun dan pembayaran berkala", 6},
               {"8", "Penjualan harta di Indonesia", 7},
               {"9", "Premi asuransi / reasuransi", 8},
               {"10", "Penghasilan kena pajak BUT sesudah dikurangi pajak", 9}},
              {},
              {}});
    return t;
}
} // namespace

// Built once, on the first call, and not changed afterwards, so references into the list stay
// valid for callers to keep.
const QList<TariffLayout::Tab> &TariffLayout::tabs()
{
    static const QList<Tab> t = make();
    return t;
}

const TariffLayout::Tab &TariffLayout::tabOf(int pasal)
{
    return tabs().at(tabIndex(pasal));
}

// An article that is not in the table gives 0, the tab of article 4, and tabOf() then returns that
// tab too; callers must pass a known article.
int TariffLayout::tabIndex(int pasal)
{
    for (int i = 0; i < tabs().size(); ++i)
        if (tabs().at(i).pasal == pasal)
            return i;
    return 0;
}

// Group and number make the object name: txtPs17 and 5 give txtPs17(5).
QString TariffLayout::boxName(const QString &group, int index)
{
    return QStringLiteral("%1(%2)").arg(group).arg(index);
}

// Bounds have the high numbers in both ladders: from 5 in article 17, from 10 in article 21. In
// article 4, box 6 is still a rate, so the article has to be tested along with the number.
NumberBox::Kind TariffLayout::kindOf(int pasal, int box)
{
    if ((pasal == 17 && box >= 5) || (pasal == 21 && box >= 10))
        return NumberBox::Bound;
    return NumberBox::Rate;
}

// These are the lower bounds of the first layers, which have no bound before them to be compared
// with.
bool TariffLayout::isFirstBound(int pasal, int box)
{
    return (pasal == 17 && box == 5) || (pasal == 21 && box == 10);
}

// Zero is allowed for the first layer's rate in article 21, box 5 of {10, 11, 5}, and throughout
// article 15.
bool TariffLayout::acceptsZero(int pasal, int box)
{
    return (pasal == 21 && box == 5) || pasal == 15;
}

QString TariffLayout::articleName(int pasal)
{
    return pasal == 4 ? QStringLiteral("Pasal 4 ayat (2)") : QStringLiteral("Pasal %1").arg(pasal);
}

// Gives the wording for messages about a box. The ladder is searched first, with layers counted
// from 1: box 8 of article 17 is the upper bound in {7, 8, 1} and gives "Lapisan 2, s.d. Rp.".
// Pass no negative box, since -1 would match the open top layer.
QString TariffLayout::boxCaption(int pasal, int box)
{
    const Tab &t = tabOf(pasal);
    for (int i = 0; i < t.ladder.size(); ++i) {
        const Layer &l = t.ladder.at(i);
        if (box == l.lower)
            return QStringLiteral("Lapisan %1, Jumlah Penghasilan Diatas Rp.").arg(i + 1);
        if (box == l.upper)
            return QStringLiteral("Lapisan %1, s.d. Rp.").arg(i + 1);
        if (box == l.rate)
            return QStringLiteral("Tarif Lapisan %1").arg(i + 1);
    }
    // Box 8 of article 23 gets a wording of its own, because its table caption ends in an open
    // bracket.
    for (const Line &l : t.lines)
        if (l.box == box)
            return box == 8 && pasal == 23 ? QStringLiteral("Bunga Simpanan yang dibayarkan Koperasi") : l.caption;
    // A number found in neither list still gives a usable text, its object name.
    return boxName(t.group, box);
}

// Lists the lower bounds of article 17 and then of article 21, five each. UpdTarif() fills the
// bounds by position in this list, so the order must not change on its own.
QList<TariffLayout::BoundBox> TariffLayout::boundBoxes()
{
    QList<BoundBox> out;
    for (int pasal : {17, 21}) {
        const Tab &t = tabOf(pasal);
        // Each lower bound is paired with the upper bound of the layer beneath: article 17 gives
        // {17, 5, -1}, {17, 7, 6} and so on to {17, 13, 12}. The first layer has none beneath it,
        // hence -1.
        for (int i = 0; i < t.ladder.size(); ++i)
            out.append({pasal, t.ladder.at(i).lower, i == 0 ? -1 : t.ladder.at(i - 1).upper});
    }
    return out;
}
