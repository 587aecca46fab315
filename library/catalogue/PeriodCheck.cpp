#include "library/core/PeriodCheck.h"

#include "library/catalogue/ValueRules.h"
#include "library/core/DataSource.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/EngineFailure.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/documents/PeriodTotals.h"
#include "library/documents/ReturnFamily.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
using StoredValue::Fault;
using ValueRules::quoted;
using ValueRules::Rule;

struct Period
{
    QString npwp;
    int pasal = 0;
    QString kdJenisPajak;
    int masa = 0, tahun = 0, pembetulan = 0;
};

// The terms that place a table's rows in the period: its NPWP, family (when
// it has a column for it), year, month and revision columns, in the order of
// the revision indexes (DocumentCatalog::revisionIndexes), and their values.
struct Placed
{
    QStringList columns;
    QVariantList values;
    QString where() const
    {
        QStringList terms;
        for (const QString &c : columns)
            terms << quoted(c) + QStringLiteral(" = ?");
        return terms.join(QStringLiteral(" AND "));
    }
};

Placed placed(const PeriodColumns &c, const QString &familyColumn, const QVariant &family, const Period &p)
{
    Placed out;
    out.columns << c.npwpColumn;
    out.values << p.npwp;
    if (!familyColumn.isEmpty()) {
        out.columns << familyColumn;
        out.values << family;
    }
    out.columns << c.yearColumn << c.monthColumn << c.revisionColumn;
    out.values << p.tahun << p.masa << p.pembetulan;
    return out;
}

// The rules db's table holds columns for, read once for each opening of the
// data source.
QList<Rule> rulesIn(QSqlDatabase db, const QString &table)
{
    static quint64 opening = 0;
    static QHash<QString, QList<Rule>> known;
    if (opening != DataSource::openings()) {
        known.clear();
        opening = DataSource::openings();
    }
    const QString key = table.toUpper();
    if (!known.contains(key))
        known.insert(key, ValueRules::present(db, table, ValueRules::of(table)));
    return known.value(key);
}

[[noreturn]] void refuse(const ValueCheck::Finding &f)
{
    throw StoredValue::Damaged(f.table, f.column, f.row, f.fault);
}

// The fault of the cell of row `rowid` that the scan found breaking `r`.
[[noreturn]] void refuseCell(QSqlDatabase db, const QString &table, const Rule &r, qint64 rowid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(quoted(r.column), quoted(table)));
    q.addBindValue(rowid);
    if (!q.exec() || !q.next())
        throwSqlError(q);
    const Fault f = StoredValue::faultOf(q.value(0), r.min, r.max, r.nullOk);
    throw StoredValue::Damaged(table, r.column, rowid, f == Fault::None ? Fault::NotAmount : f);
}

bool breaks(const SqliteRows::Cell &c, const Rule &r)
{
    switch (c.stored) {
    case SqliteRows::Stored::Null:
        return !r.nullOk;
    case SqliteRows::Stored::Integer:
        return c.whole < r.min || c.whole > r.max;
    case SqliteRows::Stored::Other:
        break;
    }
    return true;
}

// The running totals of one documents table over the period: where its rows
// lie, and the totals' key columns the period leaves open (a form, a kind).
struct Scope
{
    const PeriodTotals *totals = nullptr;
    Placed rows;
    QStringList open;
};

bool isKey(const PeriodTotals &t, const QString &column)
{
    return (t.periodColumns + t.groupBy).contains(column, Qt::CaseInsensitive);
}

// The family's part of the totals, when they keep one by a family column.
bool scopeOf(const PeriodTotals &t, const Period &p, Scope &s)
{
    const DocumentTable *table = DocumentCatalog::table(t.source);
    const PeriodColumns columns = table ? PeriodColumns(*table) : PeriodColumns();
    if (isKey(t, QStringLiteral("KD_JENIS_PAJAK")))
        s.rows = placed(columns, QStringLiteral("KD_JENIS_PAJAK"), p.kdJenisPajak, p);
    else if (isKey(t, QStringLiteral("KODEPASAL")))
        s.rows = placed(columns, QStringLiteral("KODEPASAL"), p.pasal, p);
    else
        return false;
    s.totals = &t;
    s.open.clear();
    for (const QString &k : t.periodColumns + t.groupBy)
        if (!s.rows.columns.contains(k, Qt::CaseInsensitive))
            s.open << k;
    return true;
}

