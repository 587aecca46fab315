#pragma once
#include <QSqlDatabase>

// The database schema: created and migrated step by step, each step in one
// transaction, with the version reached kept in SCHEMA_VERSION.
namespace Schema {
int currentVersion(QSqlDatabase db); // 0 for a database never upkept
int latestVersion();
void upkeep(QSqlDatabase db);
// True when the file at path is a database of this program (schema version and
// PROFILE table present). Opens it read-only on a connection of its own.
bool isProgramDatabase(const QString &path, QString *why = nullptr);
} // namespace Schema
