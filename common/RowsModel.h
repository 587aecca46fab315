#pragma once
#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <vector>

// A grid's model whose rows may carry a check mark on the first column.
class CheckedRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    bool isChecked(int row) const { return m_checked.contains(row); }
    void setChecked(int row, bool checked);
    QList<int> checkedRows() const; // in row order
    void setAllChecked(bool checked);
    // A person ticks a row by its check box (a click on it, Space) instead of
    // the window toggling marks on a row click.
    void setUserCheckable(bool on) { m_userCheckable = on; }
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

protected:
    CheckedRowsModel(bool checkable, QObject *parent);
    void clearChecks() { m_checked.clear(); } // within a reset of the rows
    // What data() answers for Qt::CheckStateRole.
    QVariant checkState(const QModelIndex &index) const;

private:
    bool m_checkable;
    bool m_userCheckable = false;
    QSet<int> m_checked;
};

// Rows of plain texts (the import's lists, the reference lists), with an
// optional check mark on the first column.
class TextRowsModel : public CheckedRowsModel
{
    Q_OBJECT
public:
    TextRowsModel(QStringList headers, bool checkable, QObject *parent = nullptr);
    void setRows(std::vector<QStringList> rows);
    void append(QStringList row);
    void clear();
    const QStringList &row(int r) const { return m_rows.at(size_t(r)); }
    const std::vector<QStringList> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    std::vector<QStringList> m_rows;
};

namespace CheckList {
// One check mark at most: the clicked row toggles, every other row loses its mark.
void toggleOnly(CheckedRowsModel *model, int row);
} // namespace CheckList
