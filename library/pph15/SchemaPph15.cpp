/*
 * Prepares the database for Pasal 15: tables, added columns, running totals, default tariffs and
 * the indexes of the list. The order in the migration matters, because the later steps work on
 * tables and tariffs that the earlier ones put in place.
 */
#include "library/pph15/SchemaPph15.h"

#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/Pph15Totals.h"

#include "library/core/Schema.h"
#include "library/documents/CertificateTables.h"
#include "library/pph15/cF113205.h"

using Schema::exec;

void SchemaPph15::migrate(QSqlDatabase db)
{
    CertificateTables::createFamilyTables(db, 15);
    cF113205::form().addColumns(db);
    Pph15Totals::install(db);
    // The rates of the era (KMK-416, -417 and -475/KMK.04/1996) where the
    // shipped rows still hold 0.00; a rate the user set stays.
    const struct
    {
        const char *form, *rate;
    } rates[] = {{"F113313", "1.20"}, {"F113314", "2.64"}, {"F113315", "1.80"}};
    // The cast treats NULL, an empty text, "0" and "0.00" alike as unset; "1.50" stays.
    for (const auto &r : rates) {
        exec(db,
             QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? WHERE PASAL = 15 AND KODE_FORM = ?"
                            " AND ITEM_PENGHASILAN = 'Tarif' AND CAST(IFNULL(TARIF_JML_BRUTO, 0) AS REAL) = 0"),
             {QString::fromLatin1(r.rate), QString::fromLatin1(r.form)});
    }
    // Returns made before their cells existed take the tariffs as their rates.
    const struct
    {
        const char *cell, *form;
    } cells[] = {{"B14", "F113313"},  {"B2A4", "F113313"}, {"B2B4", "F113313"}, {"B34", "F113314"},
                 {"B4A4", "F113314"}, {"B4B4", "F113314"}, {"B54", "F113315"}};
    // Runs after the tariffs are filled, so a shipped 0.00 for F113314 reaches B34 as 2.64. Among
    // several tariff rows the newest wins, and '0.00' stands in when there is none.
    for (const auto &c : cells)
        exec(db,
             QStringLiteral("UPDATE F113205 SET \"%1\" = IFNULL((SELECT TARIF_JML_BRUTO FROM SETTING_TARIF_PPH"
                            " WHERE PASAL = 15 AND KODE_FORM = ? AND ITEM_PENGHASILAN = 'Tarif'"
                            " ORDER BY rowid DESC LIMIT 1), '0.00')")
                 .arg(QLatin1String(c.cell)),
             {QString::fromLatin1(c.form)});
}

void SchemaPph15::listIndex(QSqlDatabase db)
{
    // SQLite uses a partial index only if the query's own condition implies the index's, so list
    // queries must carry the same side condition. An existing index of that name is kept, even if
    // the definition here changes.
    for (const char *table : {"F113313", "F113314"})
        for (int side : {0, 1})
            exec(db,
                 QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_%1_SIDE%2\" ON \"%1\" (NPWP, KD_FORM, JENIS_DOKUMEN,"
                                " MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, JENIS_BUKTI, JmlBruto,"
                                " PPhDiptg) WHERE %3")
                     .arg(QLatin1String(table))
                     .arg(side)
                     .arg(Pph15Certificate::sideCondition(QLatin1String(table), side)));
}
