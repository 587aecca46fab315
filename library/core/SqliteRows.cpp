/*
 * Runs one query and hands out its current row column by column. The constructor picks a prepared
 * statement stepped directly in SQLite or, when SqliteEngine::handle gives no handle, a QSqlQuery
 * kept in m_fallback, and the readers branch on that pointer. next() must have returned true
 * before a column is read. integer() and amount() report a value of the wrong kind through
 * damaged(), which throws StoredValue::Damaged, and byRowid() runs its own reader over a list of
 * rowids.
 */
#include "library/core/SqliteRows.h"

#include "library/core/BoundQuery.h"
#include "library/core/EngineFailure.h"
#include "library/core/SqliteEngine.h"
#include "library/core/StoredValue.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <limits>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>

struct SqliteRows::Fallback
{
    QSqlQuery query;
    // Owns the bytes that the views from utf8() and cell() point to, since the QString they are
    // made from is a temporary; the next such call overwrites them.
    mutable QByteArray buffer;
};

namespace {
// The code is read from the connection, so call this straight after the failing call, before
// another one on the same connection replaces it.
[[noreturn]] void fail(sqlite3 *db)
{
    throwSqliteError(db, sqlite3_extended_errcode(db));
}
} // namespace

SqliteRows::SqliteRows(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    sqlite3 *h = SqliteEngine::handle(db);
    if (!h) {
        // Held by a unique_ptr until the query has run: the destructor does not run for a
        // constructor that throws, so a raw m_fallback would leak.
        std::unique_ptr<Fallback> fallback(new Fallback{QSqlQuery(db), {}});
        // Has to be set before the query is executed to take effect.
        fallback->query.setForwardOnly(true);
        BoundQuery::run(fallback->query, sql, params);
        m_fallback = fallback.release();
        return;
    }
    const QByteArray u = sql.toUtf8();
    // A failed prepare leaves m_stmt null, so there is nothing to finalize before throwing.
    if (sqlite3_prepare_v2(h, u.constData(), int(u.size()), &m_stmt, nullptr) != SQLITE_OK)
        fail(h);
    try {
        // SQLite numbers its parameters from 1, so params.at(0) goes to parameter 1.
        for (int i = 0; i < params.size(); ++i)
            if (SqliteEngine::bind(m_stmt, i + 1, params.at(i)) != SQLITE_OK)
                fail(h);
    } catch (...) {
        // The destructor will not run after a throw from here, so the statement is released by
        // hand; fail() has already read the error code by then.
        sqlite3_finalize(m_stmt);
        throw;
    }
}

SqliteRows::~SqliteRows()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    delete m_fallback;
}

bool SqliteRows::next()
{
    if (m_fallback)
        return BoundQuery::next(m_fallback->query);
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // Anything but a row or the end is an error, so a read cut short by one is not mistaken for a
    // complete result.
    if (rc != SQLITE_DONE)
        fail(sqlite3_db_handle(m_stmt));
    return false;
}

QString SqliteRows::text(int column) const
{
    if (m_fallback)
        return m_fallback->query.value(column).toString();
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    // The byte count is asked for after the text, because the conversion to UTF-8 can change it.
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, column)) : QString();
}

qint64 SqliteRows::integer(int column) const
{
    using StoredValue::Fault;
    if (m_fallback) {
        const QVariant v = m_fallback->query.value(column);
        const Fault f =
            StoredValue::faultOf(v, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), true);
        // TooLarge is let through because faultOf holds values to fifteen digits whatever range it
        // is given, while this reader also takes longer integers, such as a sixteen-digit rowid.
        if (f != Fault::None && f != Fault::TooLarge)
            damaged(column, int(f));
        return v.toLongLong();
    }
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_stmt, column);
    case SQLITE_NULL:
        return 0;
    case SQLITE_FLOAT:
        // damaged() does not return, so these cases need no break.
        damaged(column, int(Fault::Real));
    case SQLITE_BLOB:
        damaged(column, int(Fault::Blob));
    default:
        damaged(column, int(Fault::Text));
    }
}

