/*
 * Creates the family 4 certificate tables and, as a step of its own, one index on each of two of
 * them. The index statement can be repeated, but both tables must exist first.
 */
#include "library/pph4/SchemaPph4.h"

#include "library/core/Schema.h"
#include "library/documents/CertificateTables.h"

void SchemaPph4::migrate(QSqlDatabase db)
{
    CertificateTables::createFamilyTables(db, 4);
}

void SchemaPph4::listIndex(QSqlDatabase db)
{
    // The key's columns as they lead the primary key, then the kind.
    for (const char *table : {"F113312", "F113316"})
        Schema::exec(db,
                     QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_%1_LIST\" ON \"%1\" (NPWP, KD_FORM, JENIS_DOKUMEN,"
                                    " MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, JenisBukti)")
                         .arg(QLatin1String(table)));
}
