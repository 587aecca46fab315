#include "library/core/SchemaModel.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/SqliteEngine.h"

#include <QSqlQuery>
#include <QUuid>

namespace {
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

// What the database holds after the step `number`; a table whose statement
// is the one it had after the step before keeps the columns read then.
SchemaModel::Step snapshot(QSqlDatabase db, int number, const SchemaModel::Step *before)
{
    SchemaModel::Step s;
    s.number = number;
    QHash<QString, QString> earlier; // table -> statement after the step before
    if (before)
        for (const SchemaModel::Object &o : before->objects)
            if (o.type == QLatin1String("table"))
                earlier.insert(o.name, o.sql);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL")))
        throwSqlError(q);
    while (q.next())
        s.objects << SchemaModel::Object{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                         q.value(3).toString()};
    for (const SchemaModel::Object &o : std::as_const(s.objects)) {
        if (o.type != QLatin1String("table"))
            continue;
        const QString key = o.name.toUpper();
        if (before && earlier.value(o.name) == o.sql && before->columns.contains(key)) {
            s.columns.insert(key, before->columns.value(key));
            continue;
        }
        QSqlQuery c(db);
        c.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        c.addBindValue(o.name);
        if (!c.exec())
            throwSqlError(c);
        QStringList &columns = s.columns[key];
        while (c.next())
            columns << c.value(0).toString().toUpper();
    }
    return s;
}

QList<SchemaModel::Step> build()
{
    QList<SchemaModel::Step> out;
    const QString name = QStringLiteral("zz_model_") + QUuid::createUuid().toString(QUuid::Id128);
    QString failure;
    {
        QSqlDatabase model = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        model.setDatabaseName(QStringLiteral(":memory:"));
        if (!model.open() || !SqliteEngine::harden(model)) {
            failure = QStringLiteral("pemeriksaan skema tidak dapat dilakukan");
        } else {
            try {
                // The upkeep's own record of its steps comes first.
                Schema::exec(model, Schema::versionTable());
                Schema::buildSteps(model, [&](int step) {
                    out << snapshot(model, step, out.isEmpty() ? nullptr : &out.constLast());
                });
            } catch (const LibraryError &e) {
                failure = QStringLiteral("pemeriksaan skema gagal: %1").arg(e.description());
            }
        }
        model.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty())
        throw LibraryError(failure);
    return out;
}
} // namespace

const QList<SchemaModel::Step> &SchemaModel::steps()
{
    // Built on first use; a failure is thrown again at the next use.
    static const QList<Step> all = build();
    return all;
}

QStringList SchemaModel::tokens(const QString &sql)
{
    QStringList out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        if (c == QLatin1Char('-') && j < n && sql.at(j) == QLatin1Char('-')) {
            while (j < n && sql.at(j) != QLatin1Char('\n'))
                ++j;
        } else if (c == QLatin1Char('/') && j < n && sql.at(j) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), j + 1);
            j = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
                   c == QLatin1Char('[')) {
            // A quoted text or name runs to its closing mark; a doubled mark
            // stands for itself (never inside brackets).
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            while (j < n) {
                if (sql.at(j) == close) {
                    if (close != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == close) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
        } else if (isWordChar(c)) {
            while (j < n && isWordChar(sql.at(j)))
                ++j;
        }
        out << sql.mid(i, j - i);
        i = j;
    }
    return out;
}
