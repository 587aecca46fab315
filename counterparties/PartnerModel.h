#pragma once
#include "library/cPartnerInfo.h"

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

protected:
    CheckedRowsModel(bool checkable, QObject *parent);
    void clearChecks() { m_checked.clear(); } // within a reset of the rows
    // What data() answers for Qt::CheckStateRole.
    QVariant checkState(const QModelIndex &index) const;

private:
    bool m_checkable;
    QSet<int> m_checked;
};

// Counterparties for a grid, shown lazily so that a list of any length opens at
// once. The columns are chosen per window; the register's page also carries a
// check mark per row.
class PartnerModel : public CheckedRowsModel
{
    Q_OBJECT
public:
    enum Column {
        Number,
        Npwp,
        NpwpGrouped,
        Nama,
        Alamat,
        KodePos,
        Telepon,
        JenisNumber,
        JenisText,
        Merek,
        KodeFaktur
    };
    struct ColumnDef
    {
        Column column;
        QString header;
        bool trimmed = false;
    };
    PartnerModel(std::vector<ColumnDef> columns, bool checkable, QObject *parent = nullptr);

    void setRows(std::vector<Partner> rows, bool npwpGrouped = true);
    void clear();
    const std::vector<Partner> &rows() const { return m_rows; }
    const Partner &row(int r) const { return m_rows.at(size_t(r)); }
    // The cell's text as the grid shows it.
    QString cell(int row, int column) const;

    void setAllChecked(bool checked);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ColumnDef> m_columns;
    bool m_grouped = true;
    std::vector<Partner> m_rows;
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

class QTableView;
namespace Grid {
// A report-style grid: whole rows selected, one at a time, no editing, uniform rows.
void setUp(QTableView *view, QAbstractItemModel *model, const QList<int> &widthsTwips = {});
int twips(int t); // twips → pixels at 96 dpi
} // namespace Grid
