#pragma once
#include "library/core/DataSource.h"
#include "library/core/cDataGateway.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// A second user of the test's database: a connection of its own on the same
// file, which can hold the write lock (as a long import or save does) and
// store rows of its own. The program's connection waits `waitMs` for a lock
// before it gives up, so that a test need not wait the full busy timeout.
class OtherUser
{
public:
    explicit OtherUser(int waitMs = 100)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
            db.setDatabaseName(DataSource::databaseFile());
            if (!db.open())
                qFatal("the second connection does not open");
        }
        cDataGateway().ExecSQL(QStringLiteral("PRAGMA busy_timeout = %1").arg(waitMs));
    }
    ~OtherUser()
    {
        release();
        {
            QSqlDatabase db = QSqlDatabase::database(Name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(Name);
    }
    OtherUser(const OtherUser &) = delete;
    OtherUser &operator=(const OtherUser &) = delete;

    // BEGIN IMMEDIATE: no one else may write until release().
    void lock()
    {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        m_locked = true;
    }
    // As another program that keeps the file to itself: from here until the
    // other user goes, no one else reads or writes it (nor opens it usefully).
    void holdExclusively()
    {
        exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        exec(QStringLiteral("BEGIN EXCLUSIVE"));
        m_locked = true;
    }
    // A read left open, as a long report reads: others may still write, but
    // none can commit a change until release().
    void holdRead()
    {
        exec(QStringLiteral("BEGIN"));
        exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        m_locked = true;
    }
    // Ends the held transaction, keeping what it stored.
    void release()
    {
        if (m_locked)
            exec(QStringLiteral("COMMIT"));
        m_locked = false;
    }
    void exec(const QString &sql, const QVariantList &params = {})
    {
        QSqlQuery q(QSqlDatabase::database(Name, false));
        if (!q.prepare(sql))
            QFAIL(qPrintable(q.lastError().text()));
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        if (!q.exec())
            QFAIL(qPrintable(q.lastError().text()));
    }

private:
    static inline const QString Name = QStringLiteral("zz_other_user");
    bool m_locked = false;
};

// While it lives, the program's connection waits a tenth of a second for
// another user's lock, opening and for each statement, instead of the
// program's seconds; also the connections opened meanwhile.
class ShortWaits
{
public:
    ShortWaits() { DataSource::setBusyWaits(100, 100); }
    ~ShortWaits() { DataSource::setBusyWaits(1000, 5000); }
    ShortWaits(const ShortWaits &) = delete;
    ShortWaits &operator=(const ShortWaits &) = delete;
};
