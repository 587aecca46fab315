/*
 * Shows one page of a shared row list as a table with a check mark per row. setPage() takes the
 * list with an offset and a count, row() adds the offset to reach the right record, and text() and
 * roleData() render it by the column definitions. Checks are kept apart from the records, one flag
 * per page row, so each new page starts unchecked.
 */
#include "common/ListPageModel.h"

#include "common/Formats.h"

#include <algorithm>

// The base class is initialised first, so headersOf() reads the columns before they are moved into
// the member.
ListPageModel::ListPageModel(std::vector<ColumnDef> columns, QObject *parent)
    : RowsModel(headersOf(columns), parent), m_columns(std::move(columns))
{
}

void ListPageModel::setPage(std::shared_ptr<const CertificateListRows> rows, int offset, int count)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_offset = qMax(0, offset);
    // The last page may be short: 45 records with offset 40 and count 20 give 5 rows. No list
    // gives 0.
    m_count = m_rows ? qBound(0, count, m_rows->RecordCount() - m_offset) : 0;
    m_checked.assign(size_t(m_count), false);
    endResetModel();
}

void ListPageModel::clear()
{
    setPage(nullptr, 0, 0);
}

// Needs a page to be set and a pageRow within it; neither is checked here. The reference points
// into the shared list, so copy the row if it must outlast setPage() or clear().
const CertificateListRow &ListPageModel::row(int pageRow) const
{
    return m_rows->row(m_offset + pageRow);
}

void ListPageModel::setChecked(int pageRow, bool checked)
{
    // Rows outside the page and unchanged states are ignored without a signal.
    if (pageRow < 0 || pageRow >= m_count || m_checked[size_t(pageRow)] == checked)
        return;
    m_checked[size_t(pageRow)] = checked;
    const QModelIndex i = index(pageRow, 0);
    emit dataChanged(i, i, {Qt::CheckStateRole});
}

void ListPageModel::setAllChecked(bool checked)
{
    // An empty page has no last row to name in the signal.
    if (m_count == 0)
        return;
    m_checked.assign(size_t(m_count), checked);
    emit dataChanged(index(0, 0), index(m_count - 1, 0), {Qt::CheckStateRole});
}

// These are page rows in ascending order, as row() and setChecked() expect them, not positions in
// the whole list.
QList<int> ListPageModel::checkedRows() const
{
    QList<int> out;
    for (int r = 0; r < m_count; ++r)
        if (m_checked[size_t(r)])
            out << r;
    return out;
}

int ListPageModel::checkedCount() const
{
    return int(std::count(m_checked.begin(), m_checked.end(), true));
}

QString ListPageModel::text(int pageRow, int column) const
{
    const CertificateListRow &r = row(pageRow);
    const ColumnDef &def = m_columns.at(size_t(column));
    switch (def.column) {
    case Column::RowNumber:
        // Counts within the page, so its first row shows 1 whatever the offset.
        return QString::number(pageRow + 1);
    case Column::NpwpAlamat:
        return Fmt::npwp(r.npwp) + def.separator + r.alamat;
    case Column::Nama:
        return r.nama;
    case Column::NoBukti:
        return r.noBukti;
    case Column::Tanggal:
        return r.tanggal.isValid() ? r.tanggal.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case Column::Objek:
        return Fmt::amount(r.objek);
    case Column::Pph:
        return Fmt::amount(r.pph);
    case Column::Npwp:
        return Fmt::npwp(r.npwp);
    case Column::Remark:
        return r.remark;
    case Column::Seq:
        return QString::number(r.seq);
    case Column::NpwpBursa:
        return Fmt::npwp(r.npwp) + QLatin1Char('/') + r.bursa;
    case Column::SahamPendiri:
        return Fmt::amount(r.founder);
    case Column::BukanSahamPendiri:
        return Fmt::amount(r.nonFounder);
    case Column::Obligasi:
        return Fmt::amount(r.bonds);
    case Column::ForeignTax:
        return Fmt::amount(r.foreignTax);
    case Column::Alamat:
        return r.alamat;
    case Column::NamaAlamat:
        return r.nama + QStringLiteral(" / ") + r.alamat;
    }
    return QString();
}

QVariant ListPageModel::roleData(const QModelIndex &index, int role) const
{
    const Column c = m_columns.at(size_t(index.column())).column;
    switch (role) {
    case Qt::CheckStateRole:
        // The check mark lives in the first column, which is why the change signals name only
        // column 0.
        if (index.column() == 0)
            return m_checked[size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole:
        if (c == Column::Objek || c == Column::Pph || c == Column::SahamPendiri || c == Column::BukanSahamPendiri ||
            c == Column::Obligasi || c == Column::ForeignTax)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

Qt::ItemFlags ListPageModel::flags(const QModelIndex &index) const
{
    // Items are not user-checkable, so a standard view does not toggle them itself; checks change
    // through setChecked() and setAllChecked().
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
