#pragma once
#include <QSqlDatabase>

// The Pasal 4 ayat (2) certificates' tables, from their field tables.
namespace SchemaPph4 {
void migrate(QSqlDatabase db);
} // namespace SchemaPph4
