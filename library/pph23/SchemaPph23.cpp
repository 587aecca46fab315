#include "library/pph23/SchemaPph23.h"

#include "library/pph23/cF113318.h"

#include "library/documents/CertificateTables.h"
#include "library/core/Schema.h"

void SchemaPph23::migrate(QSqlDatabase db)
{
    QList<const CertificateForm *> forms = CertificateTables::family(23);
    forms << &cF113318::Form();
    for (const CertificateForm *f : forms)
        for (const QString &sql : f->createSql())
            Schema::exec(db, sql);
}

void SchemaPph23::numberIndex(QSqlDatabase db)
{
    for (const CertificateForm *f : CertificateTables::family(23))
        Schema::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_%1_NOBUKTI_SUFFIX\" ON \"%1\""
                                        " (substr(NOBUKTI, 7), NOBUKTI)")
                             .arg(f->table));
}
