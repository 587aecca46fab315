#include "library/core/BoundQuery.h"

#include "library/core/DuplicateRowError.h"

#include <QSqlError>

void BoundQuery::run(QSqlQuery &query, const QString &sql, const QVariantList &params)
{
    if (!query.prepare(sql))
        throwSqlError(query.lastError());
    run(query, params);
}

void BoundQuery::run(QSqlQuery &query, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        query.bindValue(i, params.at(i));
    if (!query.exec())
        throwSqlError(query.lastError());
}
