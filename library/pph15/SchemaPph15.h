#pragma once
#include <QSqlDatabase>

// The Pasal 15 documents: the three certificate tables, the Pasal 24 rows,
// the cells of the return, their running totals and the era's tariffs.
namespace SchemaPph15 {
void migrate(QSqlDatabase db);
} // namespace SchemaPph15
