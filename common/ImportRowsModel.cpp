#include "ImportRowsModel.h"

#include "library/exchange/ImportLoad.h"

ImportRowsModel::ImportRowsModel(bool withReasons, QObject *parent)
    : QAbstractTableModel(parent), m_withReasons(withReasons)
{
}

void ImportRowsModel::setHeaders(const QStringList &fieldHeaders)
{
    beginResetModel();
    m_headers = QStringList{QStringLiteral("No.")} + fieldHeaders;
    if (m_withReasons)
        m_headers << QStringLiteral("Keterangan Tidak Valid");
    m_rows = nullptr;
    endResetModel();
}

void ImportRowsModel::setRows(const ImportRows *rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

QString ImportRowsModel::cell(int row, int column) const
{
    if (!m_rows || row < 0 || row >= m_rows->size() || column < 0 || column >= m_headers.size())
        return QString();
    if (column == 0)
        return QString::number(row + 1);
    if (m_withReasons && column == m_headers.size() - 1)
        return m_rows->reasons(row).trimmed();
    return m_rows->field(row, column - 1).toString();
}

int ImportRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows ? 0 : m_rows->size();
}

int ImportRowsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_headers.size()); }

QVariant ImportRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return cell(index.row(), index.column());
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}
