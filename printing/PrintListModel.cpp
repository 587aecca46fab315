#include "PrintListModel.h"

namespace {
const char *const Headers[] = {"Uraian", "Zuzo Pajak", "Thn. Pajak", "No Bukti", "Pembetulan", "Kode Form"};
constexpr int Columns = 6;
} // namespace

PrintListModel::PrintListModel(QObject *parent) : CheckedRowsModel(true, parent)
{
    setUserCheckable(true);
}

void PrintListModel::setRows(std::vector<Row> rows, QStringList descriptions)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_descriptions = std::move(descriptions);
    clearChecks();
    endResetModel();
}

QString PrintListModel::description(int r) const
{
    const int d = row(r).description;
    return d < 0 ? QString() : m_descriptions.value(d);
}

int PrintListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PrintListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant PrintListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::CheckStateRole)
        return checkState(index);
    if (role == Qt::TextAlignmentRole) {
        const int c = index.column();
        const bool centred = c == 1 || c == 2 || c == 4;
        return QVariant::fromValue(Qt::Alignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole)
        return {};
    const PrintedRow &d = row(index.row()).doc;
    switch (index.column()) {
    case 0: return description(index.row());
    case 1: return QString::number(d.masa);
    case 2: return QString::number(d.tahun);
    case 3: return d.noBukti;
    case 4: return QString::number(d.pembetulan);
    case 5: return d.kdForm;
    default: return {};
    }
}

QVariant PrintListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Columns)
        return QString::fromLatin1(Headers[section]);
    return {};
}
