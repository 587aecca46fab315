#pragma once
#include "library/payments/cSSP.h"

#include <QAbstractTableModel>
#include <memory>

// The SSPs of a period as the export window lists them: "No.", "Tgl. SSP",
// "Zuzo Pajak" (the first day of the period's month), "MAP", "Kode Jenis
// Setoran", "Nilai SSP (Rp)" as "#,##0" and "NTPP". The cells are made when
// shown, so a long list fills at once.
class SSPListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(std::shared_ptr<const SSPRows> rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const SSPRows> m_rows;
};
