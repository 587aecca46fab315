/*
 * Holds the fixed facts of the five certificate import families, chosen by a family code of 21,
 * 22, 23, 4 or 15. An option number becomes such a code first, and the code then selects the field
 * count, form codes, column headers and refusal text. The loader compares each line with the field
 * count, while the layouts use the count and the form codes together to work out the longest line
 * they accept. An unknown code gives 0 or an empty result in every lookup, so callers must handle
 * that case. Field counts and headers are kept separately and have to change together.
 */
#include "library/exchange/ImportFamilies.h"

#include "library/documents/CertificateTables.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph22/Pph22Reporting.h"
#include "library/pph23/Pph23Reporting.h"

namespace {
// Gives positions 0 to 8, the nine columns that open the Pasal 4 and Pasal 15 lists. The document
// number must stay at position 7, because the certificate load reads that field ahead to ask which
// numbers are stored.
QStringList lead(const QString &who, const QString &noBukti, const QString &tanggal)
{
    return {QStringLiteral("Kode Form"),
            QStringLiteral("Zuzo Pajak"),
            QStringLiteral("Tahun Pajak"),
            QStringLiteral("Pembetulan"),
            QStringLiteral("NPWP WP ") + who,
            QStringLiteral("Nama WP ") + who,
            QStringLiteral("Alamat WP ") + who,
            noBukti,
            tanggal};
}

// Takes the leading headers by value, so appending leaves the caller's list alone. n must not
// exceed the length of cols, since nothing here checks it.
QStringList rows(QStringList h, const char *const *cols, int n)
{
    for (int i = 0; i < n; ++i)
        h << QString::fromUtf8(cols[i]);
    return h;
}

// Entry i heads position 9 + i: the fourth entry, the first gross amount, is position 12, where
// the rent and construction payments also place theirs. The 50 entries after the nine leading ones
// make the 59 fields of Pasal 4, so adding, dropping or moving one shifts every later header.
const char *const Cols4[] = {
    "Jenis Hadiah 1 / Lokasi Tanah Bangunan / Nama Obligasi / Nama Bursa",
    "Kode Wajib Pajak",
    "Kode Tempat Penyimpanan 1 / Kode Jenis BP / Kode Option PPh Final Tidak Dipotong (untuk Obligasi)",
    "Jumlah Bruto 1 / Jumlah Nominal Obligasi / Jumlah Penghasilan Form Input PPh Dibayar Sendiri (Rp.)",
    "Tarif 1 / Tingkat Bunga per Tahun (%)",
    "PPh Dipotong 1 / Jumlah PPh Form Input PPh Dibayar Sendiri (Rp.)",
    "Jenis Hadiah 2 / Nomor Seri Obligasi",
    "Kode Tempat Penyimpanan 2",
    "Jumlah Bruto 2 / Jumlah Harga Perolehan Bersih Tanpa Bunga (Rp.)",
    "Tarif 2 (%)",
    "PPh Dipotong 2 (Rp.)",
    "Jenis Hadiah 3",
    "Kode Tempat Penyimpanan 3",
    "Jumlah Bruto 3 / Jumlah Harga Penjualan Bersih Tanpa Bunga (Rp.)",
    "Tarif 3 (%)",
    "PPh Dipotong 3 (Rp.)",
    "Jenis Hadiah 4",
    "Kode Tempat Penyimpanan 4",
    "Jumlah Bruto 4 / Jumlah Diskonto (Rp.)",
    "Tarif 4 (%)",
    "PPh Dipotong 4 (Rp.)",
    "Jenis Hadiah 5",
    "Kode Tempat Penyimpanan 5",
    "Jumlah Bruto 5 / Jumlah Bunga (Rp.)",
    "Tarif 5 (%)",
    "PPh Dipotong 5 (Rp.)",
    "Jenis Hadiah 6",
    "Jumlah Bruto 6 (Rp.)",
    "Tarif 6 / Tarif PPh Final Obligasi (%)",
    "PPh Dipotong 6 (Rp.)",
    "Jumlah Bruto 7 (Rp.)",
    "Tarif 7 (%)",
    "PPh Dipotong 7 (Rp.)",
    "Jenis Penghasilan 8",
    "jumlah Bruto 8 (Rp.)",
    "Tarif 8 (%)",
    "PPh Dipotong 8 (Rp.)",
    "Total PPh Dipotong (Rp.)",
    "Invoice / Keterangan",
    "Tanggal Jatuh Tempo Obligasi",
    "Tanggal Perolehan Obligasi",
    "Tanggal Penjualan Obligasi",
    "Holding Periode Obligasi (Hari)",
    "Time Periode Obligasi (Hari)",
    "Nomor SKB1",
    "Nomor SKB2",
    "Nomor SKB3",
    "Nomor SKB4",
    "Nomor SKB5",
    "Nomor SKB6"};

// Six entries after the nine leading ones make the 15 fields of Pasal 15. The fifth, the tax,
// lands on position 13.
const char *const Cols15[] = {"Negara Sumber Penghasilan",
                              "Kode Penghasilan",
                              "Jumlah Bruto / Jumlah Penghasilan Form Input PPh Dibayar Sendiri (Rp.)",
                              "Tarif / Pajak Terutang Yang Dibayar Di LN",
                              "PPh Yang Dipotong / PPh Pasal 24 / Jumlah PPh Form Input PPh Dibayar Sendiri (Rp.)",
                              "Invoice / Keterangan"};
} // namespace

