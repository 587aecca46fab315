#pragma once
#include <QSqlDatabase>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

struct sqlite3_stmt;

// A forward-only reader for long result sets on the shared SQLite connection,
// straight on the engine: a list of tens of thousands of rows is read without a
// QVariant per cell. Parameters are bound, never spliced into the statement.
// Where the connection is not an SQLite one it reads through QSqlQuery instead.
class SqliteRows
{
public:
    SqliteRows(const QSqlDatabase &db, const QString &sql, const QVariantList &params);
    ~SqliteRows();
    SqliteRows(const SqliteRows &) = delete;
    SqliteRows &operator=(const SqliteRows &) = delete;

    bool next();
    QString text(int column) const;
    qint64 integer(int column) const;
    // The column's value as UTF-8 text, valid until the next step; empty for Null.
    QByteArrayView utf8(int column) const;
    bool isNull(int column) const;
    bool isInteger(int column) const; // stored as a whole number

private:
    struct Fallback;
    sqlite3_stmt *m_stmt = nullptr;
    Fallback *m_fallback = nullptr;
};
