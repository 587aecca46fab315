#pragma once
#include <QSqlDatabase>

// The Pasal 4 ayat (2) return's own cells and the running totals it reads.
namespace SchemaReturn4 {
void migrate(QSqlDatabase db);
} // namespace SchemaReturn4
