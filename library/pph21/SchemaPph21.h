#pragma once
#include <QSqlDatabase>

// Schema step 5: the tariff tables, the PTKP and minimum-wage periods and the
// Pasal 21/26 certificate tables, with the rows a new database starts with.
namespace SchemaPph21 {
void migrate(QSqlDatabase db);
} // namespace SchemaPph21
