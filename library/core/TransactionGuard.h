#pragma once
#include <QSqlDatabase>
#include <functional>

// One transaction on the shared connection: rolled back in the destructor unless
// commit() was called. Guards nest: an inner guard becomes a savepoint, so a
// library operation that runs its own transaction can be part of a larger one.
class TransactionGuard
{
public:
    TransactionGuard();
    explicit TransactionGuard(QSqlDatabase db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();
    static int depth();
    // Work that puts an object back as it was before a change of the open
    // transaction (or savepoint): run when that change is rolled back, kept
    // with the change when a savepoint is released into its transaction, and
    // forgotten once the transaction commits. Outside a transaction nothing
    // is kept.
    static void onRollback(std::function<void()> undo);

private:
    void begin();
    QSqlDatabase m_db;
    int m_level = 0;
    bool m_done = false;
};

// Reads that must see one state of the database, such as a count and the sums
// beside it: one read transaction of their own on an SQLite connection, unless
// a transaction is open already; it ends with this object.
class ReadTogether
{
public:
    ReadTogether();
    ~ReadTogether();
    ReadTogether(const ReadTogether &) = delete;
    ReadTogether &operator=(const ReadTogether &) = delete;

private:
    QSqlDatabase m_db;
    bool m_own = false;
};
