#include "library/core/Schema.h"

#include "library/core/LibraryError.h"

#include <QSqlError>
#include <QSqlQuery>

void Schema::exec(QSqlDatabase db, const QString &sql, const QVariantList &params)
{
    QSqlQuery q(db);
    if (q.prepare(sql)) {
        for (const QVariant &p : params)
            q.addBindValue(p);
        if (q.exec())
            return;
    }
    throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
}
