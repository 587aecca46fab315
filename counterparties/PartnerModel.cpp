#include "PartnerModel.h"

#include "common/Formats.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

CheckedRowsModel::CheckedRowsModel(bool checkable, QObject *parent)
    : QAbstractTableModel(parent), m_checkable(checkable)
{
}

void CheckedRowsModel::setChecked(int row, bool checked)
{
    if (checked == isChecked(row))
        return;
    if (checked)
        m_checked.insert(row);
    else
        m_checked.remove(row);
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

QList<int> CheckedRowsModel::checkedRows() const
{
    QList<int> rows(m_checked.begin(), m_checked.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QVariant CheckedRowsModel::checkState(const QModelIndex &index) const
{
    if (m_checkable && index.column() == 0)
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

PartnerModel::PartnerModel(std::vector<ColumnDef> columns, bool checkable, QObject *parent)
    : CheckedRowsModel(checkable, parent), m_columns(std::move(columns))
{
}

void PartnerModel::setRows(std::vector<Partner> rows, bool npwpGrouped)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_grouped = npwpGrouped;
    clearChecks();
    endResetModel();
}

void PartnerModel::clear()
{
    setRows({});
}

QString PartnerModel::cell(int r, int c) const
{
    const Partner &p = m_rows.at(size_t(r));
    const ColumnDef &s = m_columns.at(size_t(c));
    QString v;
    switch (s.column) {
    case Number:
        return QString::number(r + 1);
    case Npwp:
        v = p.npwp;
        break;
    case NpwpGrouped:
        return m_grouped ? Fmt::npwp(p.npwp) : p.npwp;
    case Nama:
        v = p.nama;
        break;
    case Alamat:
        v = p.alamat;
        break;
    case KodePos:
        v = p.kodePos;
        break;
    case Telepon:
        v = p.telepon;
        break;
    case JenisNumber:
        return p.jenis == 0 ? QString() : QString::number(p.jenis);
    case JenisText:
        return p.jenis == 1 ? QStringLiteral("Pemungut") : QStringLiteral("Bukan Pemungut");
    case Merek:
        v = p.merek;
        break;
    case KodeFaktur:
        v = p.kodeFaktur;
        break;
    }
    return s.trimmed ? v.trimmed() : v;
}

void PartnerModel::setAllChecked(bool checked)
{
    for (int r = 0; r < rowCount(); ++r)
        setChecked(r, checked);
}

int PartnerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PartnerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant PartnerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::CheckStateRole)
        return checkState(index);
    return {};
}

QVariant PartnerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < int(m_columns.size()))
        return m_columns.at(size_t(section)).header;
    return {};
}

TextRowsModel::TextRowsModel(QStringList headers, bool checkable, QObject *parent)
    : CheckedRowsModel(checkable, parent), m_headers(std::move(headers))
{
}

void TextRowsModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    clearChecks();
    endResetModel();
}

void TextRowsModel::append(QStringList row)
{
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void TextRowsModel::clear()
{
    setRows({});
}

int TextRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TextRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TextRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows.at(size_t(index.row())).value(index.column());
    if (role == Qt::CheckStateRole)
        return checkState(index);
    return {};
}

QVariant TextRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return {};
}

int Grid::twips(int t)
{
    return t / 15;
}

void Grid::setUp(QTableView *view, QAbstractItemModel *model, const QList<int> &widthsTwips)
{
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setWordWrap(false);
    for (int i = 0; i < widthsTwips.size(); ++i)
        view->setColumnWidth(i, twips(widthsTwips.at(i)));
}