// The counted documents of one value of the open key columns.
struct Group
{
    QByteArray key;
    QVariantList values; // of the open key columns
    qint64 n = 0;
    std::vector<__int128> sums;
};

// A row's open key columns as one text: each cell's kind and its text; with
// `values`, the cells themselves too (each cell is asked of the engine once:
// its text is how the engine gives it).
void keyOf(const SqliteRows &rows, const std::vector<int> &at, QByteArray &key, QVariantList *values = nullptr)
{
    key.clear();
    for (int i : at) {
        const SqliteRows::Cell c = rows.cell(i, true);
        key += char('0' + int(c.stored));
        key += QByteArray(c.text.data(), c.text.size());
        key += '\x1f';
        if (!values)
            continue;
        const QString text = QString::fromUtf8(c.text.data(), c.text.size());
        *values << (c.stored == SqliteRows::Stored::Null      ? QVariant()
                    : c.stored == SqliteRows::Stored::Integer ? QVariant(text.toLongLong())
                                                              : QVariant(text));
    }
}

bool isName(const QString &expr)
{
    for (const QChar c : expr)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return !expr.isEmpty();
}

// The names an expression over a row's columns reads, in upper case.
QSet<QString> namesIn(const QString &expr)
{
    QSet<QString> out;
    QString name;
    for (const QChar c : expr + QLatin1Char(' ')) {
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('_')) {
            name += c.toUpper();
            continue;
        }
        if (!name.isEmpty() && !name.front().isDigit())
            out.insert(name);
        name.clear();
    }
    return out;
}

// The period's documents of the scope's table, read once through the
// period's index: the cells the totals are made of checked against their
// rules, the documents the totals count summed by the open key columns.
std::vector<Group> scan(QSqlDatabase db, const Scope &s)
{
    const PeriodTotals &t = *s.totals;
    QStringList select;
    QHash<QString, int> at;
    auto column = [&](const QString &expr) {
        const auto found = at.constFind(expr);
        if (found != at.cend())
            return *found;
        at.insert(expr, int(select.size()));
        select << expr;
        return int(select.size() - 1);
    };
    column(QStringLiteral("rowid"));
    const int counted =
        column(t.notCounted.isEmpty() ? QStringLiteral("1")
                                      : QStringLiteral("CASE WHEN NOT (%1) THEN 1 ELSE 0 END").arg(t.notCounted));
    std::vector<int> keyAt, sumAt;
    for (const QString &k : s.open)
        keyAt.push_back(column(t.groupBy.contains(k) ? QStringLiteral("IFNULL(%1, '')").arg(quoted(k)) : quoted(k)));
    for (const auto &[name, expr] : t.sums)
        sumAt.push_back(column(isName(expr) ? quoted(expr) : expr));
    // The cells the totals are made of are held to their rules here; a cell
    // no total counts is held where it is read (a certificate, a line of the
    // report file), as every reader of a stored cell holds it.
    QSet<QString> madeOf;
    for (const QString &expr : s.open + QStringList{t.notCounted})
        madeOf.unite(namesIn(expr));
    for (const auto &[name, expr] : t.sums)
        madeOf.unite(namesIn(expr));
    std::vector<std::pair<Rule, int>> ruleAt;
    for (const Rule &r : rulesIn(db, t.source))
        if (madeOf.contains(r.column.toUpper()))
            ruleAt.emplace_back(r, column(quoted(r.column)));

    SqliteRows rows(db,
                    QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                        .arg(select.join(QStringLiteral(", ")), quoted(t.source), s.rows.where()),
                    s.rows.values);
    std::vector<Group> groups;
    QByteArray key;
    size_t last = 0;
    while (rows.next()) {
        for (const auto &[rule, i] : ruleAt)
            if (breaks(rows.cell(i, false), rule))
                refuseCell(db, t.source, rule, rows.cell(0, false).whole);
        if (rows.cell(counted, false).whole == 0)
            continue;
        keyOf(rows, keyAt, key);
        if (last >= groups.size() || groups[last].key != key) {
            last = 0;
            while (last < groups.size() && groups[last].key != key)
                ++last;
            if (last == groups.size()) {
                groups.push_back({key, {}, 0, std::vector<__int128>(t.sums.size())});
                keyOf(rows, keyAt, key, &groups.back().values);
            }
        }
        Group &g = groups[last];
        ++g.n;
        for (size_t j = 0; j < sumAt.size(); ++j) {
            const SqliteRows::Cell c = rows.cell(sumAt[j], false);
            if (c.stored == SqliteRows::Stored::Other)
                throw StoredValue::Damaged(t.table(), t.sums[j].first, -1, Fault::NotAmount);
            g.sums[j] += c.whole;
        }
    }
    // A sum that no save of the program lets a period come to; within the
    // program's own open transaction one past fifteen digits may be that
    // transaction's doing, which its save refuses in its own words before it
    // commits (never one past what a total can hold).
    const __int128 limit = TransactionGuard::depth() == 0 ? StoredValue::MaxAmount : PeriodTotals::GuardLimit;
    for (const Group &g : groups)
        for (size_t j = 0; j < g.sums.size(); ++j)
            if (g.sums[j] > limit || g.sums[j] < -limit)
                throw StoredValue::Damaged(t.table(), t.sums[j].first, -1, Fault::TooLarge);
    return groups;
}

