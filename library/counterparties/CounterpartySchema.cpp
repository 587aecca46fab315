/*
 * Creates the counterparty and reference tables with their indexes, stopping with an SQL error at
 * the first statement that fails.
 */
#include "library/counterparties/CounterpartySchema.h"

#include "library/core/DuplicateRowError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

QString CounterpartySchema::nilCondition()
{
    // GLOB matches the whole text, so the value must be fifteen digits starting with nine zeros.
    // "000000000123000" is nil, "000000000000123" is not because digits 10 to 12 are zeros, and
    // fifteen zeros are nil again.
    return QStringLiteral("(NPWP_PARTNER GLOB '000000000[0-9][0-9][0-9][0-9][0-9][0-9]'"
                          " AND (substr(NPWP_PARTNER, 10, 3) <> '000' OR NPWP_PARTNER = '000000000000000'))");
}

void CounterpartySchema::create(QSqlDatabase db)
{
    // Both partial indexes use this one condition, once negated, so a row falls under exactly one
    // of them. IFNULL is needed in the second because SQLite treats NULLs in a unique index as
    // different from each other.
    const QString nil = nilCondition();
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS PARTNER_INFO (NPWP_PARTNER TEXT NOT NULL, NAMA_WP_PARTNER TEXT,"
                       " KODE_FAKTUR_PARTNER TEXT, JENIS_WP_PARTNER INTEGER, ALAMAT_PARTNER TEXT,"
                       " KODE_POS_PARTNER TEXT, TELEPON_PARTNER TEXT, MEREK_USAHA_PARTNER TEXT)"),
        // A real NPWP is unique alone ...
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_PARTNER_INFO_NPWP ON PARTNER_INFO (NPWP_PARTNER)"
                       " WHERE NOT %1")
            .arg(nil),
        // ... a nil NPWP together with the name and the address.
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_PARTNER_INFO_NIHIL ON PARTNER_INFO (NPWP_PARTNER,"
                       " IFNULL(NAMA_WP_PARTNER, ''), IFNULL(ALAMAT_PARTNER, '')) WHERE %1")
            .arg(nil),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS IX_PARTNER_INFO_URUT ON PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_PARTNER_INFO_NAMA ON PARTNER_INFO (NAMA_WP_PARTNER)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS REF_BURSA (ID INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " BURSA TEXT NOT NULL COLLATE NOCASE UNIQUE)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS JENIS_KOMODITI (KODE_KOMODITI TEXT NOT NULL, NAMA_KOMODITI TEXT,"
                       " TARIF_NETTO TEXT, PASAL INTEGER NOT NULL, PRIMARY KEY (PASAL, KODE_KOMODITI))"),
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_JENIS_KOMODITI_MIGAS ON JENIS_KOMODITI"
                       " (NAMA_KOMODITI COLLATE NOCASE) WHERE PASAL = 22"),
    };
    // Tables have to precede their indexes. With IF NOT EXISTS, an edited definition has no effect
    // on a database that already holds that table or index.
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            throwSqlError(q);
    }
}
