/*
 * Creates the settings tables for tariffs, bracket bounds, PTKP and UMP, plus the certificate
 * tables of family 21, and fills the settings with default rows. The defaults sit in constant
 * arrays that migrate() walks once; only the bracket bounds are written directly in its SQL.
 * Tables come first because the inserts need them. Statements go through exec(), which turns a
 * database error into a LibraryError, so the step stops at the first failure.
 */
#include "SchemaPph21.h"

#include "CertificateTables.h"
#include "LibraryError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace {
// Values are bound by position, so params must follow the order of the question marks; with none,
// the SQL runs as it stands. A failed prepare and a failed run both throw the driver's message
// with the first 80 characters of the SQL, enough to recognise the statement without quoting a
// whole CREATE TABLE.
void exec(QSqlDatabase db, const QString &sql, const QVariantList &params = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    if (!q.exec())
        throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
}

// One default row of SETTING_TARIF_PPH. An item name alone is ambiguous: under pasal 4, B14 is
// 25.00 in F113309, 0.50 in F113311 and 2.00 in F113316, so pasal, form and item together tell
// rows apart. The pasal 17 rows have a dash as their form.
struct TariffRow
{
    int pasal;
    const char *item;
    const char *rate; // percent, exact decimal text
    const char *form;
    const char *keterangan;
};

