#pragma once
#include <QSqlDatabase>

// The Pasal 23/26 certificates and the bond-interest attachment. Runs inside
// the migration's transaction.
namespace SchemaPph23 {
void migrate(QSqlDatabase db);
// The index by which the highest running number of the numbering's suffix is
// read without a scan of every stored number.
void numberIndex(QSqlDatabase db);
} // namespace SchemaPph23
