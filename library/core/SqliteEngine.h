#pragma once
#include <QSqlDatabase>
#include <QVariant>

class QSqlDriver;

struct sqlite3;
struct sqlite3_stmt;

// The SQLite engine under a connection, for the readers and writers that work
// on it straight instead of through QSqlQuery.
namespace SqliteEngine {
// The engine's handle of an SQLite connection: the Qt driver of this platform
// runs on the system SQLite library, the one this program links, so the handle
// is usable here. nullptr for a connection of any other driver.
sqlite3 *handle(const QSqlDatabase &db);
sqlite3 *handle(const QSqlDriver *driver);
// Makes the engine distrust what a database file holds, on every connection
// the program opens: no function with side effects and no virtual table run
// from a file's triggers, views, defaults, checks, generated columns or
// indexes (trusted_schema off), none of the statements that can damage a
// file on purpose (the defensive mode), no extension loaded. False when the
// engine refused one of them; the connection is then not to be used.
bool harden(const QSqlDatabase &db);
// Binds `value` at place `i` (the first is 1): whole numbers and truth values
// as integers, floats as reals, Null as Null, anything else as its UTF-8 text,
// copied. Gives the engine's result code.
int bind(sqlite3_stmt *stmt, int i, const QVariant &value);
} // namespace SqliteEngine
