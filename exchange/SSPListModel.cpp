#include "SSPListModel.h"

#include "common/Formats.h"

namespace {
const char *const Headers[] = {"No.", "Tgl. SSP", "Zuzo Pajak", "MAP", "Kode Jenis Setoran", "Nilai SSP (Rp)",
                               "NTPP"};
}

void SSPListModel::setRows(std::shared_ptr<const SSPRows> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SSPListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
}

int SSPListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::size(Headers));
}

QVariant SSPListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_rows || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 || index.column() == 5 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    const SSPRow &s = (*m_rows)[size_t(index.row())];
    switch (index.column()) {
    case 0: return QString::number(index.row() + 1);
    case 1: return Fmt::date(s.tglSSP);
    case 2: return Fmt::date(QDate(s.year, s.month, 1));
    case 3: return s.kdMAP;
    case 4: return s.kdJnsStr;
    case 5: return Fmt::amount(s.jmlByr);
    case 6: return s.ntpp;
    default: return {};
    }
}

QVariant SSPListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return QString::fromLatin1(Headers[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}
