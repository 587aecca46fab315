#include "LazyRowsModel.h"

LazyRowsModel::LazyRowsModel(QStringList headers, QSet<int> rightAligned, QObject *parent)
    : QAbstractTableModel(parent), m_headers(std::move(headers)), m_right(std::move(rightAligned))
{
}

void LazyRowsModel::setRows(int count, Text text)
{
    beginResetModel();
    m_count = text ? count : 0;
    m_text = std::move(text);
    endResetModel();
}

int LazyRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int LazyRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant LazyRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    if (role == Qt::DisplayRole)
        return m_text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && m_right.contains(index.column()))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant LazyRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}
