/*
 * Backs Qt table views with rows of text and optional check marks. The view asks data(), which
 * takes display text from cell() and hands other roles to roleData(), where the checked model
 * answers for column 0. Marks are a set of row numbers kept apart from the rows, so setRows()
 * clears them within the same reset that replaces the rows.
 */
#include "common/RowsModel.h"

#include <algorithm>
#include <exception>

RowsModel::RowsModel(QStringList headers, QObject *parent) : QAbstractTableModel(parent), m_headers(std::move(headers))
{
}

int RowsModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : count();
}

int RowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role != Qt::DisplayRole)
        return roleData(index, role);
    try {
        return cell(index.row(), index.column());
    } catch (const std::exception &) {
        return QString(); // a read failing while the grid paints leaves the cell empty
    }
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return {};
}

QVariant RowsModel::roleData(const QModelIndex &, int) const
{
    return {};
}

CheckedRowsModel::CheckedRowsModel(QStringList headers, bool checkable, QObject *parent)
    : RowsModel(std::move(headers), parent), m_checkable(checkable)
{
}

void CheckedRowsModel::setChecked(int row, bool checked)
{
    // Stopping on an unchanged mark keeps views from being told of a change that did not happen.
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
    // QSet keeps no order, so the copy is sorted; being a copy, it also stays valid while a caller
    // changes the marks.
    QList<int> rows(m_checked.begin(), m_checked.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CheckedRowsModel::setAllChecked(bool checked)
{
    // One change told for every row: a list of many rows checks at once.
    m_checked.clear();
    if (checked)
        for (int r = 0, n = rowCount(); r < n; ++r)
            m_checked.insert(r);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

Qt::ItemFlags CheckedRowsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_checkable && m_userCheckable && index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool CheckedRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // Only Qt::Checked sets the mark; unchecked and partially checked both clear it.
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant CheckedRowsModel::roleData(const QModelIndex &index, int role) const
{
    if (role == Qt::CheckStateRole && m_checkable && index.column() == 0)
        return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
}

TextRowsModel::TextRowsModel(QStringList headers, bool checkable, QObject *parent)
    : CheckedRowsModel(std::move(headers), checkable, parent)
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
    // The new row's number is the count before the push: with 3 rows, first and last are both 3.
    // Existing marks keep their rows, since nothing shifts.
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void TextRowsModel::clear()
{
    setRows({});
}

void CheckList::toggleOnly(CheckedRowsModel *model, int row)
{
    if (row < 0 || row >= model->rowCount())
        return;
    // Read before the loop clears it: with rows 2 and 5 marked, a call for row 5 leaves no marks,
    // while one for row 3 leaves only that row marked.
    const bool was = model->isChecked(row);
    for (int r : model->checkedRows())
        model->setChecked(r, false);
    model->setChecked(row, !was);
}
