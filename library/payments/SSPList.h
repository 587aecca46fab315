#pragma once
#include "library/core/RowBlocks.h"
#include "library/payments/cSSP.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

class NewMapCodes;

// SSPs as a list shows them, by TglSSP, NTPP, TableKey, read on demand: at
// open, one pass gives the order and the count; a row is read with the rows
// around it when it is first asked for. Rowids are the SQLite engine's: on
// another connection every row is read at open.
class SSPList
{
public:
    SSPList(); // no SSP
    // A taxpayer's SSPs of an article, period and revision: the order from the
    // list's index, the amount from the running totals.
    SSPList(int pasal, const QString &npwp, int month, int year, int revision);
    // The SSPs that pass `where` (terms over "DATSSP s", their values in
    // `params`): the order and the amount from the one pass.
    SSPList(const QString &where, const QVariantList &params);
    ~SSPList();
    SSPList(const SSPList &) = delete;
    SSPList &operator=(const SSPList &) = delete;

    int count() const { return m_count; }
    qint64 total() const { return m_total; }
    // The row at a place of the list; a row deleted since the open comes back
    // empty (no date, no codes).
    const SSPRow &row(int index) const;

    // Every row of the period at once, in the list's order.
    static SSPRows every(int pasal, const QString &npwp, int month, int year, int revision);

    // The schema step of the index that holds the list's order.
    static void orderIndex(QSqlDatabase db);

private:
    // The order, and the amount when `sum`; every row where not on SQLite.
    void open(bool sum);

    QString m_where;
    QVariantList m_params;
    int m_count = 0;
    qint64 m_total = 0;
    std::vector<qint64> m_rowids; // the order, when rows are read on demand
    SSPRows m_all;                // every row, when they were read at open
    std::unique_ptr<NewMapCodes> m_newMaps;
    RowBlocks<SSPRow> m_blocks; // the rows read on demand
    SSPRow m_none;
};