// A line with any other number of fields stops the whole load and discards the rows already
// gathered, so a wrong count here rejects entire files.
int ImportFamilies::fieldCount(int pasal)
{
    switch (pasal) {
    case 21:
        return 52;
    case 22:
        return 39;
    case 23:
        return 56;
    case 4:
        return 59;
    case 15:
        return 15;
    default:
        return 0;
    }
}

namespace {
// The family's certificate forms as the form table lists them, what it lists
// beside them and their attachments, then the payments its file may hold.
QStringList codesOf(int pasal, const QStringList &payments)
{
    // Duplicates are kept: a code found in two of the lists appears twice.
    QStringList codes;
    for (const CertificateForm *f : CertificateTables::family(pasal) + CertificateTables::listedBeside(pasal) +
                                        CertificateTables::attachments(pasal))
        codes << f->kdForm;
    return codes + payments;
}
} // namespace

// The first call builds all five lists, whichever family it asks for, and later changes to the
// form table would not show. Returning a list only shares its data, so repeated calls stay cheap.
QStringList ImportFamilies::formCodes(int pasal)
{
    // Made once: every line of a load asks.
    static const QStringList c21 = codesOf(21, {});
    static const QStringList c23 = codesOf(23, {});
    // Payment codes are matched exactly, case included, when a layout is looked up; a misspelt one
    // finds an empty layout and adds nothing to the longest line.
    static const QStringList c4 = codesOf(4, {"FSewaTnhBgn", "FJasaKonstruksi"});
    static const QStringList c22 =
        codesOf(22, {"PPh22MigasFinal", "PPh22MigasTdkFinal", "PPh22Impor", "PPh22ImporDbyrSdr"});
    static const QStringList c15 = codesOf(15, {"FImblnPelPenLN"});
    switch (pasal) {
    case 21:
        return c21;
    case 23:
        return c23;
    case 4:
        return c4;
    case 22:
        return c22;
    case 15:
        return c15;
    default:
        return {};
    }
}

// Only Pasal 22 looks at pemungut; the other families give the same headers either way.
QStringList ImportFamilies::headers(int pasal, bool pemungut)
{
    const QString dipotong = QStringLiteral("Dipotong");
    switch (pasal) {
    // The Pasal 21/26, 22 and 23/26 import files are laid out as the family's
    // certificate lines of the report file.
    case 21:
        return Pph21Reporting::certificateHeaders();
    case 23:
        return Pph23Reporting::certificateHeaders();
    case 4:
        return rows(lead(dipotong, "Nomor Bukti Potong / NTTP", "Tanggal Bukti Dipotong / Tanggal SSP"), Cols4,
                    int(std::size(Cols4)));
    case 15:
        return rows(lead(dipotong, "Nomor Bukti Potong / NTTP", "Tanggal Bukti Dipotong / Tanggal SSP"), Cols15,
                    int(std::size(Cols15)));
    case 22:
        return Pph22Reporting::certificateHeaders(pemungut);
    default:
        return {};
    }
}

int ImportFamilies::pasalOfOption(int option)
{
    static const int codes[] = {21, 22, 23, 4, 15};
    // The range test comes before the array is read, so -1 or 5 gives 0, while 3 gives 4 and 4
    // gives 15. The bound must follow the array's length.
    return option >= 0 && option < 5 ? codes[option] : 0;
}

// Each text ends in a comma and a space, leaving the sentence open for what the caller adds. An
// unknown family gives a null string.
QString ImportFamilies::noReturnLine(int pasal)
{
    switch (pasal) {
    case 21:
        return QStringLiteral("SPT RAr Ivad Pasal 21/26 Tidak Ada Pada Basis Data, ");
    case 22:
        return QStringLiteral("SPT RAr Ivad Pasal 22 Tidak Ada Pada Basis Data, ");
    case 23:
        return QStringLiteral("SPT RAr Ivad Pasal 23/26 Tidak Ada Pada Basis Data, ");
    case 4:
        return QStringLiteral("SPT RAr Ivad Pasal 4 Ayat (2) Tidak Ada Pada Basis Data, ");
    case 15:
        return QStringLiteral("SPT RAr Ivad Pasal 15 Tidak Ada Pada Basis Data, ");
    default:
        return QString();
    }
}
