/*
 * Reaches the sqlite3 handle beneath a Qt connection and works on it directly. harden() gets the
 * handle through handle() and needs an open connection; bind() fills one place of a statement the
 * caller has prepared.
 */
#include "library/core/SqliteEngine.h"

#include <QSqlDriver>
#include <sqlite3.h>

sqlite3 *SqliteEngine::handle(const QSqlDatabase &db)
{
    if (db.driverName() != QLatin1String("QSQLITE"))
        return nullptr;
    return handle(db.driver());
}

sqlite3 *SqliteEngine::handle(const QSqlDriver *driver)
{
    if (!driver)
        return nullptr;
    const QVariant h = driver->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The QVariant holds the pointer itself, so data() is the address of that pointer and is read
    // through once.
    return *static_cast<sqlite3 *const *>(h.data());
}

bool SqliteEngine::harden(const QSqlDatabase &db)
{
    sqlite3 *engine = handle(db);
    if (!engine)
        return false;
    // Each variable starts at the opposite of the value wanted and receives the setting in force
    // after the call, so a call that reports success without changing anything still gives false.
    int trusted = 1, defensive = 0, extensions = 1;
    return sqlite3_db_config(engine, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted) == SQLITE_OK && trusted == 0 &&
           sqlite3_db_config(engine, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) == SQLITE_OK && defensive == 1 &&
           sqlite3_db_config(engine, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &extensions) == SQLITE_OK &&
           extensions == 0;
}

int SqliteEngine::bind(sqlite3_stmt *stmt, int i, const QVariant &value)
{
    switch (value.typeId()) {
    // The whole numbers a row mostly holds, read where they stand.
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, i, *static_cast<const qlonglong *>(value.constData()));
    case QMetaType::Int:
        return sqlite3_bind_int64(stmt, i, *static_cast<const int *>(value.constData()));
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, i, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, i, value.toDouble());
    default:
        if (value.isNull())
            return sqlite3_bind_null(stmt, i);
        const QByteArray u = value.toString().toUtf8();
        // The UTF-8 bytes end with this function, so SQLITE_TRANSIENT has the engine take its own
        // copy.
        return sqlite3_bind_text(stmt, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
}
