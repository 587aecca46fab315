#pragma once
#include "common/RowsModel.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QStringList>
#include <vector>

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
    QString cell(int row, int column) const override;

protected:
    int count() const override { return int(m_rows.size()); }

private:
    std::vector<ColumnDef> m_columns;
    bool m_grouped = true;
    std::vector<Partner> m_rows;
};