// The period's rows of the totals table, read through its key's index
// however many other periods it holds: the open key columns that come before
// a fixed one in the key (a form, a kind of document) are walked value by
// value, a seek each, and the rest is one stretch of the index.
void eachTotal(QSqlDatabase db, const Scope &s, const QString &select,
               const std::function<void(const SqliteRows &)> &row)
{
    const PeriodTotals &t = *s.totals;
    const QStringList key = t.periodColumns + t.groupBy;
    auto fixedAt = [&](const QString &column) {
        for (int i = 0; i < int(s.rows.columns.size()); ++i)
            if (s.rows.columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    int last = -1;
    for (int i = 0; i < int(key.size()); ++i)
        if (fixedAt(key.at(i)) >= 0)
            last = i;
    std::function<void(int, const QStringList &, const QVariantList &)> walk;
    walk = [&](int i, const QStringList &terms, const QVariantList &values) {
        const QString where = terms.join(QStringLiteral(" AND "));
        if (i > last) {
            SqliteRows rows(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(select, quoted(t.table()), where),
                            values);
            while (rows.next())
                row(rows);
            return;
        }
        const QString column = quoted(key.at(i));
        if (const int at = fixedAt(key.at(i)); at >= 0) {
            walk(i + 1, terms + QStringList{column + QStringLiteral(" = ?")},
                 values + QVariantList{s.rows.values.at(at)});
            return;
        }
        QVariant value;
        for (bool first = true;; first = false) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 ORDER BY %1 LIMIT 1")
                          .arg(column, quoted(t.table()), where,
                               first ? QString() : QStringLiteral(" AND %1 > ?").arg(column)));
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (!first)
                q.addBindValue(value);
            if (!q.exec())
                throwSqlError(q);
            if (!q.next())
                return;
            value = q.value(0);
            walk(i + 1, terms + QStringList{column + QStringLiteral(" = ?")}, values + QVariantList{value});
        }
    };
    walk(0, {}, {});
}

// Whether the period's totals are those the scan summed, row for row.
bool agrees(QSqlDatabase db, const Scope &s, const std::vector<Group> &groups)
{
    const PeriodTotals &t = *s.totals;
    QStringList columns;
    for (const QString &k : s.open)
        columns << quoted(k);
    columns << QStringLiteral("N");
    for (const auto &[name, expr] : t.sums)
        columns << quoted(name);
    std::vector<int> keyAt;
    for (int i = 0; i < int(s.open.size()); ++i)
        keyAt.push_back(i);
    const int first = int(s.open.size());
    QByteArray key;
    size_t stored = 0;
    bool same = true;
    eachTotal(db, s, columns.join(QStringLiteral(", ")), [&](const SqliteRows &rows) {
        if (!same)
            return;
        keyOf(rows, keyAt, key);
        const auto g = std::find_if(groups.begin(), groups.end(), [&](const Group &x) { return x.key == key; });
        if (g == groups.end()) {
            same = false;
            return;
        }
        ++stored;
        const SqliteRows::Cell n = rows.cell(first, false);
        same = n.stored == SqliteRows::Stored::Integer && n.whole == g->n;
        for (size_t j = 0; same && j < g->sums.size(); ++j) {
            const SqliteRows::Cell c = rows.cell(first + 1 + int(j), false);
            same = c.stored == SqliteRows::Stored::Integer && __int128(c.whole) == g->sums[j];
        }
    });
    return same && stored == groups.size();
}

