#include "library/core/SchemaCheck.h"

#include "library/core/LibraryError.h"
#include "library/core/Schema.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

namespace {
// A database's tables and their columns, as "TABLE" and "TABLE.COLUMN" in
// upper case, tables first in name order, each followed by its columns.
QStringList shape(QSqlDatabase db)
{
    QStringList out;
    QStringList tables;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"
                          " ORDER BY name"));
    while (q.next())
        tables << q.value(0).toString();
    for (const QString &t : tables) {
        out << t.toUpper();
        QSqlQuery c(db);
        c.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        c.addBindValue(t);
        c.exec();
        while (c.next())
            out << t.toUpper() + QLatin1Char('.') + c.value(0).toString().toUpper();
    }
    return out;
}

QSet<int> recordedSteps(QSqlDatabase db)
{
    QSet<int> steps;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT VERSION FROM SCHEMA_VERSION"));
    while (q.next())
        steps.insert(q.value(0).toInt());
    return steps;
}

QString describe(const QString &item)
{
    return item.contains(QLatin1Char('.')) ? QStringLiteral("kolom %1 tidak ada").arg(item)
                                           : QStringLiteral("tabel %1 tidak ada").arg(item);
}
} // namespace

QString SchemaCheck::missing(QSqlDatabase db)
{
    const QSet<int> steps = recordedSteps(db);
    // Every database of the program starts with the first step.
    int first = -1;
    QSet<QString> needed;
    QStringList last;
    const QString name = QStringLiteral("zz_schema_") + QUuid::createUuid().toString(QUuid::Id128);
    QString found;
    {
        // All steps run on an empty database in memory; what each step adds
        // there is what a database that recorded the step must hold.
        QSqlDatabase model = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        model.setDatabaseName(QStringLiteral(":memory:"));
        if (!model.open()) {
            found = QStringLiteral("pemeriksaan skema tidak dapat dilakukan");
        } else {
            try {
                QSet<QString> before;
                Schema::buildSteps(model, [&](int step) {
                    if (first < 0)
                        first = step;
                    last = shape(model);
                    const QSet<QString> now(last.begin(), last.end());
                    // What a later step takes away is not asked for, recorded
                    // or not: a database from before that step still holds it.
                    needed.intersect(now);
                    if (steps.contains(step))
                        needed.unite(now - before);
                    before = now;
                });
            } catch (const LibraryError &e) {
                found = QStringLiteral("pemeriksaan skema gagal: %1").arg(e.description());
            }
            model.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!found.isEmpty())
        return found;
    if (first >= 0 && !steps.contains(first))
        return QStringLiteral("langkah skema %1 tidak tercatat").arg(first);
    const QStringList have = shape(db);
    const QSet<QString> present(have.begin(), have.end());
    for (const QString &item : last)
        if (needed.contains(item) && !present.contains(item))
            return describe(item);
    return QString();
}