// The shipped defaults (the rates in force in 2007-2008); users maintain them.
const TariffRow Defaults[] = {
    {4, "B14", "25.00", "F113309", "Hadiah Undian"},
    {4, "WP DN", "20.00", "F113310", "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Dalam Negeri)"},
    {4, "WP LN", "20.00", "F113310", "Bunga Deposito/Tabungan, Diskonto SBI, dan Jasa Giro (WP Luar Negeri)"},
    {4, "B14", "0.50", "F113311", "Saham Pendiri"},
    {4, "B24", "0.10", "F113311", "Bukan Saham Pendiri"},
    {4, "B34", "20.00", "F113311", "Obligasi"},
    {4, "Tarif", "10.00", "F113312", "Sewa Tanah dan/atau Tanah Bangunan"},
    {4, "B14", "2.00", "F113316", "Jasa Pelaksanaan Konstruksi"},
    {4, "B24", "4.00", "F113316", "Jasa Perencanaan Konstruksi"},
    {4, "B34", "4.00", "F113316", "Jasa Pengawasan Konstruksi"},
    {4, "B44", "4.00", "F113316", "Jasa Konsultan (Selain Konsultan Hukum dan Konsultan Pajak)"},
    {4, "Tarif", "20.00", "F113317", "Bunga/Diskonto Obligasi Yang Dijual Di Bursa Efek"},
    {15, "Tarif", "0.00", "F113313", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran DN"},
    {15, "Tarif", "0.00", "F113314", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran dan/atau Penerbangan LN (Final)"},
    {15, "Tarif", "0.00", "F113315", "Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan DN"},
    {17, "Lapisan1", "5.00", "-", "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "Lapisan2", "10.00", "-", "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "Lapisan3", "15.00", "-", "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "Lapisan4", "25.00", "-", "Perhitungan PPh Pasal 17 UU PPh"},
    {17, "Lapisan5", "35.00", "-", "Perhitungan PPh Pasal 17 UU PPh"},
    {21, "B15", "5.00", "F113301", "Upah Harian, Mingguan, Satuan, Borongan, Uang Saku Harian"},
    {21, "B95", "15.00", "F113301", "Honorarium Atau Imbalan Lainnya Yang Dibayarkan Kepada Tenaga Ahli"},
    {21, "B24", "15.00", "F113302", "Honor & Imbalan Lain Yang Dibebankan Kepada APBN Atau APBD Yang Diterima Oleh PNS, Anggota TNI/POLRI Dan Pensiunan"},
    {21, "B14_1", "0.00", "F113302", "Lapisan1"},
    {21, "B14_2", "5.00", "F113302", "Lapisan2"},
    {21, "B14_3", "10.00", "F113302", "Lapisan3"},
    {21, "B14_4", "15.00", "F113302", "Lapisan4"},
    {21, "B14_5", "25.00", "F113302", "Lapisan5"},
    {22, "B3a4", "2.50", "F113303", "PPh Atas Impor Yang Menggunakan Angka Pengenal Impor (API)"},
    {22, "B3b4", "7.50", "F113303", "PPh Atas Impor Yang Tidak Menggunakan Angka Pengenal Impor (Non-API)"},
    {22, "B14", "0.25", "F113304", "Industri Semen"},
    {22, "B24", "0.10", "F113304", "Industri Kertas"},
    {22, "B34", "0.30", "F113304", "Industri Baja"},
    {22, "B44", "0.45", "F113304", "Industri Otomotif"},
    {22, "B64", "1.50", "F113304", "Industri/Eksportir Sektor Perhutanan, perkebunan, Pertanian, dan Perikanan"},
    {22, "B2", "1.50", "F113305", "Penjualan Rokok Dalam Negeri"},
    {23, "A15", "15.00", "F113306", "Dividen"},
    {23, "A25", "15.00", "F113306", "Bunga"},
    {23, "A35", "15.00", "F113306", "Bunga/Diskonto Obligasi"},
    {23, "A45", "15.00", "F113306", "Royalti"},
    {23, "A55", "15.00", "F113306", "Hadiah dan penghargaan selain yang telah dipotong pajak pada pasal 21"},
    {23, "A65", "15.00", "F113306", "Sewa dan penghasilan lain sehubungan dengan penggunaan harta"},
    {23, "A75", "15.00", "F113306", "Jasa teknik, jasa manajemen, jasa konsultan hukum, jasa konsultan pajak"},
    {23, "A85", "15.00", "F113306", "Jasa lain ex. SK Norvadi No. KEP-170/QV./2002"},
    {23, "TARIFPHSL", "15.00", "F113307", "Bunga simpanan anggota koperasi"},
    {26, "A14", "20.00", "F113308", "Dividen"},
    {26, "A24", "20.00", "F113308", "Bunga, termasuk premium, diskonto, dan imbalan sehubungan dengan jaminan pengembalian utang"},
    {26, "A34", "20.00", "F113308", "Royalti"},
    {26, "A44", "20.00", "F113308", "Sewa dan penghasilan lain sehubungan dengan penggunaan harta"},
    {26, "A54", "20.00", "F113308", "Imbalan sehubungan dengan jasa, pekerjaan, dan kegiatan"},
    {26, "A64", "20.00", "F113308", "Hadiah dan penghargaan"},
    {26, "A74", "20.00", "F113308", "Pensiunan dan pembayaran berkala lainnya"},
    {26, "A84", "20.00", "F113308", "Penjualan harta di Indonesia"},
    {26, "A94", "20.00", "F113308", "Premi asuransi/reasuransi"},
    {26, "A104", "20.00", "F113308", "Penghasilan kena pajak BUT sesudah dikurangi pajak"},
};

// An amount and the days it covers, both end days included. The ISO dates sort as text in calendar
// order, so the bounds can be compared as strings. The UMP rows leave dependant null, and their
// insert does not read it.
struct Period
{
    const char *start;
    const char *end;
    const char *amount;    // two-place decimal text
    const char *dependant; // PTKP only
};

// The spans run from 1999 to the end of 2099 without gap or overlap, so a day in that range falls
// in exactly one row. A new amount therefore means ending the last span on the day before the new
// one starts.
const Period PtkpPeriods[] = {
    {"1999-01-01", "2004-12-31", "2880000.00", "1440000.00"},
    {"2005-01-01", "2005-12-31", "12000000.00", "1200000.00"},
    {"2006-01-01", "2008-12-31", "13200000.00", "1200000.00"},
    {"2009-01-01", "2012-12-31", "15840000.00", "1320000.00"},
    {"2013-01-01", "2014-12-31", "24300000.00", "2025000.00"},
    {"2015-01-01", "2015-12-31", "36000000.00", "3000000.00"},
    {"2016-01-01", "2099-12-31", "54000000.00", "4500000.00"},
};

// DKI Jakarta, per month.
const Period UmpPeriods[] = {
    {"2006-01-01", "2006-12-31", "819100.00", nullptr},
    {"2007-01-01", "2007-12-31", "900560.00", nullptr},
    {"2008-01-01", "2008-12-31", "972604.80", nullptr},
    {"2009-01-01", "2009-12-31", "1069865.00", nullptr},
    {"2010-01-01", "2010-12-31", "1118009.00", nullptr},
};
} // namespace

// Needs a database without these tables: the CREATE statements have no IF NOT EXISTS, so a second
// run throws at the first one. No transaction is opened here; after a failure halfway, undoing the
// earlier statements is up to the transaction around the step.
void SchemaPph21::migrate(QSqlDatabase db)
{
    // Rates are exact decimal text ("0.25"), bounds and minimum amounts whole rupiah.
    exec(db, QStringLiteral("CREATE TABLE SETTING_TARIF_PPH (PASAL INTEGER NOT NULL, ITEM_PENGHASILAN TEXT,"
                            " TARIF_JML_BRUTO TEXT, TARIF_PERKIRAAN_NETTO INTEGER, KODE_FORM TEXT, KETERANGAN TEXT)"));
    // Not a unique index, so the database itself would accept a second row with the same pasal,
    // form and item.
    exec(db, QStringLiteral("CREATE INDEX IX_SETTING_TARIF_PPH ON SETTING_TARIF_PPH (PASAL, KODE_FORM, ITEM_PENGHASILAN)"));
    QStringList bounds;
    // Gives LAPISAN_0 to LAPISAN_9. The count must match the ten values of the INSERT below, which
    // names no columns.
    for (int i = 0; i < 10; ++i)
        bounds << QStringLiteral("LAPISAN_%1 INTEGER").arg(i);
    exec(db, QStringLiteral("CREATE TABLE SETTING_TARIF1 (%1)").arg(bounds.join(QStringLiteral(", "))));
    // Amounts two-place decimal text, dates ISO calendar days ("2008-01-01").
    exec(db, QStringLiteral("CREATE TABLE SETTING_PTKP_PPH_MASA (KodePTKP INTEGER NOT NULL PRIMARY KEY, PTKP TEXT,"
                            " PTKPTanggungan TEXT, TglAwal TEXT, TglAkhir TEXT)"));
    exec(db, QStringLiteral("CREATE TABLE SETTING_UMP_PPH_MASA (KODE_UMP INTEGER NOT NULL PRIMARY KEY, UMP_PER_BULAN TEXT,"
                            " TANGGAL_AWAL TEXT, TANGGAL_AKHIR TEXT)"));
    for (const CertificateForm *f : CertificateTables::family(21))
        for (const QString &sql : f->createSql())
            exec(db, sql);

    for (const TariffRow &r : Defaults) {
        // Comparing the char pointer with a literal would compare addresses, while QByteArray
        // compares the text. This one row gets 240000 as TARIF_PERKIRAAN_NETTO, the others 0.
        const bool koperasi = QByteArray(r.item) == "TARIFPHSL";
        exec(db, QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO,"
                                " TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (?, ?, ?, ?, ?, ?)"),
             {r.pasal, QString::fromLatin1(r.item), QString::fromLatin1(r.rate), koperasi ? 240000 : 0,
              QString::fromLatin1(r.form), QString::fromUtf8(r.keterangan)});
    }
    // The same five bounds are stored twice: LAPISAN_0 to LAPISAN_4 run from 0 to 200000000, and
    // LAPISAN_5 to LAPISAN_9 repeat them.
    exec(db, QStringLiteral("INSERT INTO SETTING_TARIF1 VALUES (0, 25000000, 50000000, 100000000, 200000000,"
                            " 0, 25000000, 50000000, 100000000, 200000000)"));
    // Keys come from the array order: ++code counts before the value is used, so the 1999 row gets
    // 1 and the 2016 row 7. A row inserted in the middle would shift the later keys in new
    // databases.
    int code = 0;
    for (const Period &p : PtkpPeriods)
        exec(db, QStringLiteral("INSERT INTO SETTING_PTKP_PPH_MASA VALUES (?, ?, ?, ?, ?)"),
             {++code, QString::fromLatin1(p.amount), QString::fromLatin1(p.dependant), QString::fromLatin1(p.start),
              QString::fromLatin1(p.end)});
    // The UMP table has keys of its own, so counting restarts and its 2006 row gets 1.
    code = 0;
    for (const Period &p : UmpPeriods)
        exec(db, QStringLiteral("INSERT INTO SETTING_UMP_PPH_MASA VALUES (?, ?, ?, ?)"),
             {++code, QString::fromLatin1(p.amount), QString::fromLatin1(p.start), QString::fromLatin1(p.end)});
}
