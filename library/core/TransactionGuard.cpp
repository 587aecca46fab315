#include "library/core/TransactionGuard.h"

#include "library/core/DataSource.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/LibraryError.h"
#include "library/core/SqliteEngine.h"

#include <QSqlError>
#include <QSqlQuery>

#include <vector>

namespace {
int g_depth = 0;
// The work onRollback keeps, per level of the open transaction (1: the
// transaction itself, 2 and on: its savepoints).
std::vector<std::vector<std::function<void()>>> g_undo;

std::vector<std::function<void()>> &undoAt(int level)
{
    if (g_undo.size() <= size_t(level))
        g_undo.resize(size_t(level) + 1);
    return g_undo[size_t(level)];
}

void runUndo(int level)
{
    std::vector<std::function<void()>> undo = std::move(undoAt(level));
    undoAt(level).clear();
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
            // Putting an object back in memory is all it does; nothing to report.
        }
    }
}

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
    undoAt(m_level).clear();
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
        undoAt(m_level).clear();
    } else {
        run(m_db, QStringLiteral("RELEASE zz_sp%1").arg(m_level));
        // The savepoint's changes now belong to the level around it.
        std::vector<std::function<void()>> &outer = undoAt(m_level - 1);
        for (auto &u : undoAt(m_level))
            outer.push_back(std::move(u));
        undoAt(m_level).clear();
    }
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
    runUndo(m_level);
}

int TransactionGuard::depth()
{
    return g_depth;
}

void TransactionGuard::onRollback(std::function<void()> undo)
{
    if (g_depth > 0)
        undoAt(g_depth).push_back(std::move(undo));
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