// The period's totals made again from what the scan summed.
void remake(QSqlDatabase db, const Scope &s, const std::vector<Group> &groups)
{
    const PeriodTotals &t = *s.totals;
    std::vector<qint64> rowids;
    eachTotal(db, s, QStringLiteral("rowid"), [&](const SqliteRows &rows) { rowids.push_back(rows.integer(0)); });
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(t.table())));
    for (const qint64 rowid : rowids) {
        q.bindValue(0, rowid);
        if (!q.exec())
            throwSqlError(q);
    }
    QStringList columns = s.rows.columns + s.open, marks;
    columns << QStringLiteral("N");
    for (const auto &[name, expr] : t.sums)
        columns << name;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        marks << QStringLiteral("?");
        columns[i] = quoted(columns[i]);
    }
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoted(t.table()), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const Group &g : groups) {
        QVariantList values = s.rows.values + g.values;
        values << g.n;
        for (const __int128 &sum : g.sums)
            values << qint64(sum);
        for (int i = 0; i < int(values.size()); ++i)
            q.bindValue(i, values.at(i));
        if (!q.exec())
            throwSqlError(q);
    }
}

// The catalogued tables whose period rows only the value rules hold: every
// one that no running totals are kept of.
QList<const DocumentTable *> valueTables()
{
    QSet<QString> sources;
    for (const PeriodTotals *t : ValueRules::runningTotals())
        sources.insert(t->source.toUpper());
    QList<const DocumentTable *> out;
    for (const DocumentTable &t : DocumentCatalog::tables())
        if (!sources.contains(t.name.toUpper()))
            out << &t;
    return out;
}

int g_checks = 0;

void check(QSqlDatabase db, const Period &p)
{
    ++g_checks;
    static const QList<const DocumentTable *> tables = valueTables();
    std::vector<Scope> stale;
    {
        ReadTogether together;
        for (const DocumentTable *t : tables) {
            if (t->familyColumn.isEmpty() && t->fixedFamily != p.kdJenisPajak)
                continue;
            const Placed rows = placed(*t, t->familyColumn, p.kdJenisPajak, p);
            const ValueCheck::Finding f =
                ValueRules::firstFault(db, t->name, rulesIn(db, t->name), rows.where(), rows.values);
            if (f.found())
                refuse(f);
        }
        for (const PeriodTotals *t : ValueRules::runningTotals()) {
            Scope s;
            if (scopeOf(*t, p, s) && !agrees(db, s, scan(db, s)))
                stale.push_back(s);
        }
    }
    if (stale.empty())
        return;
    // Totals that disagree with their documents are made again, under the
    // write lock, from the documents as they are then.
    TransactionGuard tx(db);
    for (const Scope &s : stale) {
        const std::vector<Group> groups = scan(db, s);
        if (!agrees(db, s, groups))
            remake(db, s, groups);
    }
    tx.commit();
}

// The periods held in this run, while the file stays as it was when they
// were: the same opening of the data source, no other connection's change
// since (the engine's data version).
struct Held
{
    quint64 opening = 0;
    qint64 version = -1;
    QSet<QString> periods;
};

Held &held()
{
    static Held h;
    return h;
}

qint64 dataVersion(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA data_version")) && q.next() ? q.value(0).toLongLong() : -1;
}
} // namespace

void PeriodCheck::require(int pasal, const QString &npwp, int masa, int tahun, int pembetulan)
{
    const ReturnFamily *family = ReturnFamily::byPasal(pasal);
    if (!family)
        return;
    QSqlDatabase db = DataSource::connection();
    const Period p{npwp.trimmed(), pasal, family->kdJenisPajak, masa, tahun, pembetulan};
    Held &h = held();
    const qint64 version = dataVersion(db);
    if (h.opening != DataSource::openings() || h.version != version || version < 0) {
        h.periods.clear();
        h.opening = DataSource::openings();
        h.version = version;
    }
    const QString key = QStringLiteral("%1|%2|%3|%4|%5").arg(p.npwp).arg(pasal).arg(masa).arg(tahun).arg(pembetulan);
    if (h.periods.contains(key))
        return;
    check(db, p);
    h.periods.insert(key);
    // Totals made again inside a transaction that is rolled back are gone with it.
    TransactionGuard::onRollback([key] { held().periods.remove(key); });
}

int PeriodCheck::checks()
{
    return g_checks;
}
