#pragma once
#include "common/RowsModel.h"
#include "library/documents/CertificateListRows.h"

#include <QStringList>
#include <memory>
#include <vector>

// One page of a list section for its grid: the rows from an offset of the
// section's current order, read from the row set only when a cell is drawn, so
// a page of any size fills at once. The first column carries the row's check
// box; a click on a row is the window's business (the check never changes by
// itself).
class ListPageModel : public RowsModel
{
    Q_OBJECT
public:
    // What a column shows.
    // Npwp: the NPWP alone; Objek: the gross; NoBukti: the number (a payment's
    // NTPP); Seq: a payment's sequence number, kept in a hidden column. A share
    // sale: NpwpBursa the NPWP "/" the exchange, and its three amounts. A
    // Pasal 24 row: ForeignTax the tax paid abroad. Alamat: the address alone
    // (a rented unit's location); NamaAlamat: the name " / " the address.
    enum class Column {
        RowNumber,
        NpwpAlamat,
        Nama,
        NoBukti,
        Tanggal,
        Objek,
        Pph,
        Npwp,
        Remark,
        Seq,
        NpwpBursa,
        SahamPendiri,
        BukanSahamPendiri,
        Obligasi,
        ForeignTax,
        Alamat,
        NamaAlamat
    };
    // What a click on the column's header does: Auto sorts by the column when
    // it has a field to sort by and does nothing otherwise; Flip only turns
    // the direction of the sort in force.
    enum class Click { Auto, Sort, Flip, None };
    struct ColumnDef
    {
        Column column;
        QString header;
        Click click = Click::Auto;
        QString separator = QStringLiteral("/"); // NpwpAlamat: between the NPWP and the address
    };

    explicit ListPageModel(std::vector<ColumnDef> columns, QObject *parent = nullptr);

    // Shows rows [offset, offset + count) of the row set's current order; every
    // check is cleared.
    void setPage(std::shared_ptr<const CertificateListRows> rows, int offset, int count);
    void clear();

    const std::vector<ColumnDef> &columns() const { return m_columns; }
    const CertificateListRow &row(int pageRow) const;
    bool isChecked(int pageRow) const { return m_checked.at(size_t(pageRow)); }
    void setChecked(int pageRow, bool checked);
    void setAllChecked(bool checked);
    QList<int> checkedRows() const; // in page order
    int checkedCount() const;
    // The cell's text as the grid shows it.
    QString text(int pageRow, int column) const;
    QString cell(int row, int column) const override { return text(row, column); }
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    int count() const override { return m_count; }
    // The check box on the first column; amounts right-aligned, the rest left.
    QVariant roleData(const QModelIndex &index, int role) const override;

private:
    std::vector<ColumnDef> m_columns;
    std::shared_ptr<const CertificateListRows> m_rows;
    int m_offset = 0;
    int m_count = 0;
    std::vector<bool> m_checked;
};
