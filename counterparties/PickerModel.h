#pragma once
#include "library/counterparties/cPartnerInfo.h"

#include <QAbstractTableModel>
#include <QHash>
#include <vector>

// The picker's grid over the whole register or a search: only the row numbers
// are read up front; the rows themselves are read in blocks as the grid shows
// them, so a register of any size opens at once.
class PickerModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit PickerModel(QObject *parent = nullptr);

    void setRowNumbers(std::vector<qint64> ids, bool npwpGrouped);
    void clear();
    const Partner &row(int r) const;
    QString cell(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static constexpr int Block = 256;
    const std::vector<Partner> &block(int b) const;
    std::vector<qint64> m_ids;
    bool m_grouped = true;
    mutable QHash<int, std::vector<Partner>> m_blocks;
};
