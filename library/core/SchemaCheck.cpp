#include "library/core/SchemaCheck.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/SchemaModel.h"
#include "library/core/TransactionGuard.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {
using SchemaModel::Object;
using SchemaModel::Step;

QString joined(const QStringList &tokens)
{
    return tokens.join(QLatin1Char(' '));
}

// A table's statement in its parts: what comes before the opening bracket,
// each column and constraint between the brackets, and what follows them.
struct TableParts
{
    QString head;
    QStringList items;
    QString tail;
};

std::optional<TableParts> tableParts(const QString &sql)
{
    const QStringList t = SchemaModel::tokens(sql);
    const qsizetype open = t.indexOf(QStringLiteral("("));
    if (open < 0)
        return std::nullopt;
    TableParts parts;
    parts.head = joined(t.mid(0, open));
    QStringList item;
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        const QString &w = t.at(i);
        if (w == QLatin1String("(") && ++depth == 1)
            continue;
        if (w == QLatin1String(")") && --depth == 0) {
            parts.items << joined(item);
            parts.tail = joined(t.mid(i + 1));
            return parts;
        }
        if (depth == 1 && w == QLatin1String(",")) {
            parts.items << joined(item);
            item.clear();
            continue;
        }
        item << w;
    }
    return std::nullopt; // the brackets never close
}

// Every table statement a step gives a table of that name, in its parts.
struct TableShape
{
    QSet<QString> wholes; // the statements themselves
    QSet<QString> heads;
    QSet<QString> items;
    QSet<QString> tails;
};

// A trigger, index or view of the program: the statements it has had, each
// from the step that made it so (a null statement: the step removed it).
struct Change
{
    int step;
    QString sql;
    QString normal;
};
struct CodeObject
{
    QString type;
    QString name;
    QString table;
    QList<Change> changes;
};

struct Own
{
    QHash<QString, TableShape> tables; // by name as the steps spell it
    QList<CodeObject> code;            // in the order the steps made them
    QHash<QString, qsizetype> codeAt;  // type + '\n' + name -> index in code
};

QString codeKey(const QString &type, const QString &name)
{
    return type + QLatin1Char('\n') + name;
}

Own build()
{
    Own own;
    // Most statements stay as they are from step to step: each is read once.
    QHash<QString, QString> normals;
    QSet<QString> tablesSeen; // table name + statement
    auto normal = [&](const QString &sql) {
        auto at = normals.constFind(sql);
        if (at == normals.cend())
            at = normals.insert(sql, joined(SchemaModel::tokens(sql)));
        return *at;
    };
    for (const Step &s : SchemaModel::steps()) {
        QSet<QString> seen;
        for (const Object &o : s.objects) {
            if (o.type == QLatin1String("table")) {
                const QString tableKey = o.name + QLatin1Char('\n') + o.sql;
                if (tablesSeen.contains(tableKey))
                    continue;
                tablesSeen.insert(tableKey);
                TableShape &shape = own.tables[o.name];
                shape.wholes.insert(normal(o.sql));
                if (const std::optional<TableParts> p = tableParts(o.sql)) {
                    shape.heads.insert(p->head);
                    shape.tails.insert(p->tail);
                    for (const QString &item : p->items)
                        shape.items.insert(item);
                }
                continue;
            }
            const QString key = codeKey(o.type, o.name);
            seen.insert(key);
            if (!own.codeAt.contains(key)) {
                own.codeAt.insert(key, own.code.size());
                own.code << CodeObject{o.type, o.name, o.table, {}};
            }
            CodeObject &c = own.code[own.codeAt.value(key)];
            const QString n = normal(o.sql);
            if (c.changes.isEmpty() || c.changes.last().normal != n)
                c.changes << Change{s.number, o.sql, n};
            c.table = o.table;
        }
        for (CodeObject &c : own.code)
            if (!seen.contains(codeKey(c.type, c.name)) && !c.changes.isEmpty() && !c.changes.last().sql.isNull())
                c.changes << Change{s.number, QString(), QString()};
    }
    return own;
}

const Own &own()
{
    static const Own o = build();
    return o;
}

// A name from the file as a message may show it: plain letters, digits and
// a few signs, cut short.
QString shown(const QString &name)
{
    QString out;
    for (const QChar c : name.left(60))
        out += c.isLetterOrNumber() && c.unicode() < 128 ? c
               : QStringLiteral("_$.-").contains(c)      ? c
                                                         : QLatin1Char('?');
    return name.size() > 60 ? out + QStringLiteral("...") : out;
}

QString kindWord(const QString &type)
{
    if (type == QLatin1String("table"))
        return QStringLiteral("tabel");
    if (type == QLatin1String("index"))
        return QStringLiteral("indeks");
    if (type == QLatin1String("trigger"))
        return QStringLiteral("trigger");
    if (type == QLatin1String("view"))
        return QStringLiteral("view");
    return QStringLiteral("objek");
}

QString unknown(const QString &type, const QString &name)
{
    return QStringLiteral("%1 %2 tidak dikenal").arg(kindWord(type), shown(name));
}

