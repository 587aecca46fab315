#pragma once
#include <QSqlDatabase>
#include <QString>

// Whether a database holds what the program's steps recorded in it made.
namespace SchemaCheck {
// Why db is no database of this program as far as its tables go: the first
// step missing from its SCHEMA_VERSION ("langkah skema 1 tidak tercatat"), or
// the first table or column that a step recorded there makes and db lacks
// ("tabel X tidak ada", "kolom X.Y tidak ada"); empty when nothing is missing.
// Tables and columns of db's own beside them count for nothing. Reads db only.
QString missing(QSqlDatabase db);
} // namespace SchemaCheck