qint64 SqliteRows::amount(int column) const
{
    using StoredValue::Fault;
    if (m_fallback) {
        const QVariant v = m_fallback->query.value(column);
        const Fault f = StoredValue::faultOf(v, -StoredValue::MaxAmount, StoredValue::MaxAmount);
        if (f != Fault::None)
            damaged(column, int(f));
        return v.toLongLong();
    }
    // Checked before integer(), which would turn the Null into an ordinary 0.
    if (sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
        damaged(column, int(Fault::Null));
    const qint64 v = integer(column);
    if (!StoredValue::fits(v))
        damaged(column, int(Fault::TooLarge));
    return v;
}

void SqliteRows::damaged(int column, int fault) const
{
    QString table, name;
    if (m_fallback) {
        name = m_fallback->query.record().fieldName(column);
    } else {
        // Both names are null for a column that is an expression, such as a sum; the table is then
        // left empty and the name the result set gives the column is used.
        const char *t = sqlite3_column_table_name(m_stmt, column);
        const char *c = sqlite3_column_origin_name(m_stmt, column);
        table = t ? QString::fromUtf8(t) : QString();
        name = QString::fromUtf8(c ? c : sqlite3_column_name(m_stmt, column));
    }
    // The row is not known here; -1 makes placeText leave it out.
    throw StoredValue::Damaged(table, name, -1, StoredValue::Fault(fault));
}

QByteArrayView SqliteRows::utf8(int column) const
{
    if (m_fallback) {
        m_fallback->buffer = m_fallback->query.value(column).toString().toUtf8();
        return m_fallback->buffer;
    }
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return p ? QByteArrayView(p, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

bool SqliteRows::isNull(int column) const
{
    if (m_fallback)
        return m_fallback->query.value(column).isNull();
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool SqliteRows::isInteger(int column) const
{
    if (m_fallback) {
        const int t = m_fallback->query.value(column).typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong;
    }
    return sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER;
}

// The type is read before any text is asked for, because SQLite does not define the type of a
// column once its value has been converted.
SqliteRows::Cell SqliteRows::cell(int column, bool asText) const
{
    Cell c;
    if (m_fallback) {
        const QVariant v = m_fallback->query.value(column);
        if (v.isNull())
            return c;
        const int t = v.typeId();
        c.stored = t == QMetaType::Int || t == QMetaType::LongLong ? Stored::Integer : Stored::Other;
        if (asText) {
            m_fallback->buffer = v.toString().toUtf8();
            c.text = m_fallback->buffer;
        } else if (c.stored == Stored::Integer) {
            c.whole = v.toLongLong();
        }
        return c;
    }
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return c;
    case SQLITE_INTEGER:
        c.stored = Stored::Integer;
        if (!asText) {
            c.whole = sqlite3_column_int64(m_stmt, column);
            return c;
        }
        // An integer wanted as text goes on to the shared conversion below, and `whole` stays 0.
        break;
    default:
        c.stored = Stored::Other;
        if (!asText)
            return c;
    }
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    c.text = QByteArrayView(p, p ? sqlite3_column_bytes(m_stmt, column) : 0);
    return c;
}

void SqliteRows::byRowid(const QSqlDatabase &db, const QString &select, const QVariantList &params,
                         const std::vector<qint64> &rowids, int rowidColumn,
                         const std::function<void(size_t, const SqliteRows &)> &found)
{
    if (rowids.empty())
        return;
    std::unordered_map<qint64, size_t> at;
    at.reserve(rowids.size());
    QStringList ids;
    for (size_t i = 0; i < rowids.size(); ++i) {
        // emplace keeps the first place of a repeated rowid: for 7, 9, 7 the row of rowid 7 is
        // reported once, with i = 0.
        at.emplace(rowids[i], i);
        ids << QString::number(rowids[i]); // our own integers
    }
    SqliteRows q(db, select + QStringLiteral(" AND rowid IN (%1)").arg(ids.join(QLatin1Char(','))), params);
    // Rows arrive in the order the query yields them, not that of `rowids`, hence the lookup.
    // `found` gets the live reader, so whatever it wants to keep it must copy before returning.
    while (q.next()) {
        const auto it = at.find(q.integer(rowidColumn));
        if (it != at.end())
            found(it->second, q);
    }
}
