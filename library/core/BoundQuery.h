#pragma once
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A statement run through QSqlQuery with its values bound by place, never
// spliced into its text. A statement the database refuses throws as
// throwSqlError does (BusyError, DuplicateRowError, DatabaseError).
namespace BoundQuery {
// Prepares `sql` on `query` and runs it with `params`.
void run(QSqlQuery &query, const QString &sql, const QVariantList &params);
// Runs the statement `query` holds prepared with `params`.
void run(QSqlQuery &query, const QVariantList &params);
// Steps `query` on to its next row: false after the last one. A row the engine
// cannot read (a damaged page, a full disk for its sort) throws as run does,
// never passes for the end of the rows.
bool next(QSqlQuery &query);
} // namespace BoundQuery
