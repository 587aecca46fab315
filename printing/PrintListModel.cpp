/*
 * Holds the rows of the print list and turns them into cell texts on demand. setRows swaps in rows
 * and descriptions together, and each row points to its description by index, so rows of the same
 * kind share one text. Check marks come from CheckedRowsModel.
 */
#include "printing/PrintListModel.h"

PrintListModel::PrintListModel(QObject *parent)
    : CheckedRowsModel({QStringLiteral("Uraian"), QStringLiteral("Zuzo Pajak"), QStringLiteral("Thn. Pajak"),
                        QStringLiteral("No Bukti"), QStringLiteral("Pembetulan"), QStringLiteral("Kode Form")},
                       true, parent)
{
    setUserCheckable(true);
}

void PrintListModel::setRows(std::vector<Row> rows, QStringList descriptions)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_descriptions = std::move(descriptions);
    // Cleared within the reset, so that marks set for the old rows do not pass to the new ones.
    clearChecks();
    endResetModel();
}

QString PrintListModel::description(int r) const
{
    const int d = row(r).description;
    // QStringList::value gives an empty text for an index past the end.
    return d < 0 ? QString() : m_descriptions.value(d);
}

QString PrintListModel::cell(int r, int column) const
{
    const PrintedRow &d = row(r).doc;
    switch (column) {
    case 0:
        return description(r);
    case 1:
        return QString::number(d.masa);
    case 2:
        return QString::number(d.tahun);
    case 3:
        return d.noBukti;
    case 4:
        return QString::number(d.pembetulan);
    case 5:
        return d.kdForm;
    default:
        return QString();
    }
}

QVariant PrintListModel::roleData(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        const int c = index.column();
        // Centres period, year and revision; other roles, the check mark among them, go to the
        // base class.
        const bool centred = c == 1 || c == 2 || c == 4;
        return QVariant::fromValue(Qt::Alignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return CheckedRowsModel::roleData(index, role);
}
