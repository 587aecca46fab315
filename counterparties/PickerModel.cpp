/*
 * Serves a grid from a list of row numbers and reads the partners behind them when a row is first
 * asked for. cell() goes through row(), and row() through block(), which keeps what it has read
 * until the list is replaced or the cache is full.
 */
#include "counterparties/PickerModel.h"

#include "common/Formats.h"

#include <algorithm>

PickerModel::PickerModel(QObject *parent)
    : RowsModel({QStringLiteral("NPWP"), QStringLiteral("NAMA WP"), QStringLiteral("ALAMAT WP"),
                 QStringLiteral("KODE POS"), QStringLiteral("TELEPON")},
                parent)
{
}

void PickerModel::setRowNumbers(std::vector<qint64> ids, bool npwpGrouped)
{
    beginResetModel();
    m_ids = std::move(ids);
    m_grouped = npwpGrouped;
    m_blocks.clear();
    endResetModel();
}

void PickerModel::clear()
{
    setRowNumbers({}, true);
}

const std::vector<Partner> &PickerModel::block(int b) const
{
    auto it = m_blocks.find(b);
    if (it != m_blocks.end())
        return it.value();
    // At most 65 blocks, or 16,640 rows, are kept. A reference from row() is good only until
    // another block is read.
    if (m_blocks.size() > 64)
        m_blocks.clear();
    const size_t first = size_t(b) * Block;
    // With 600 numbers, block 2 runs from 512 to 599 and has 88 rows.
    const size_t last = std::min(m_ids.size(), first + Block) - 1;
    std::vector<Partner> rows(last - first + 1);
    // The rows between the block's first and last number, matched to the block's
    // numbers (a search leaves gaps between them).
    size_t k = first;
    const bool dense = m_ids[last] - m_ids[first] < qint64(2 * Block);
    auto found = dense ? cPartnerInfo().rowsBetween(m_ids[first], m_ids[last])
                       : cPartnerInfo().rowsNumbered(
                             std::vector<qint64>(m_ids.begin() + long(first), m_ids.begin() + long(last) + 1));
    for (auto &[id, p] : found) {
        // Both sequences must ascend. With numbers 3, 7, 9 and found rows 3, 5, 9, row 5 is passed
        // over and 7 keeps an empty Partner.
        while (k <= last && m_ids[k] < id)
            ++k;
        if (k > last)
            break;
        if (m_ids[k] == id)
            rows[k - first] = std::move(p);
    }
    return m_blocks.insert(b, std::move(rows)).value();
}

const Partner &PickerModel::row(int r) const
{
    return block(r / Block).at(size_t(r % Block));
}

QString PickerModel::cell(int r, int c) const
{
    const Partner &p = row(r);
    switch (c) {
    case 0:
        return m_grouped ? Fmt::npwp(p.npwp) : p.npwp;
    case 1:
        return p.nama;
    case 2:
        return p.alamat;
    case 3:
        return p.kodePos;
    case 4:
        return p.telepon;
    }
    return QString();
}

QVariant PickerModel::roleData(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}
