#include "library/pph4/SchemaPph4.h"

#include "library/documents/CertificateTables.h"
#include "library/core/LibraryError.h"

#include <QSqlError>
#include <QSqlQuery>

void SchemaPph4::migrate(QSqlDatabase db)
{
    for (const CertificateForm *f : CertificateTables::family(4))
        for (const QString &sql : f->createSql()) {
            QSqlQuery q(db);
            if (!q.exec(sql))
                throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
        }
}
