#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <vector>

#include "library/core/RowBlocks.h"

// One PBK as the period's list shows it.
struct PBKRow
{
    QString noBukti;
    QString month, year; // MsPjkPBK and ThPjkPBK as stored
    QDate berlaku;
    qint64 jumlah = 0;
};

// The PBKs of a taxpayer's article, period and revision as the list shows
// them, the draft never, by TanggalBerlaku and number, read on demand: at open
// the order from the list's index and the count, the amount from the running
// totals; a row is read with the rows around it when it is first asked for.
// Rowids are the SQLite engine's: on another connection every row is read at
// open.
class PBKList
{
public:
    PBKList(const QString &npwp, int pasal, int month, int year, int revision);

    int count() const { return int(m_rowids.empty() ? m_all.size() : m_rowids.size()); }
    qint64 total() const { return m_total; }
    // The row at a place of the list; one deleted since the open comes back empty.
    const PBKRow &row(int index) const;

    // The schema step of the index that holds the list's order.
    static void orderIndex(QSqlDatabase db);

private:
    QVariantList m_params;
    qint64 m_total = 0;
    std::vector<qint64> m_rowids; // the order, when rows are read on demand
    std::vector<PBKRow> m_all;    // every row, when they were read at open
    RowBlocks<PBKRow> m_blocks;   // the rows read on demand
    PBKRow m_none;
};
