#include "library/pph23/SchemaPph23.h"

#include "library/core/Schema.h"
#include "library/documents/CertificateTables.h"

void SchemaPph23::migrate(QSqlDatabase db)
{
    CertificateTables::createFamilyTables(db, 23);
}

void SchemaPph23::numberIndex(QSqlDatabase db)
{
    // A form whose table comes with a later step of its own is not there yet.
    for (const CertificateForm *f : CertificateTables::family(23))
        if (Schema::hasTable(db, f->table))
            Schema::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_%1_NOBUKTI_SUFFIX\" ON \"%1\""
                                            " (substr(NOBUKTI, 7), NOBUKTI)")
                                 .arg(f->table));
}
