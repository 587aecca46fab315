#pragma once
#include <QSqlDatabase>

// Schema step of the Pasal 22 family: the three certificate tables, the
// return's own cells, and the running totals the return reads.
namespace SchemaPph22 {
void migrate(QSqlDatabase db);
}
