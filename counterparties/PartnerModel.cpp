/*
 * Holds partners in memory and turns them into cell texts, with the column list given at
 * construction deciding which field each column shows.
 */
#include "counterparties/PartnerModel.h"

#include "common/Formats.h"

// The base class is initialised before m_columns, so headersOf reads the columns before they are
// moved away.
PartnerModel::PartnerModel(std::vector<ColumnDef> columns, bool checkable, QObject *parent)
    : CheckedRowsModel(headersOf(columns), checkable, parent), m_columns(std::move(columns))
{
}

void PartnerModel::setRows(std::vector<Partner> rows, bool npwpGrouped)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_grouped = npwpGrouped;
    clearChecks();
    endResetModel();
}

void PartnerModel::clear()
{
    // The default argument also sets m_grouped back to true.
    setRows({});
}

QString PartnerModel::cell(int r, int c) const
{
    const Partner &p = m_rows.at(size_t(r));
    const ColumnDef &s = m_columns.at(size_t(c));
    QString v;
    switch (s.column) {
    case Number:
        return QString::number(r + 1);
    case Npwp:
        v = p.npwp;
        break;
    case NpwpGrouped:
        return m_grouped ? Fmt::npwp(p.npwp) : p.npwp;
    case Nama:
        v = p.nama;
        break;
    case Alamat:
        v = p.alamat;
        break;
    case KodePos:
        v = p.kodePos;
        break;
    case Telepon:
        v = p.telepon;
        break;
    case JenisNumber:
        return p.jenis == 0 ? QString() : QString::number(p.jenis);
    case JenisText:
        return p.jenis == 1 ? QStringLiteral("Pemungut") : QStringLiteral("Bukan Pemungut");
    case Merek:
        v = p.merek;
        break;
    case KodeFaktur:
        v = p.kodeFaktur;
        break;
    }
    // Only the cases that break arrive here; for those that return directly, the trimmed flag has
    // no effect.
    return s.trimmed ? v.trimmed() : v;
}
