/*
 * Reads the stored payments of one form, period and commodity as a list section. On SQLite the
 * source itself is handed to the list: summary() first collects the row ids in display order, and
 * rows() then fetches a range by position in that array. On other drivers the section is loaded
 * whole. m_ids is the state the two calls share, so rows() has nothing to give before summary()
 * has run.
 */
#include "StoredPayments.h"

#include "library/CertificateListQuery.h"
#include "library/DataSource.h"
#include "library/SqliteRows.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

#include <algorithm>

namespace {
// The columns of a section's rows and the terms that pick them: the stored
// payments of one form and grouping. Only a stored payment has a sequence
// number (a draft has 0), so the terms are the list's index alone.
const QString RowColumns = QStringLiteral("NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ, KETERANGAN");
// The six placeholders take m_params in the order the constructor fills it; change both together.
const QString SectionWhere = QStringLiteral(" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                            " AND KD_PEMBETULAN_KE = ? AND PENJUALAN = ? AND SEQ > 0");

// Reads by position in RowColumns, so the column order there and the indexes here must stay in
// step.
CertificateListRow rowOf(const SqliteRows &q, const QString &kdForm)
{
    CertificateListRow row;
    row.kdForm = kdForm;
    row.npwp = q.text(0);
    row.alamat = q.text(1);
    row.nama = q.text(2);
    row.noBukti = q.text(3);
    row.tanggal = CertificateListQuery::isoDay(q.text(4));
    row.objek = q.integer(5);
    row.pph = q.integer(6);
    row.seq = int(q.integer(7));
    row.remark = q.text(8);
    return row;
}
} // namespace

// orderBy is joined into the SQL as text and must be a column list from the code, not user input.
// The two sums are supplied by the caller and are not compared with the rows.
StoredPayments::StoredPayments(const QString &npwp, const QString &kdForm, int month, int year, int revision,
                               const QString &penjualan, const QString &orderBy, qint64 objek, qint64 pph)
    : m_kdForm(kdForm), m_orderBy(orderBy), m_params{npwp, kdForm, month, year, revision, penjualan}, m_objek(objek),
      m_pph(pph)
{
}

CertificateListSource::Summary StoredPayments::summary()
{
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT rowid FROM DAT_SSP_PPh22") + SectionWhere + QStringLiteral(" ORDER BY ") + m_orderBy,
                 m_params);
    m_ids.clear();
    while (q.next())
        m_ids.push_back(q.integer(0));
    Summary s;
    s.count = int(m_ids.size());
    s.objek = m_objek;
    s.pph = m_pph;
    return s;
}

// A negative count means up to the end, and the range is cut to the list: with 10 ids, offset 8
// and count 5 give two rows, and offset 12 gives none.
std::vector<CertificateListRow> StoredPayments::rows(int offset, int count)
{
    const int total = int(m_ids.size());
    offset = std::clamp(offset, 0, total);
    const int end = count < 0 ? total : std::min(total, offset + count);
    if (offset == 0 && end == total)
        return every(total);
    // Slots start as default rows. A payment deleted since summary() leaves its slot that way, so
    // the rows after it keep their positions.
    std::vector<CertificateListRow> out(size_t(end - offset));
    if (out.empty())
        return out;
    // SQL gives no order for an IN list, so this map leads each row id back to its slot.
    QHash<qint64, int> at;
    QStringList ids;
    for (int i = offset; i < end; ++i) {
        at.insert(m_ids[size_t(i)], i - offset);
        ids << QString::number(m_ids[size_t(i)]); // our own integers
    }
    // The section's terms are kept beside the ids, so a row that has left the section is not
    // returned. The row id follows the nine RowColumns, hence index 9.
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT ") + RowColumns + QStringLiteral(", rowid FROM DAT_SSP_PPh22") + SectionWhere +
                     QStringLiteral(" AND rowid IN (%1)").arg(ids.join(QLatin1Char(','))),
                 m_params);
    while (q.next()) {
        const auto it = at.constFind(q.integer(9));
        if (it != at.constEnd())
            out[size_t(*it)] = rowOf(q, m_kdForm);
    }
    return out;
}

// Queries anew without using m_ids; expected merely reserves space, and the result may be longer
// or shorter.
std::vector<CertificateListRow> StoredPayments::every(int expected)
{
    std::vector<CertificateListRow> out;
    out.reserve(size_t(expected));
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT ") + RowColumns + QStringLiteral(" FROM DAT_SSP_PPh22") + SectionWhere +
                     QStringLiteral(" ORDER BY ") + m_orderBy,
                 m_params);
    while (q.next())
        out.push_back(rowOf(q, m_kdForm));
    return out;
}

std::shared_ptr<CertificateListRows> StoredPayments::section(const std::shared_ptr<StoredPayments> &source,
                                                             const CertificateListRows::Names &names)
{
    // The ranged reading depends on SQLite's rowid, so another driver gets all rows at once.
    if (DataSource::connection().driverName() != QLatin1String("QSQLITE"))
        return std::make_shared<CertificateListRows>(source->every(), names);
    return std::make_shared<CertificateListRows>(source, names);
}
