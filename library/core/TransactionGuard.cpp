#include "library/core/TransactionGuard.h"

#include "library/core/DataSource.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/LibraryError.h"
#include "library/core/SqliteEngine.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
int g_depth = 0;

void run(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throwSqlError(q);
}
} // namespace

TransactionGuard::TransactionGuard() : m_db(DataSource::connection())
{
    begin();
}

TransactionGuard::TransactionGuard(QSqlDatabase db) : m_db(db)
{
    begin();
}

void TransactionGuard::begin()
{
    m_level = g_depth + 1;
    if (m_level == 1)
        run(m_db, QStringLiteral("BEGIN IMMEDIATE"));
    else
        run(m_db, QStringLiteral("SAVEPOINT zz_sp%1").arg(m_level));
    g_depth = m_level;
}

void TransactionGuard::commit()
{
    if (m_done)
        return;
    if (m_level == 1) {
        // A read in the transaction that found the file damaged may have been
        // caught on the way: nothing of it is committed.
        const QString file = EngineFailure::fileOf(SqliteEngine::handle(m_db));
        if (EngineFailure::isDamaged(file))
            throw DatabaseError(EngineFailure::text(EngineFailure::Kind::Damaged, file));
        run(m_db, QStringLiteral("COMMIT"));
    } else
        run(m_db, QStringLiteral("RELEASE zz_sp%1").arg(m_level));
    m_done = true;
    g_depth = m_level - 1;
}

TransactionGuard::~TransactionGuard()
{
    if (m_done)
        return;
    QSqlQuery q(m_db);
    if (m_level == 1) {
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        q.exec(QStringLiteral("ROLLBACK TO zz_sp%1").arg(m_level));
        q.exec(QStringLiteral("RELEASE zz_sp%1").arg(m_level));
    }
    g_depth = m_level - 1;
}

int TransactionGuard::depth()
{
    return g_depth;
}

ReadTogether::ReadTogether() : m_db(DataSource::connection())
{
    m_own = m_db.driverName() == QLatin1String("QSQLITE") && g_depth == 0 && m_db.transaction();
}

ReadTogether::~ReadTogether()
{
    // Nothing was written: ending the transaction cannot lose anything.
    if (m_own)
        m_db.commit();
}
