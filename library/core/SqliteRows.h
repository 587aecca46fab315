#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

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
    // A whole number the column holds as an integer; Null reads 0. A text, a
    // real or a blob there is no value the program writes: it throws
    // StoredValue::Damaged naming the table and column.
    qint64 integer(int column) const;
    // An amount: an integer within fifteen digits; anything else, Null too,
    // throws StoredValue::Damaged.
    qint64 amount(int column) const;
    // The column's value as UTF-8 text, valid until the next step; empty for Null.
    QByteArrayView utf8(int column) const;
    bool isNull(int column) const;
    bool isInteger(int column) const; // stored as a whole number
    // A cell as the row holds it, asked of the engine once: Null, an
    // integer (`whole`) or anything else; with `asText`, its UTF-8 text
    // (valid until the next step) for any but Null, else `whole` only.
    enum class Stored { Null, Integer, Other };
    struct Cell
    {
        Stored stored = Stored::Null;
        qint64 whole = 0;
        QByteArrayView text;
    };
    Cell cell(int column, bool asText) const;

    // The rows of `rowids` (of one table): `select` ends in its WHERE terms,
    // which "AND rowid IN (…)" narrows, and gives the rowid as column
    // `rowidColumn`; found(i, row) is called for each row read, i the place of
    // its rowid in `rowids`. A rowid the terms no longer pass is left out.
    // Rowids are the SQLite engine's: on an SQLite connection only.
    static void byRowid(const QSqlDatabase &db, const QString &select, const QVariantList &params,
                        const std::vector<qint64> &rowids, int rowidColumn,
                        const std::function<void(size_t, const SqliteRows &)> &found);

private:
    [[noreturn]] void damaged(int column, int fault) const;
    struct Fallback;
    sqlite3_stmt *m_stmt = nullptr;
    Fallback *m_fallback = nullptr;
};
