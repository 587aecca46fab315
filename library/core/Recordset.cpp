/*
 * Holds a query's rows in memory, lets a caller walk and change them, and writes the changes back
 * in one batch. Opening tries to add the table's rowid to the statement; only a set read that way
 * can be written. Edits touch just the row in memory and its marks: a new row goes to the end, a
 * deleted one stays in its place and the moves pass over it. UpdateBatch turns the marks into
 * statements within one transaction, then drops the deleted rows and clears the marks.
 */
#include "library/core/Recordset.h"

#include "library/core/BoundQuery.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/LibraryError.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace {
// The rowid travels under a name of its own, so that fetch can tell it from the caller's columns
// and keep it out of them.
const QString RowIdColumn = QStringLiteral("__zz_rowid");

// dirty runs parallel to values, one mark a column. A row both added and deleted was never stored,
// so it needs no statement at all.
struct Row
{
    QVector<QVariant> values;
    QVector<bool> dirty;
    qint64 rowid = -1;
    bool added = false;
    bool deleted = false;
};

// A single-table SELECT without grouping can be written back: it is run with the
// table's rowid so that every changed row is found again.
bool singleTable(const QString &sql, QString *table, QString *rewritten)
{
    // The groups are the column list, the table, an alias, and the rest from WHERE, ORDER or LIMIT
    // on. A comma or a join after the table does not fit the pattern, so such a statement is
    // read-only.
    static const QRegularExpression re(
        QStringLiteral(
            R"(^\s*SELECT\s+(?!DISTINCT\b)(.+?)\s+FROM\s+("?[A-Za-z_][A-Za-z0-9_$]*"?)(\s+(?:AS\s+)?(?!WHERE\b|ORDER\b|LIMIT\b)[A-Za-z_]\w*)?(\s+(?:WHERE|ORDER|LIMIT)\b.*)?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return false;
    const QString rest = m.captured(4);
    static const QRegularExpression group(QStringLiteral(R"(\b(GROUP\s+BY|JOIN|UNION|HAVING)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // A bracket in the column list may be a call such as COUNT(*), which folds many rows into one
    // that no rowid stands for.
    if (group.match(rest).hasMatch() || m.captured(1).contains(QLatin1Char('(')))
        return false;
    QString t = m.captured(2);
    t.remove(QLatin1Char('"'));
    *table = t;
    // With an alias the rowid is asked for through it: "SELECT A FROM T x WHERE A=1" becomes
    // "SELECT x.rowid AS __zz_rowid, A FROM T x WHERE A=1". The last word is taken, so "AS x"
    // gives x too.
    const QString alias = m.captured(3).trimmed();
    const QString prefix = alias.isEmpty() ? QString() : alias.section(QLatin1Char(' '), -1) + QLatin1Char('.');
    *rewritten = QStringLiteral("SELECT %1rowid AS %2, %3 FROM %4%5%6")
                     .arg(prefix, RowIdColumn, m.captured(1), m.captured(2), m.captured(3), rest);
    return true;
}

QString quoted(const QString &name)
{
    // An inner quote is doubled so that the name stays one identifier: a"b becomes "a""b".
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}
} // namespace

struct Recordset::Data
{
    QSqlDatabase db;
    QString sql;
    // What fetch runs, and runs again on Requery: the rowid form, or sql itself for a read-only
    // set.
    QString fetchSql;
    QVariantList params;
    QString table;
    QStringList columns;
    QHash<QString, int> index; // upper-cased name → column
    QHash<QString, int> exact; // the name as the statement gives it → column
    std::vector<Row> rows;
    int live = 0; // the rows not deleted, kept by every change of the rows
    // A place in rows, deleted ones counted: -1 stands before the first row, rows.size() past the
    // last.
    int pos = -1;
    bool updatable = false;
};

Recordset::Recordset() : d(std::make_shared<Data>()) {}

Recordset Recordset::open(QSqlDatabase db, const QString &sql, const QVariantList &params)
{
    Recordset rs;
    rs.d->db = db;
    rs.d->sql = sql;
    rs.d->params = params;
    QString table, rewritten;
    if (singleTable(sql, &table, &rewritten)) {
        rs.d->table = table;
        rs.d->fetchSql = rewritten;
        rs.d->updatable = true;
    } else {
        rs.d->fetchSql = sql;
    }
    rs.fetch();
    return rs;
}

void Recordset::fetch()
{
    QSqlQuery q(d->db);
    q.setForwardOnly(true);
    if (!q.prepare(d->fetchSql)) {
        // A statement the rowid form does not suit is read as it is, read-only.
        if (d->updatable) {
            // A WITHOUT ROWID table, for one, ends here. updatable must be off before the columns
            // are read, as no rowid column is to be looked for then.
            d->updatable = false;
            d->fetchSql = d->sql;
            q = QSqlQuery(d->db);
            q.setForwardOnly(true);
        }
        if (!q.prepare(d->fetchSql))
            throwSqlError(q);
    }
    BoundQuery::run(q, d->params);

    const QSqlRecord rec = q.record();
    int rowidAt = -1;
    // Nothing held is cleared until the statement has run, so a run that throws leaves the old
    // rows in place.
    d->columns.clear();
    d->index.clear();
    d->exact.clear();
    QVector<int> map;
    for (int i = 0; i < rec.count(); ++i) {
        if (d->updatable && rec.fieldName(i) == RowIdColumn && rowidAt < 0) {
            rowidAt = i;
            continue;
        }
        // map leads from the caller's column number to the result's: with the rowid at 0, column 0
        // is read from 1.
        map.push_back(i);
        const QString name = rec.fieldName(i);
        // Of columns whose names differ at most in letter case, the first answers to the name; a
        // later one is reached only by its number.
        if (!d->index.contains(name.toUpper())) {
            d->index.insert(name.toUpper(), int(d->columns.size()));
            d->exact.insert(name, int(d->columns.size()));
        }
        d->columns << name;
    }
    d->rows.clear();
    while (BoundQuery::next(q)) {
        Row r;
        r.values.resize(map.size());
        for (int c = 0; c < map.size(); ++c)
            r.values[c] = q.value(map[c]);
        r.dirty = QVector<bool>(map.size(), false);
        if (rowidAt >= 0)
            r.rowid = q.value(rowidAt).toLongLong();
        d->rows.push_back(std::move(r));
    }
    d->live = int(d->rows.size());
    d->pos = d->rows.empty() ? -1 : 0;
}

int Recordset::RecordCount() const
{
    return d->live;
}

// Without live rows both this and IsEOF are true, wherever pos stands, so a loop on either ends at
// once after the last row is deleted.
bool Recordset::IsBOF() const
{
    return d->live == 0 || d->pos < 0;
}

bool Recordset::IsEOF() const
{
    return d->live == 0 || d->pos >= int(d->rows.size());
}

void Recordset::MoveFirst()
{
    // When no live row is found, pos ends at rows.size(), past the end.
    d->pos = 0;
    while (d->pos < int(d->rows.size()) && d->rows[d->pos].deleted)
        ++d->pos;
}

void Recordset::MoveNext()
{
    // Stepping off the last row is allowed and makes IsEOF true; only a further step throws. From
    // a row just deleted the step leads to the next live one.
    if (d->pos >= int(d->rows.size()))
        throw LibraryError(QStringLiteral("Posisi data sudah di akhir"));
    ++d->pos;
    while (d->pos < int(d->rows.size()) && d->rows[d->pos].deleted)
        ++d->pos;
}

void Recordset::MovePrevious()
{
    if (d->pos < 0)
        throw LibraryError(QStringLiteral("Posisi data sudah di awal"));
    --d->pos;
    while (d->pos >= 0 && d->rows[d->pos].deleted)
        --d->pos;
}

void Recordset::MoveLast()
{
    d->pos = int(d->rows.size()) - 1;
    while (d->pos >= 0 && d->rows[d->pos].deleted)
        --d->pos;
}

int Recordset::AbsolutePosition() const
{
    if (d->pos < 0 || d->pos >= int(d->rows.size()) || d->rows[d->pos].deleted)
        return 0;
    // Counts live rows from 1: of rows A, B (deleted) and C, C is number 2 although its pos is
    // also 2, counted from 0.
    int n = 0;
    for (int i = 0; i <= d->pos; ++i)
        n += d->rows[i].deleted ? 0 : 1;
    return n;
}

void Recordset::setAbsolutePosition(int position)
{
    int n = 0;
    for (int i = 0; i < int(d->rows.size()); ++i) {
        if (d->rows[i].deleted)
            continue;
        // The inverse of AbsolutePosition. A position of zero, below it or above the count of live
        // rows matches nothing, so it throws and pos stays.
        if (++n == position) {
            d->pos = i;
            return;
        }
    }
    throw LibraryError(QStringLiteral("Posisi data %1 tidak ada").arg(position));
}

QStringList Recordset::fieldNames() const
{
    return d->columns;
}

bool Recordset::hasField(const QString &name) const
{
    return d->index.contains(name.toUpper());
}

int Recordset::columnIndex(const QString &name) const
{
    // Most callers spell a column as the table does: no upper-cased copy then.
    if (const auto e = d->exact.constFind(name); e != d->exact.constEnd())
        return e.value();
    const auto it = d->index.constFind(name.toUpper());
    if (it == d->index.constEnd())
        throw LibraryError(QStringLiteral("Kolom %1 tidak ditemukan").arg(name));
    return it.value();
}

void Recordset::requireCurrent() const
{
    // Delete leaves pos on the row it marked, so reading or writing cells throws until a move or
    // AddNew finds another row.
    if (d->pos < 0 || d->pos >= int(d->rows.size()) || d->rows[d->pos].deleted)
        throw LibraryError(QStringLiteral("Tidak ada baris data yang aktif"));
}

QVariant Recordset::value(const QString &name) const
{
    const int c = columnIndex(name);
    requireCurrent();
    return d->rows[d->pos].values[c];
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

qint64 Recordset::amount(const QString &name) const
{
    return StoredValue::amount(value(name), d->table, name);
}

qint64 Recordset::amountOr0(const QString &name) const
{
    return StoredValue::amountOr0(value(name), d->table, name);
}

qint64 Recordset::whole(const QString &name, qint64 min, qint64 max) const
{
    return StoredValue::whole(value(name), min, max, d->table, name, -1, true);
}

bool Recordset::isNull(const QString &name) const
{
    return value(name).isNull();
}

void Recordset::setValue(const QString &name, const QVariant &value)
{
    const int c = columnIndex(name);
    requireCurrent();
    Row &r = d->rows[d->pos];
    r.values[c] = value;
    // Marked even when the value is the one already held, so UpdateBatch writes the column;
    // updateAt leaves an equal cell unmarked.
    r.dirty[c] = true;
}

QVariant Recordset::valueAt(int c) const
{
    return valueRef(c);
}

const QVariant &Recordset::valueRef(int c) const
{
    requireCurrent();
    const Row &r = d->rows[d->pos];
    if (c < 0 || c >= int(r.values.size()))
        throw LibraryError(QStringLiteral("Kolom ke-%1 tidak ditemukan").arg(c));
    return r.values[c];
}

namespace {
// Whether a cell holds `v` already, as the same type and value, told for the
// values a row mostly holds (whole numbers, texts sharing their characters)
// without QVariant's general comparison; anything else counts as not the same.
inline bool sameValue(const QVariant &cell, const QVariant &v)
{
    // True is certain, false only means "not known to be the same": it costs the caller an
    // assignment or a fuller comparison. Values the variant keeps outside itself (is_shared) are
    // given up at once, so get reads only what lies within it.
    const QVariant::Private &a = cell.data_ptr(), &b = v.data_ptr();
    if (a.packedType != b.packedType || a.is_null != b.is_null || a.is_shared || b.is_shared)
        return false;
    const QtPrivate::QMetaTypeInterface *type = a.typeInterface();
    if (type == QMetaType::fromType<qlonglong>().iface())
        return a.get<qlonglong>() == b.get<qlonglong>();
    if (type == QMetaType::fromType<int>().iface())
        return a.get<int>() == b.get<int>();
    if (type == QMetaType::fromType<QString>().iface()) {
        const QString &x = a.get<QString>(), &y = b.get<QString>();
        // Texts are the same only when they share one buffer; equal characters in two buffers give
        // false. Null and empty are told apart.
        return x.constData() == y.constData() && x.size() == y.size() && x.isNull() == y.isNull();
    }
    return false;
}
} // namespace

const QVariant *Recordset::currentValues() const
{
    requireCurrent();
    // One cell per column, in column order. The pointer leads into the current row and must not be
    // kept past a Requery, which replaces the rows.
    return d->rows[d->pos].values.constData();
}

void Recordset::setValueAt(int c, const QVariant &value)
{
    requireCurrent();
    Row &r = d->rows[d->pos];
    if (c < 0 || c >= int(r.values.size()))
        throw LibraryError(QStringLiteral("Kolom ke-%1 tidak ditemukan").arg(c));
    // A batch that fills one row again and again mostly writes what the cell
    // holds: that cell is only marked.
    if (QVariant &cell = r.values[c]; !sameValue(cell, value))
        cell = value;
    r.dirty[c] = true;
}

namespace {
// QVariant's == for the values a row mostly holds, without its general
// comparison: whole numbers, texts, and either against nothing or the other.
// A whole number of 32 or 64 bits, as 64 bits.
bool wholeNumber(const QVariant &v, qint64 &out)
{
    if (v.typeId() == QMetaType::LongLong)
        out = *static_cast<const qlonglong *>(v.constData());
    else if (v.typeId() == QMetaType::Int)
        out = *static_cast<const int *>(v.constData());
    else
        return false;
    return true;
}

bool equalValues(const QVariant &a, const QVariant &b)
{
    const int type = a.typeId(), other = b.typeId();
    // An int 5 and a 64-bit 5 are equal here, while sameValue tells them apart by their types.
    if (qint64 x = 0, y = 0; wholeNumber(a, x) && wholeNumber(b, y))
        return x == y; // as == compares numbers of two types
    // QString's == takes a null text and an empty one as equal, so setting an empty text over a
    // null one counts as no change.
    if (type == other && type == QMetaType::QString)
        return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
    if (type != other && (type == QMetaType::UnknownType || other == QMetaType::UnknownType ||
                          type == QMetaType::QString || other == QMetaType::QString))
        return false; // == compares values of two types only between numbers (or object pointers)
    return a == b;
}
} // namespace

void Recordset::updateAt(int c, const QVariant &value)
{
    requireCurrent();
    Row &r = d->rows[d->pos];
    if (c < 0 || c >= int(r.values.size()))
        throw LibraryError(QStringLiteral("Kolom ke-%1 tidak ditemukan").arg(c));
    // An equal cell is neither written nor marked, so UpdateBatch leaves its column out; a mark
    // from an earlier change stays.
    if (equalValues(r.values[c], value))
        return;
    r.values[c] = value;
    r.dirty[c] = true;
}

void Recordset::setValuesAt(std::span<const CellWrite> cells)
{
    requireCurrent();
    Row &r = d->rows[d->pos];
    const int n = int(r.values.size());
    // Every column number is checked before the first write: a wrong one throws with the row
    // untouched, and the loop below can use bare pointers.
    for (const CellWrite &w : cells)
        if (w.column < 0 || w.column >= n)
            throw LibraryError(QStringLiteral("Kolom ke-%1 tidak ditemukan").arg(w.column));
    // data() gives the row its own copy, if it shared one, once here instead of asking again at
    // each cell.
    QVariant *values = r.values.data();
    bool *dirty = r.dirty.data();
    for (const CellWrite &w : cells) {
        QVariant &cell = values[w.column];
        if (w.onlyChanged) {
            // The cheap test comes first and the full one decides. For a cell holding 5, writing 5
            // with onlyChanged leaves it unmarked; without it the cell is marked.
            if (sameValue(cell, *w.value) || equalValues(cell, *w.value))
                continue;
            cell = *w.value;
        } else if (!sameValue(cell, *w.value)) {
            cell = *w.value;
        }
        dirty[w.column] = true;
    }
}

void Recordset::AddNew()
{
    if (!d->updatable)
        throw LibraryError(QStringLiteral("Data ini tidak dapat ditambah"));
    Row r;
    r.values = QVector<QVariant>(d->columns.size());
    // Unset fields stay unmarked and are left out of the INSERT, so the table's own defaults fill
    // them.
    r.dirty = QVector<bool>(d->columns.size(), false);
    r.added = true;
    d->rows.push_back(std::move(r));
    ++d->live;
    d->pos = int(d->rows.size()) - 1;
}

void Recordset::Delete()
{
    if (!d->updatable)
        throw LibraryError(QStringLiteral("Data ini tidak dapat dihapus"));
    requireCurrent();
    // The row is only marked, so the places of the others and pos hold; the table loses it at
    // UpdateBatch.
    d->rows[d->pos].deleted = true;
    --d->live;
}

bool Recordset::isUpdatable() const
{
    return d->updatable;
}

QString Recordset::tableName() const
{
    return d->table;
}

void Recordset::UpdateBatch()
{
    bool pending = false;
    for (const Row &r : d->rows)
        pending = pending || r.deleted || r.added || r.dirty.contains(true);
    if (!pending)
        return;
    // Setting a cell of a read-only set is not refused at once but here, when the change is to be
    // stored; without changes such a set passes quietly.
    if (!d->updatable)
        throw LibraryError(QStringLiteral("Data ini tidak dapat diubah"));

    TransactionGuard tx(d->db);
    const QString table = quoted(d->table);
    auto exec = [&](const QString &sql, const QVariantList &values) {
        QSqlQuery q(d->db);
        BoundQuery::run(q, sql, values);
        return q.lastInsertId();
    };
    // New rowids are kept aside, as the rows in memory must not change before the commit: should a
    // statement throw, each row keeps its marks.
    std::vector<qint64> newIds(d->rows.size(), -1);
    for (size_t i = 0; i < d->rows.size(); ++i) {
        const Row &r = d->rows[i];
        if (r.deleted) {
            if (!r.added)
                exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {r.rowid});
            continue;
        }
        QStringList cols;
        QVariantList vals;
        for (int c = 0; c < d->columns.size(); ++c) {
            if (r.dirty[c]) {
                cols << quoted(d->columns[c]);
                vals << r.values[c];
            }
        }
        if (r.added) {
            // An INSERT cannot have an empty column list, hence DEFAULT VALUES for a row with no
            // field set. With A and B set it reads INSERT INTO "T" ("A", "B") VALUES (?, ?).
            const QString sql =
                cols.isEmpty()
                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(
                              table, cols.join(QStringLiteral(", ")),
                              QStringList(QList<QString>(cols.size(), QStringLiteral("?"))).join(QStringLiteral(", ")));
            newIds[i] = exec(sql, vals).toLongLong();
        } else if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString &c : cols)
                sets << c + QStringLiteral(" = ?");
            // The rowid goes last, as its placeholder does: A set to 5 in row 7 gives SET "A" = ?
            // WHERE rowid = ? with 5, 7.
            vals << r.rowid;
            exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", "))), vals);
        }
    }
    tx.commit();

    // Written: the rows now stand as stored.
    std::vector<Row> kept;
    int newPos = -1;
    for (size_t i = 0; i < d->rows.size(); ++i) {
        Row r = d->rows[i];
        if (r.deleted)
            continue;
        // Without its rowid, a later change to this row would find nothing to update.
        if (r.added)
            r.rowid = newIds[i];
        r.added = false;
        r.dirty.fill(false);
        // pos moves with its row: with rows A, B (deleted) and C and pos at 2, C ends at 1. If
        // that row was deleted, or pos was outside the rows, the first row becomes current.
        if (int(i) == d->pos)
            newPos = int(kept.size());
        kept.push_back(std::move(r));
    }
    d->rows = std::move(kept);
    d->live = int(d->rows.size());
    d->pos = newPos >= 0 ? newPos : (d->rows.empty() ? -1 : 0);
}

void Recordset::Requery()
{
    // Runs the same statement with the same values again; changes not yet written are lost and the
    // first row becomes current.
    fetch();
}
