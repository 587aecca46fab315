#pragma once
#include "library/core/TransactionGuard.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

// Many certificates (or any document rows) stored at once: one transaction
// over the whole batch and one prepared statement per table, the values bound,
// never spliced. The running totals follow each row through the tables'
// triggers, so they are exact when the batch commits. Any failure (a refused
// row, a duplicate number) throws LibraryError and, once the store is dropped
// uncommitted, leaves the database as it was before the batch.
//
//     CertificateBulkStore store;
//     const int t = store.table("F113301", {"NPWP", "KD_FORM", ...});
//     for (...) store.add(t, {npwp, "F113301", ...});
//     store.commit();
class CertificateBulkStore
{
public:
    CertificateBulkStore();
    ~CertificateBulkStore();
    CertificateBulkStore(const CertificateBulkStore &) = delete;
    CertificateBulkStore &operator=(const CertificateBulkStore &) = delete;

    // The rows `add` gives this table carry these columns, in this order.
    // Unknown tables and columns are refused. Returns the table's handle.
    int table(const QString &name, const QStringList &columns);
    // One row of the table: as many values as it has columns.
    void add(int table, const QVariantList &values);
    // Rows added so far.
    qint64 count() const { return m_count; }
    void commit();

private:
    struct Statement;
    TransactionGuard m_tx;
    std::vector<std::unique_ptr<Statement>> m_statements;
    qint64 m_count = 0;
};
