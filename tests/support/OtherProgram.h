#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTest>

// Another program's hand on a database file: a statement run on it through a
// connection of its own, none of the program's checks holding it back (the
// totals' guard included), as a file from elsewhere may have been written.
namespace OtherProgram {

inline void plant(const QString &file, const QString &sql)
{
    const QString name = QStringLiteral("zz_planter");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("PRAGMA ignore_check_constraints = 1")));
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace OtherProgram
