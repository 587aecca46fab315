/*
 * Turns a shared list of payments into table cells on demand: a cell is looked up and formatted
 * when it is asked for. setRows swaps the whole list, and a null pointer empties the table.
 */
#include "exchange/SSPListModel.h"

#include "common/Formats.h"

SSPListModel::SSPListModel(QObject *parent)
    : RowsModel({QStringLiteral("No."), QStringLiteral("Tgl. SSP"), QStringLiteral("Zuzo Pajak"), QStringLiteral("MAP"),
                 QStringLiteral("Kode Jenis Setoran"), QStringLiteral("Nilai SSP (Rp)"), QStringLiteral("NTPP")},
                parent)
{
}

void SSPListModel::setRows(std::shared_ptr<const SSPList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_dates = Fmt::Dates(); // the regional format as it stands for the rows now listed
    endResetModel();
}

QString SSPListModel::cell(int row, int column) const
{
    // Needs a list to be set; without one count() gives 0, so there is no row to ask for.
    const SSPRow &s = m_rows->row(row);
    switch (column) {
    case 0:
        return QString::number(row + 1);
    case 1:
        return m_dates(s.tglSSP);
    case 2:
        // Month 3 of 2010 becomes 1 March 2010, written in the regional format.
        return m_dates(QDate(s.year, s.month, 1));
    case 3:
        return s.kdMAP;
    case 4:
        return s.kdJnsStr;
    case 5:
        return Fmt::amount(s.jmlByr);
    case 6:
        return s.ntpp;
    default:
        return QString();
    }
}

QVariant SSPListModel::roleData(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 || index.column() == 5 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    return {};
}
