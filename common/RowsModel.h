#pragma once
#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <vector>

// A grid's model of texts, read-only: the columns are named by its headers,
// a cell shows the text cell() makes for it when the grid draws it (a cell
// that cannot be read then stays empty), and every other role is answered by
// roleData(). A model states only its rows and how a cell reads.
class RowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The cell's text as the grid shows it.
    virtual QString cell(int row, int column) const = 0;
    const QStringList &headers() const { return m_headers; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    RowsModel(QStringList headers, QObject *parent);
    // The headers of a model whose columns each name theirs (`header`).
    template <class Columns> static QStringList headersOf(const Columns &columns)
    {
        QStringList headers;
        for (const auto &c : columns)
            headers << c.header;
        return headers;
    }
    void setHeaders(QStringList headers) { m_headers = std::move(headers); } // within a reset of the rows
    // The number of rows shown.
    virtual int count() const = 0;
    // What data() answers for a role other than the display (none by default).
    virtual QVariant roleData(const QModelIndex &index, int role) const;

private:
    QStringList m_headers;
};

// A grid's model whose rows may carry a check mark on the first column.
class CheckedRowsModel : public RowsModel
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
    CheckedRowsModel(QStringList headers, bool checkable, QObject *parent);
    void clearChecks() { m_checked.clear(); } // within a reset of the rows
    // The check mark, for Qt::CheckStateRole.
    QVariant roleData(const QModelIndex &index, int role) const override;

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
    QString cell(int row, int column) const override { return m_rows.at(size_t(row)).value(column); }

protected:
    int count() const override { return int(m_rows.size()); }

private:
    std::vector<QStringList> m_rows;
};

namespace CheckList {
// One check mark at most: the clicked row toggles, every other row loses its mark.
void toggleOnly(CheckedRowsModel *model, int row);
} // namespace CheckList