bool ownTable(const TableShape &shape, const QString &sql)
{
    if (shape.wholes.contains(joined(SchemaModel::tokens(sql))))
        return true;
    const std::optional<TableParts> p = tableParts(sql);
    if (!p || !shape.heads.contains(p->head) || !shape.tails.contains(p->tail))
        return false;
    QSet<QString> items;
    for (const QString &item : p->items) {
        if (!shape.items.contains(item) || items.contains(item))
            return false;
        items.insert(item);
    }
    return true;
}

QString quoted(const QString &name)
{
    QString n = name;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString dropStatement(const QString &type, const QString &name)
{
    return QStringLiteral("DROP %1 %2").arg(type.toUpper(), quoted(name));
}

// The steps SCHEMA_VERSION records; db is known to hold the table.
QSet<int> recordedSteps(QSqlDatabase db)
{
    QSet<int> steps;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT VERSION FROM SCHEMA_VERSION")))
        throwSqlError(q);
    while (q.next())
        steps.insert(q.value(0).toInt());
    if (q.lastError().isValid())
        throwSqlError(q);
    return steps;
}

// Every table of db by name as the file spells it.
QStringList tableNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        throwSqlError(q);
    while (q.next())
        names << q.value(0).toString();
    if (q.lastError().isValid())
        throwSqlError(q);
    return names;
}

// The tables in which the engine's ANALYZE keeps its statistics, each as the
// engine makes it (the second and third only by earlier engines, the fourth
// by some builds).
const std::pair<const char *, const char *> Statistics[] = {
    {"sqlite_stat1", "CREATE TABLE sqlite_stat1(tbl,idx,stat)"},
    {"sqlite_stat2", "CREATE TABLE sqlite_stat2(tbl,idx,sampleno,sample)"},
    {"sqlite_stat3", "CREATE TABLE sqlite_stat3(tbl,idx,neq,nlt,ndlt,sample)"},
    {"sqlite_stat4", "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)"},
};

bool isStatistics(const QString &name)
{
    for (const auto &[table, sql] : Statistics)
        if (name.compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isEngineStatistics(const QString &name, const QString &sql)
{
    for (const auto &[table, made] : Statistics)
        if (name == QLatin1String(table))
            return SchemaModel::tokens(sql) == SchemaModel::tokens(QString::fromLatin1(made));
    return false;
}

struct FileObject
{
    QString type;
    QString name;
    QString table;
    QString sql;
};
} // namespace

SchemaCheck::Findings SchemaCheck::inspect(QSqlDatabase db)
{
    const Own &o = own();
    Findings f;
    QList<FileObject> objects;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")))
            throwSqlError(q);
        while (q.next())
            objects << FileObject{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).isNull() ? QString() : q.value(3).toString()};
        if (q.lastError().isValid())
            throwSqlError(q);
    }
    QSet<QString> tables; // in upper case, as the engine finds a table
    QHash<QString, const FileObject *> code;
    for (const FileObject &x : std::as_const(objects)) {
        if (x.type == QLatin1String("table") && isStatistics(x.name)) {
            // The engine's own, as ANALYZE leaves them: they hold no code, and
            // the program's reads are planned without them.
            if (x.sql.isNull() || x.table != x.name || !isEngineStatistics(x.name, x.sql))
                f.foreign = QStringLiteral("definisi tabel %1 tidak dikenal").arg(shown(x.name));
            else
                f.repairs << Repair{x.type, x.name, dropStatement(x.type, x.name), QString()};
        } else if (x.type == QLatin1String("table")) {
            const auto shape = o.tables.constFind(x.name);
            if (shape == o.tables.cend() || x.sql.isNull() || x.table != x.name) {
                f.foreign = unknown(x.type, x.name);
            } else if (!ownTable(*shape, x.sql)) {
                f.foreign = QStringLiteral("definisi tabel %1 tidak dikenal").arg(shown(x.name));
            }
            tables.insert(x.name.toUpper());
        } else if (x.type == QLatin1String("index") && x.sql.isNull()) {
            // The engine's own index of a table's key or unique columns.
            if (!o.tables.contains(x.table) || !x.name.startsWith(QStringLiteral("sqlite_autoindex_%1_").arg(x.table)))
                f.foreign = unknown(x.type, x.name);
        } else if (o.codeAt.contains(codeKey(x.type, x.name)) && !x.sql.isNull()) {
            code.insert(codeKey(x.type, x.name), &x);
        } else {
            f.foreign = unknown(x.type, x.name);
        }
        if (!f.foreign.isEmpty())
            return f;
    }

    // The file's own triggers, indexes and views are those of the last step
    // it recorded that made each.
    const QSet<int> recorded = tables.contains(QStringLiteral("SCHEMA_VERSION")) ? recordedSteps(db) : QSet<int>();
    for (const CodeObject &c : o.code) {
        const Change *expected = nullptr;
        for (const Change &ch : c.changes)
            if (recorded.contains(ch.step))
                expected = &ch;
        const bool wanted = expected && !expected->sql.isNull();
        const FileObject *have = code.value(codeKey(c.type, c.name));
        if (have && wanted && joined(SchemaModel::tokens(have->sql)) == expected->normal &&
            have->table.compare(c.table, Qt::CaseInsensitive) == 0)
            continue;
        // A view names its own; anything else needs its table.
        const bool canMake = wanted && (c.type == QLatin1String("view") || tables.contains(c.table.toUpper()));
        if (!have && !canMake)
            continue;
        f.repairs << Repair{c.type, c.name, have ? dropStatement(c.type, c.name) : QString(),
                            canMake ? expected->sql : QString()};
    }
    return f;
}

