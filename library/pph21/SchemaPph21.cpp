/*
 * Creates the tariff, allowance, minimum-wage and certificate tables and then fills them with the
 * shipped rows. The tables come first because the inserts need them. The period rows are kept
 * below as constants and are read back by date, so their bounds matter as much as their amounts.
 */
#include "library/pph21/SchemaPph21.h"

#include "library/core/Schema.h"
#include "library/documents/CertificateTables.h"
#include "library/tariffs/TariffRows.h"
#include "library/tariffs/TariffSeed.h"

#include <QVariantList>

using Schema::exec;

namespace {
// One period, with both end days included. The amounts stay text so that they are stored exactly
// as written.
struct Period
{
    const char *start;
    const char *end;
    const char *amount;    // two-place decimal text
    const char *dependant; // PTKP only
};

// Each period starts the day after the one before ends, so a date from 1999 to 2099 finds exactly
// one. A new period must also shorten the one it follows.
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
    {"2006-01-01", "2006-12-31", "819100.00", nullptr},  {"2007-01-01", "2007-12-31", "900560.00", nullptr},
    {"2008-01-01", "2008-12-31", "972604.80", nullptr},  {"2009-01-01", "2009-12-31", "1069865.00", nullptr},
    {"2010-01-01", "2010-12-31", "1118009.00", nullptr},
};
} // namespace

void SchemaPph21::migrate(QSqlDatabase db)
{
    // Rates are exact decimal text ("0.25"), bounds and minimum amounts whole rupiah.
    exec(db, QStringLiteral("CREATE TABLE SETTING_TARIF_PPH (PASAL INTEGER NOT NULL, ITEM_PENGHASILAN TEXT,"
                            " TARIF_JML_BRUTO TEXT, TARIF_PERKIRAAN_NETTO INTEGER, KODE_FORM TEXT, KETERANGAN TEXT)"));
    exec(db,
         QStringLiteral("CREATE INDEX IX_SETTING_TARIF_PPH ON SETTING_TARIF_PPH (PASAL, KODE_FORM, ITEM_PENGHASILAN)"));
    // Ten columns, LAPISAN_0 to LAPISAN_9, to match the ten placeholders of the insert below;
    // shippedBounds must supply as many values.
    QStringList bounds;
    for (int i = 0; i < 10; ++i)
        bounds << QStringLiteral("LAPISAN_%1 INTEGER").arg(i);
    exec(db, QStringLiteral("CREATE TABLE SETTING_TARIF1 (%1)").arg(bounds.join(QStringLiteral(", "))));
    // Amounts two-place decimal text, dates ISO calendar days ("2008-01-01").
    exec(db, QStringLiteral("CREATE TABLE SETTING_PTKP_PPH_MASA (KodePTKP INTEGER NOT NULL PRIMARY KEY, PTKP TEXT,"
                            " PTKPTanggungan TEXT, TglAwal TEXT, TglAkhir TEXT)"));
    exec(db,
         QStringLiteral("CREATE TABLE SETTING_UMP_PPH_MASA (KODE_UMP INTEGER NOT NULL PRIMARY KEY, UMP_PER_BULAN TEXT,"
                        " TANGGAL_AWAL TEXT, TANGGAL_AKHIR TEXT)"));
    CertificateTables::createFamilyTables(db, 21);

    TariffSeed::all(db);
    QVariantList shipped;
    for (qint64 b : TariffRows::shippedBounds())
        shipped << b;
    exec(db, QStringLiteral("INSERT INTO SETTING_TARIF1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), shipped);
    int code = 0;
    // The values go in by position: code, amount, dependant, start, end, which is the table's
    // column order and not that of Period. Codes run from 1 to 7, and a higher code wins between
    // periods with the same start.
    for (const Period &p : PtkpPeriods)
        exec(db, QStringLiteral("INSERT INTO SETTING_PTKP_PPH_MASA VALUES (?, ?, ?, ?, ?)"),
             {++code, QString::fromLatin1(p.amount), QString::fromLatin1(p.dependant), QString::fromLatin1(p.start),
              QString::fromLatin1(p.end)});
    // Numbered from 1 again, as this table has its own key. The dependant field is null in these
    // rows and is not read. Dates outside 2006 to 2010 have no row, and umpAt gives 0 for them.
    code = 0;
    for (const Period &p : UmpPeriods)
        exec(db, QStringLiteral("INSERT INTO SETTING_UMP_PPH_MASA VALUES (?, ?, ?, ?)"),
             {++code, QString::fromLatin1(p.amount), QString::fromLatin1(p.start), QString::fromLatin1(p.end)});
}
