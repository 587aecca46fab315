/*
 * Runs prepared statements with positional values and turns each failure reported by prepare, exec
 * or next into an exception.
 */
#include "library/core/BoundQuery.h"

#include "library/core/EngineFailure.h"

#include <QSqlError>

void BoundQuery::run(QSqlQuery &query, const QString &sql, const QVariantList &params)
{
    if (!query.prepare(sql))
        throwSqlError(query);
    run(query, params);
}

bool BoundQuery::next(QSqlQuery &query)
{
    if (query.next())
        return true;
    // QSqlQuery::next returns false both at the end and on failure; only lastError tells them
    // apart.
    if (query.lastError().isValid())
        throwSqlError(query);
    return false;
}

void BoundQuery::run(QSqlQuery &query, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        query.bindValue(i, params.at(i));
    if (!query.exec())
        throwSqlError(query);
}
