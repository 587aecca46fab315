/*
 * Lists a period's PBKs in one of two ways, chosen by the database driver. On SQLite the
 * constructor collects just the rowids in list order and takes the total from the running totals,
 * and row() fetches blocks of full rows by rowid. On another driver the constructor reads and sums
 * every row, and row() only indexes them. Both ways bind m_params, whose order must match the
 * placeholders.
 */
#include "library/payments/PBKList.h"

#include "library/core/DataSource.h"
#include "library/core/Schema.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/documents/PaymentTotals.h"
#include "library/payments/cPBK.h"

namespace {
const QString Where = QStringLiteral("NPWP_WP = ? AND KODEPASAL = ? AND MsPjkPBK = ? AND ThPjkPBK = ?"
                                     " AND KD_PEMBETULAN_KE = ? AND NoBuktiPBK <> ?");
const QString Order = QStringLiteral(" ORDER BY TanggalBerlaku, NoBuktiPBK");
const QString Columns = QStringLiteral("NoBuktiPBK, MsPjkPBK, ThPjkPBK, TanggalBerlaku, JumlahPBK");

// Reads by position, in the order of Columns. row() appends the rowid behind these five as column
// 5, so a new column moves that number too.
PBKRow rowOf(const SqliteRows &q)
{
    PBKRow r;
    r.noBukti = q.text(0);
    r.month = q.text(1);
    r.year = q.text(2);
    r.berlaku = QDate::fromString(q.text(3).left(10), Qt::ISODate);
    r.jumlah = q.amount(4);
    return r;
}
} // namespace

PBKList::PBKList(const QString &npwp, int pasal, int month, int year, int revision)
    : m_params{npwp.trimmed(), pasal, month, year, revision, cPBK::Draft}
{
    const QString from = QStringLiteral(" FROM DATPBK WHERE ") + Where + Order;
    if (DataSource::connection().driverName() != QLatin1String("QSQLITE")) {
        SqliteRows q(DataSource::connection(), QStringLiteral("SELECT ") + Columns + from, m_params);
        while (q.next()) {
            m_all.push_back(rowOf(q));
            m_total = StoredValue::add(m_total, m_all.back().jumlah, QStringLiteral("PBK"));
        }
        return;
    }
    const ReadTogether once; // the total belongs to the rows counted
    SqliteRows q(DataSource::connection(), QStringLiteral("SELECT rowid") + from, m_params);
    while (q.next())
        m_rowids.push_back(q.integer(0));
    m_total = PaymentTotals::read(PaymentTotals::pbk(), npwp, pasal, month, year, revision).amount;
}

const PBKRow &PBKList::row(int index) const
{
    // m_all is also empty on another driver when no PBK matches; count() is then 0 and no row is
    // in range.
    if (!m_all.empty())
        return index >= 0 && index < count() ? m_all[size_t(index)] : m_none;
    return m_blocks.at(index, count(), [this](int from, int to) {
        // Starts with empty rows, so one deleted meanwhile leaves a gap and the others keep their
        // places. For from 40 and to 60, list place 43 is rows[3].
        std::vector<PBKRow> rows(size_t(to - from));
        // NOT INDEXED: the rows are found by rowid; the terms leave out one
        // that no longer passes them.
        SqliteRows::byRowid(DataSource::connection(),
                            QStringLiteral("SELECT ") + Columns +
                                QStringLiteral(", rowid FROM DATPBK NOT INDEXED WHERE ") + Where,
                            m_params, {m_rowids.begin() + from, m_rowids.begin() + to}, 5,
                            [&](size_t i, const SqliteRows &q) { rows[i] = rowOf(q); });
        return rows;
    });
}

void PBKList::orderIndex(QSqlDatabase db)
{
    // The period's terms, then the list's order: the list's rowids are one
    // stretch of the index, read without touching the table or sorting.
    Schema::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DATPBK_LIST ON DATPBK (NPWP_WP, KODEPASAL, MsPjkPBK,"
                                    " ThPjkPBK, KD_PEMBETULAN_KE, TanggalBerlaku, NoBuktiPBK)"));
}
