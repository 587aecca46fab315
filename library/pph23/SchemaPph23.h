#pragma once
#include <QSqlDatabase>

// The Pasal 23/26 certificates and the bond-interest attachment. Runs inside
// the migration's transaction.
namespace SchemaPph23 {
void migrate(QSqlDatabase db);
}
