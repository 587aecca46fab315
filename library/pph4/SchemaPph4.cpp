#include "library/pph4/SchemaPph4.h"

#include "library/documents/CertificateTables.h"
#include "library/core/Schema.h"

void SchemaPph4::migrate(QSqlDatabase db)
{
    for (const CertificateForm *f : CertificateTables::family(4))
        for (const QString &sql : f->createSql())
            Schema::exec(db, sql);
}
