/*
 * Reads one section of stored payments from DAT_SSP_PPh22 for a list. The constructor fixes the
 * parameters of SectionWhere, which the row queries here share, so the summary, the full read and
 * the base class's reads by rowid pick from the same rows. summary() has to come before paging,
 * because it sets the keys that places refer to. The sums are the ones given to the constructor,
 * not added up from rows. section() decides by the database driver whether rows are read on demand
 * or all at once.
 */
#include "library/documents/StoredPayments.h"

#include "library/core/DataSource.h"
#include "library/core/EngineFailure.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/documents/CertificateListQuery.h"

#include "library/core/LibraryError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// The columns of a section's rows (the address where the form keeps it) and
// the terms that pick them: the stored payments of one form and grouping. Only
// a stored payment has a sequence number (a draft has 0), so the terms are the
// list's index alone.
QString rowColumns(const QString &address)
{
    // paymentRow reads these columns by number and rowColumnCount() gives their count, 9, so the
    // three change together. The address is put in as SQL text, not bound as a parameter.
    return QStringLiteral("NPWPLT, ") + address +
           QStringLiteral(", NMWPLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ, KETERANGAN");
}
// The placeholders are filled from m_params by position: npwp, kdForm, month, year, revision,
// penjualan. Their order here and in the constructor must match.
const QString SectionWhere = QStringLiteral(" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                            " AND KD_PEMBETULAN_KE = ? AND PENJUALAN = ? AND SEQ > 0");

// kdForm comes from the caller because it is one of the section's terms and thus the same in each
// row. The rowid that rowsAt appends sits at column 9, after the last one read here.
CertificateListRow paymentRow(const SqliteRows &q, const QString &kdForm)
{
    CertificateListRow row;
    row.kdForm = kdForm;
    row.npwp = q.text(0);
    row.alamat = q.text(1);
    row.nama = q.text(2);
    row.noBukti = q.text(3);
    row.tanggal = CertificateListQuery::isoDay(q.utf8(4));
    row.objek = q.amount(5);
    row.pph = q.amount(6);
    row.seq = int(q.integer(7));
    row.remark = q.text(8);
    return row;
}
} // namespace

// An empty penjualan is replaced by a literal that is not null: a null QString can be bound as SQL
// NULL, and PENJUALAN = NULL matches no row.
StoredPayments::StoredPayments(const QString &npwp, const QString &kdForm, int month, int year, int revision,
                               const QString &penjualan, const QString &orderBy, qint64 objek, qint64 pph,
                               const QString &addressColumn)
    : m_kdForm(kdForm), m_orderBy(orderBy),
      m_address(addressColumn), m_params{npwp, kdForm,   month,
                                         year, revision, penjualan.isEmpty() ? QStringLiteral("") : penjualan},
      m_objek(objek), m_pph(pph)
{
}

// Reads nothing but rowids, in the same order as every(), so that place n means the same row in
// both. The table number is 0, as there is only one table.
CertificateListSource::Summary StoredPayments::summary()
{
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT rowid FROM DAT_SSP_PPh22") + SectionWhere + QStringLiteral(" ORDER BY ") +
                     m_orderBy,
                 m_params);
    std::vector<Key> keys;
    while (q.next())
        keys.push_back({0, q.integer(0)});
    Summary s;
    s.count = int(keys.size());
    s.objek = m_objek;
    s.pph = m_pph;
    // The keys are moved away here, so the count has to be taken before.
    setKeys(std::move(keys));
    return s;
}

// keyCount() only sizes the reservation: without a summary() before it, as when section() reads
// everything at once, it is 0 and the rows are still all read.
std::vector<CertificateListRow> StoredPayments::every()
{
    std::vector<CertificateListRow> out;
    out.reserve(size_t(keyCount()));
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT ") + ::rowColumns(m_address) + QStringLiteral(" FROM DAT_SSP_PPh22") +
                     SectionWhere + QStringLiteral(" ORDER BY ") + m_orderBy,
                 m_params);
    while (q.next())
        out.push_back(paymentRow(q, m_kdForm));
    return out;
}

// The statement ends in its WHERE terms, without ORDER BY, so that the rowid condition can be
// appended with AND. In SQLite, NOT INDEXED rules out the index of the terms but still allows the
// lookup by rowid.
QString StoredPayments::select(int, const QString &columns, QVariantList &params, bool byRowid) const
{
    // Appends the values one by one, not the list as a single value.
    params << m_params;
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM DAT_SSP_PPh22") +
           (byRowid ? QStringLiteral(" NOT INDEXED") : QString()) + SectionWhere;
}

QString StoredPayments::rowColumns(int) const
{
    return ::rowColumns(m_address);
}

CertificateListRow StoredPayments::rowOf(const SqliteRows &q, int) const
{
    return paymentRow(q, m_kdForm);
}

// Each field maps to the column that rowColumns shows for it, so a filter sees what the page
// shows. Bursa has no column here: readField skips the table and still returns true.
QString StoredPayments::fieldColumn(int, int field) const
{
    switch (field) {
    case ListField::Npwp:
        return QStringLiteral("NPWPLT");
    case ListField::Alamat:
        return m_address;
    case ListField::Nama:
        return QStringLiteral("NMWPLT");
    case ListField::Nomor:
        return QStringLiteral("NOBUKTI");
    case ListField::Tanggal:
        return QStringLiteral("TGL_PUNGUT");
    case ListField::Remark:
        return QStringLiteral("KETERANGAN");
    default:
        return QString();
    }
}

CertificateListRows::Names StoredPayments::names(const QString &remark, bool sortedByNpwp)
{
    CertificateListRows::Names n =
        CertificateListRows::Names::of(QStringLiteral("NPWPLT"), QStringLiteral("ALMLT"), QStringLiteral("NMWPLT"),
                                       QStringLiteral("NTPP"), QStringLiteral("TGL_PUNGUT"), remark);
    n.noBuktiAlias = QStringLiteral("NTTP");
    // Nothing is sorted here; the flag must agree with the orderBy the source was built with.
    if (sortedByNpwp)
        n.sortedBy = n.npwp;
    return n;
}

// On other drivers the rows are read now and the source is not passed on; on SQLite the list gets
// the source itself and reads through it later.
std::shared_ptr<CertificateListRows> StoredPayments::section(const std::shared_ptr<StoredPayments> &source,
                                                             const CertificateListRows::Names &names)
{
    if (DataSource::connection().driverName() != QLatin1String("QSQLITE"))
        return std::make_shared<CertificateListRows>(source->every(), names);
    return std::make_shared<CertificateListRows>(source, names);
}

void StoredPayments::fieldIndex(QSqlDatabase db)
{
    // A section's terms, then the fields: the section is one stretch of the
    // index, and a field read of every row never touches the table.
    const QString sql = QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DAT_SSP_PPh22_FIELDS ON DAT_SSP_PPh22"
                                       " (NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, PENJUALAN, SEQ, NOBUKTI,"
                                       " NMWPLT, TGL_PUNGUT)");
    // Running it again changes nothing, because of IF NOT EXISTS; a failure throws. NPWPLT, the
    // address and KETERANGAN are not in this index, so it alone cannot answer reads of those.
    QSqlQuery q(db);
    if (!q.exec(sql))
        throwSqlError(q);
}
