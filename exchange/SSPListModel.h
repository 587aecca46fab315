#pragma once
#include "common/Formats.h"
#include "common/RowsModel.h"
#include "library/payments/SSPList.h"

#include <memory>

// The SSPs of a period as the export window lists them: "No.", "Tgl. SSP",
// "Zuzo Pajak" (the first day of the period's month), "MAP", "Kode Jenis
// Setoran", "Nilai SSP (Rp)" as "#,##0" and "NTPP". The list reads a row
// when it is first shown and its cells are made then, so a long list fills at
// once.
class SSPListModel : public RowsModel
{
    Q_OBJECT
public:
    explicit SSPListModel(QObject *parent = nullptr);
    void setRows(std::shared_ptr<const SSPList> rows);
    QString cell(int row, int column) const override;

protected:
    int count() const override { return m_rows ? m_rows->count() : 0; }
    QVariant roleData(const QModelIndex &index, int role) const override; // the number and the amount right-aligned

private:
    std::shared_ptr<const SSPList> m_rows;
    Fmt::Dates m_dates;
};
