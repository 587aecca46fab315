#pragma once
#include "common/RowsModel.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QHash>
#include <vector>

// The picker's grid over the whole register or a search: only the row numbers
// are read up front; the rows themselves are read in blocks as the grid shows
// them, so a register of any size opens at once.
class PickerModel : public RowsModel
{
    Q_OBJECT
public:
    explicit PickerModel(QObject *parent = nullptr);

    void setRowNumbers(std::vector<qint64> ids, bool npwpGrouped);
    void clear();
    const Partner &row(int r) const;
    QString cell(int row, int column) const override;

protected:
    int count() const override { return int(m_ids.size()); }
    QVariant roleData(const QModelIndex &index, int role) const override; // the NPWP centred

private:
    static constexpr int Block = 256;
    const std::vector<Partner> &block(int b) const;
    std::vector<qint64> m_ids;
    bool m_grouped = true;
    mutable QHash<int, std::vector<Partner>> m_blocks;
};
