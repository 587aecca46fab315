#pragma once
#include <QSqlDatabase>

// The Pasal 4 ayat (2) certificates' tables, from their field tables.
namespace SchemaPph4 {
void migrate(QSqlDatabase db);
// The indexes by which the certificate list reads the order and the kind of
// the rent and construction certificates without reading their rows.
void listIndex(QSqlDatabase db);
} // namespace SchemaPph4
