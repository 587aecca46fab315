#include "library/core/DraftRows.h"

#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {
struct Draft
{
    QString file; // the database the draft belongs to
    QString table;
    QVariantList key;
    DraftRows::Columns row; // every column of the table, in its order
};

QHash<QString, Draft> &drafts()
{
    static QHash<QString, Draft> all;
    return all;
}

// The database file of the connection in use (or of the entry, before one is open).
QString currentFile()
{
    return DataSource::isOpen() ? DataSource::connection().databaseName() : DataSource::databaseFile();
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString idOf(const QString &file, const QString &table, const QVariantList &key)
{
    QStringList parts = {file, table.toUpper()};
    for (const QVariant &v : key)
        parts << (v.isNull() ? QStringLiteral("\x01") : v.toString());
    return parts.join(QChar(0x1f));
}

bool startsWith(const QVariantList &key, const QVariantList &prefix)
{
    if (prefix.size() > key.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (key.at(i).toString() != prefix.at(i).toString() || key.at(i).isNull() != prefix.at(i).isNull())
            return false;
    return true;
}

// The value a column's declared default gives a new row. The program's tables
// declare plain values only (a number, a quoted text, NULL); anything else is
// not worked out here and starts empty.
QVariant defaultOf(const QVariant &declared)
{
    if (declared.isNull())
        return QVariant();
    const QString d = declared.toString().trimmed();
    if (d.size() >= 2 && d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\'')))
        return d.mid(1, d.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    if (whole.match(d).hasMatch())
        return d.toLongLong();
    static const QRegularExpression real(QStringLiteral("^[+-]?[0-9]+\\.[0-9]+$"));
    if (real.match(d).hasMatch())
        return d.toDouble();
    return QVariant();
}
} // namespace

void DraftRows::start(const QString &table, const QVariantList &key, const Columns &columns)
{
    cDataGateway gw;
    Recordset info =
        gw.OpenRecordset(QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?) ORDER BY cid"), {table});
    if (info.isEmpty())
        throw LibraryError(QStringLiteral("Tabel %1 Tidak Ditemukan Dalam Database").arg(table));
    Draft d{currentFile(), table, key, {}};
    for (info.MoveFirst(); !info.IsEOF(); info.MoveNext())
        d.row.append({info.text(QStringLiteral("name")), defaultOf(info.value(QStringLiteral("dflt_value")))});
    for (const std::pair<QString, QVariant> &given : columns) {
        const QString &name = given.first;
        auto at = std::find_if(d.row.begin(), d.row.end(), [&name](const std::pair<QString, QVariant> &c) {
            return c.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (at == d.row.end())
            throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada tabel %2").arg(name, table));
        at->second = given.second;
    }
    drafts().insert(idOf(d.file, table, key), std::move(d));
}

bool DraftRows::holds(const QString &table, const QVariantList &key)
{
    return drafts().contains(idOf(currentFile(), table, key));
}

Recordset DraftRows::open(const QString &table, const QVariantList &key, const QString &select, const QString &notFound)
{
    const auto it = drafts().constFind(idOf(currentFile(), table, key));
    if (it == drafts().cend())
        throw LibraryError(notFound);
    // The row stands as a table of one row under the table's column names, so
    // that `select` reads it as it reads the stored rows.
    QStringList columns;
    QVariantList values;
    for (const auto &[name, value] : it->row) {
        columns << QStringLiteral("? AS ") + quoted(name);
        values << value;
    }
    cDataGateway gw;
    return gw.OpenRecordset(
        QStringLiteral("SELECT %1 FROM (SELECT %2)").arg(select, columns.join(QStringLiteral(", "))), values);
}

namespace {
// Drafts dropped within a transaction come back should it be rolled back (a
// save that stored the draft and was then undone with its caller's work),
// but for a key under which the run has started another draft since.
void keepForRollback(QHash<QString, Draft> dropped)
{
    if (dropped.isEmpty() || TransactionGuard::depth() == 0)
        return;
    TransactionGuard::onRollback([dropped = std::move(dropped)] {
        for (auto it = dropped.cbegin(); it != dropped.cend(); ++it)
            if (!drafts().contains(it.key()))
                drafts().insert(it.key(), it.value());
    });
}
} // namespace

void DraftRows::drop(const QString &table, const QVariantList &key)
{
    const QString id = idOf(currentFile(), table, key);
    const auto it = drafts().find(id);
    if (it == drafts().end())
        return;
    QHash<QString, Draft> dropped;
    dropped.insert(id, it.value());
    drafts().erase(it);
    keepForRollback(std::move(dropped));
}

void DraftRows::dropEvery(const QString &table, const QVariantList &prefix)
{
    const QString file = currentFile();
    QHash<QString, Draft> dropped;
    for (auto it = drafts().begin(); it != drafts().end();) {
        if (it->file == file && it->table.compare(table, Qt::CaseInsensitive) == 0 && startsWith(it->key, prefix)) {
            dropped.insert(it.key(), it.value());
            it = drafts().erase(it);
        } else {
            ++it;
        }
    }
    keepForRollback(std::move(dropped));
}
