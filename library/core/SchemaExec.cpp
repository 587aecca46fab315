/*
 * Runs one statement with its values bound in order, or looks a table up by name in any letter
 * case; a statement the engine refuses ends in throwSqlError with the failed query.
 */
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

bool Schema::hasTable(QSqlDatabase db, const QString &table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    if (!q.exec())
        throwSqlError(q);
    return q.next();
}
