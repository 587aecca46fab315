/*
 * Serves a grid whose cell texts come from a function the window supplies.
 */
#include "payments/LazyRowsModel.h"

LazyRowsModel::LazyRowsModel(QStringList headers, QSet<int> rightAligned, QObject *parent)
    : RowsModel(std::move(headers), parent), m_right(std::move(rightAligned))
{
}

void LazyRowsModel::setRows(int count, Text text)
{
    beginResetModel();
    // Tested before the move below empties the parameter; without a function the list has no rows.
    m_count = text ? count : 0;
    m_text = std::move(text);
    endResetModel();
}

QVariant LazyRowsModel::roleData(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole && m_right.contains(index.column()))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
