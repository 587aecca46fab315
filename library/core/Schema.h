#pragma once
#include <QSqlDatabase>
#include <QVariantList>

#include <functional>

// The database schema: created and migrated step by step, each step in one
// transaction, with the version reached kept in SCHEMA_VERSION.
namespace Schema {
int currentVersion(QSqlDatabase db); // 0 for a database never upkept
int latestVersion();
void upkeep(QSqlDatabase db);
// The statement of SCHEMA_VERSION, the table the upkeep records its steps in.
QString versionTable();
// Runs every step of the program in order on db, a new empty database, and
// calls after with each step's number once it ran (nothing is recorded).
void buildSteps(QSqlDatabase db, const std::function<void(int step)> &after);
// True when the file at path is a database of this program (schema version and
// PROFILE table present, every table and column that the steps it records
// make, and nothing that is not the program's own: SchemaCheck). Opens it
// read-only on a connection of its own. A file the engine cannot read for
// another reason than damage (another program's lock, a change left
// unfinished, a write-ahead log on a medium that cannot be written) throws
// LibraryError (Unreadable) saying so, the file named.
inline constexpr int Unreadable = 4221;
bool isProgramDatabase(const QString &path, QString *why = nullptr);
// One statement of a step, its values bound in order. A statement the
// database refuses throws LibraryError: the database's reason and the
// statement's first 80 characters.
void exec(QSqlDatabase db, const QString &sql, const QVariantList &params = {});
// Whether the database has a table of that name (in any letter case).
bool hasTable(QSqlDatabase db, const QString &table);
} // namespace Schema