void SchemaCheck::hold(QSqlDatabase db, const QString &shownAs)
{
    const Findings f = inspect(db);
    if (!f.foreign.isEmpty())
        throw LibraryError(QStringLiteral("File [%1] bukan database program ini (%2)").arg(shownAs, f.foreign),
                           NotOwnSchema);
    if (f.repairs.isEmpty())
        return;
    auto fail = [&](const Repair &r, const QSqlQuery &q) {
        throw LibraryError(QStringLiteral("File [%1] tidak dapat disesuaikan dengan skema program ini (%2 %3: %4)")
                               .arg(shownAs, kindWord(r.type), r.name, EngineFailure::cause(q.lastError())),
                           NotRepaired);
    };
    TransactionGuard tx(db);
    // What is there goes first, triggers before what they read, the
    // engine's statistics last; then the program's own, indexes and views
    // before the triggers.
    for (const char *type : {"trigger", "view", "index", "table"})
        for (const Repair &r : f.repairs)
            if (r.type == QLatin1String(type) && !r.drop.isEmpty()) {
                QSqlQuery q(db);
                if (!q.exec(r.drop))
                    fail(r, q);
            }
    for (const char *type : {"index", "view", "trigger"})
        for (const Repair &r : f.repairs)
            if (r.type == QLatin1String(type) && !r.create.isEmpty()) {
                QSqlQuery q(db);
                if (!q.exec(r.create))
                    fail(r, q);
            }
    tx.commit();
}

void SchemaCheck::requireComplete(QSqlDatabase db, const QString &shownAs)
{
    if (tableNames(db).isEmpty())
        return;
    const QString why = missing(db, {QStringLiteral("KPP_HISTORY")});
    if (!why.isEmpty())
        throw LibraryError(QStringLiteral("File [%1] bukan database program ini (%2)").arg(shownAs, why), NotOwnSchema);
}

QString SchemaCheck::missing(QSqlDatabase db, const QStringList &madeWhenMissing)
{
    const QStringList inFile = tableNames(db);
    const bool versioned = std::any_of(inFile.cbegin(), inFile.cend(), [](const QString &t) {
        return t.compare(QLatin1String("SCHEMA_VERSION"), Qt::CaseInsensitive) == 0;
    });
    const QSet<int> steps = versioned ? recordedSteps(db) : QSet<int>();
    const QList<Step> &all = SchemaModel::steps();
    // What each step adds to an empty database is what a database that
    // recorded the step must hold; what a later step takes away is not asked
    // for, recorded or not: a database from before that step still holds it.
    QSet<QString> needed, before;
    for (const Step &s : all) {
        QSet<QString> now;
        for (auto t = s.columns.cbegin(); t != s.columns.cend(); ++t) {
            now.insert(t.key());
            for (const QString &c : t.value())
                now.insert(t.key() + QLatin1Char('.') + c);
        }
        needed.intersect(now);
        if (steps.contains(s.number))
            needed.unite(now - before);
        before = now;
    }
    if (!all.isEmpty() && !steps.contains(all.first().number))
        return QStringLiteral("langkah skema %1 tidak tercatat").arg(all.first().number);

    QSet<QString> present;
    for (const QString &t : inFile) {
        present.insert(t.toUpper());
        QSqlQuery c(db);
        c.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        c.addBindValue(t);
        if (!c.exec())
            throwSqlError(c);
        while (c.next())
            present.insert(t.toUpper() + QLatin1Char('.') + c.value(0).toString().toUpper());
        if (c.lastError().isValid())
            throwSqlError(c);
    }
    // The first missing in the order of the last step: tables by name, each
    // followed by its columns.
    if (all.isEmpty())
        return QString();
    const Step &last = all.last();
    QStringList names = last.columns.keys();
    std::sort(names.begin(), names.end());
    for (const QString &t : std::as_const(names)) {
        if (madeWhenMissing.contains(t, Qt::CaseInsensitive))
            continue;
        if (needed.contains(t) && !present.contains(t))
            return QStringLiteral("tabel %1 tidak ada").arg(t);
        for (const QString &c : last.columns.value(t)) {
            const QString item = t + QLatin1Char('.') + c;
            if (needed.contains(item) && !present.contains(item))
                return QStringLiteral("kolom %1 tidak ada").arg(item);
        }
    }
    return QString();
}
