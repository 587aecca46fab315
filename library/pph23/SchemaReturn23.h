#pragma once
#include <QSqlDatabase>

// The cells of the Pasal 23/26 return and the running totals of its certificates.
namespace SchemaReturn23 {
void migrate(QSqlDatabase db);
}
