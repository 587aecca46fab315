#include "library/pph23/SchemaPph23.h"

#include "library/pph23/cF113318.h"

#include "library/documents/CertificateTables.h"
#include "library/core/LibraryError.h"

#include <QSqlError>
#include <QSqlQuery>

void SchemaPph23::migrate(QSqlDatabase db)
{
    QList<const CertificateForm *> forms = CertificateTables::family(23);
    forms << &cF113318::Form();
    for (const CertificateForm *f : forms)
        for (const QString &sql : f->createSql()) {
            QSqlQuery q(db);
            if (!q.exec(sql))
                throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
        }
}

void SchemaPph23::numberIndex(QSqlDatabase db)
{
    for (const CertificateForm *f : CertificateTables::family(23)) {
        QSqlQuery q(db);
        const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS \"IX_%1_NOBUKTI_SUFFIX\" ON \"%1\""
                                           " (substr(NOBUKTI, 7), NOBUKTI)")
                                .arg(f->table);
        if (!q.exec(sql))
            throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
    }
}
