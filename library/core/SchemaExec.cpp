#include "library/core/Schema.h"

#include "library/core/EngineFailure.h"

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
    throwSqlError(q);
}
