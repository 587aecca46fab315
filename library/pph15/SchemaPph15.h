#pragma once
#include <QSqlDatabase>

// The Pasal 15 documents: the three certificate tables, the Pasal 24 rows,
// the cells of the return, their running totals and the era's tariffs.
namespace SchemaPph15 {
void migrate(QSqlDatabase db);
// The list reads the two tables with kinds once for each of its sides: an
// index per table and side, holding only that side's rows with what the read
// needs (kind, gross and tax in number order), spares it the other side's
// rows and the table's own.
void listIndex(QSqlDatabase db);
} // namespace SchemaPph15
