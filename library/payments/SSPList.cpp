#include "library/payments/SSPList.h"

#include "library/core/DataSource.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/SharedTexts.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/documents/PaymentTotals.h"

#include <QSqlError>
#include <QSqlQuery>
#include <utility>

namespace {
const QString PeriodWhere =
    QStringLiteral("s.KODEPASAL = ? AND s.NPWP = ? AND s.MS_PAJAK = ? AND s.TH_PAJAK = ? AND s.KD_PEMBETULAN_KE = ?");
const QString Order = QStringLiteral(" ORDER BY s.TglSSP, s.NTPP, s.TableKey");
// The columns of a row (RowReader); the six-digit account codes are looked up
// once for the list.
const QString Columns =
    QStringLiteral("s.TglSSP, s.KdMAP, s.KdJnsStr, s.JmlByr, s.NTPP, s.TableKey, s.MS_PAJAK, s.TH_PAJAK");

bool onSqlite()
{
    return DataSource::connection().driverName() == QLatin1String("QSQLITE");
}

// The whole number written in text[from, from + length); 0 where it is none.
int digits(QByteArrayView text, qsizetype from, qsizetype length)
{
    if (text.size() < from + length)
        return 0;
    int v = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

// The four-digit account codes of the reference with the six-digit code that
// took each one's place.
class NewMapCodes
{
public:
    NewMapCodes()
    {
        SqliteRows r(DataSource::connection(), QStringLiteral("SELECT KD_MAP_LAMA, KD_MAP_BARU FROM REF_MAP"), {});
        while (r.next())
            m_codes.emplace_back(r.utf8(0).toByteArray(), r.text(1));
    }
    // Null where the code has no newer one.
    QString of(QByteArrayView kdMAP) const
    {
        for (const auto &[lama, baru] : m_codes)
            if (lama == kdMAP)
                return baru;
        return {};
    }

private:
    std::vector<std::pair<QByteArray, QString>> m_codes;
};

namespace {
// Reads rows of Columns into SSPs of one period.
class RowReader
{
public:
    explicit RowReader(const NewMapCodes &newMaps) : m_newMaps(newMaps) {}
    SSPRow operator()(const SqliteRows &r)
    {
        SSPRow row;
        const QByteArrayView day = r.utf8(0);
        row.tglSSP = QDate(digits(day, 0, 4), digits(day, 5, 2), digits(day, 8, 2));
        row.month = int(r.integer(6));
        row.year = int(r.integer(7));
        const QByteArrayView map = r.utf8(1);
        row.kdMAP = m_maps.of(map);
        row.kdMAPBaru = m_newMaps.of(map);
        row.kdJnsStr = m_jenis.of(r.utf8(2));
        row.jmlByr = r.amount(3);
        const QByteArrayView ntpp = r.utf8(4);
        row.ntpp = ntpp == QByteArrayView("0000000000000000") ? cSSP::NTPPNihil : QString::fromUtf8(ntpp);
        row.tableKey = r.integer(5);
        return row;
    }

private:
    const NewMapCodes &m_newMaps;
    SharedTexts m_maps, m_jenis; // the codes repeat from row to row: one shared text each
};
} // namespace

SSPList::SSPList() = default;
SSPList::~SSPList() = default;

SSPList::SSPList(int pasal, const QString &npwp, int month, int year, int revision)
    : m_where(PeriodWhere), m_params{pasal, npwp, month, year, revision}
{
    // The total belongs to the rows counted.
    const ReadTogether once;
    open(false);
    if (m_all.empty())
        m_total = PaymentTotals::read(PaymentTotals::ssp(), npwp, pasal, month, year, revision).amount;
}

SSPList::SSPList(const QString &where, const QVariantList &params) : m_where(where), m_params(params)
{
    open(true);
}

void SSPList::open(bool sum)
{
    m_newMaps = std::make_unique<NewMapCodes>();
    const QString from = QStringLiteral(" FROM DATSSP s WHERE ") + m_where + Order;
    if (!onSqlite()) {
        RowReader read(*m_newMaps);
        SqliteRows q(DataSource::connection(), QStringLiteral("SELECT ") + Columns + from, m_params);
        while (q.next()) {
            m_all.push_back(read(q));
            m_total = StoredValue::add(m_total, m_all.back().jmlByr, QStringLiteral("SSP"));
        }
        m_count = int(m_all.size());
        return;
    }
    // Without the amount the period's pass reads its index alone.
    SqliteRows q(DataSource::connection(),
                 (sum ? QStringLiteral("SELECT s.rowid, s.JmlByr") : QStringLiteral("SELECT s.rowid")) + from,
                 m_params);
    while (q.next()) {
        m_rowids.push_back(q.integer(0));
        if (sum)
            m_total = StoredValue::add(m_total, q.amount(1), QStringLiteral("SSP"));
    }
    m_count = int(m_rowids.size());
}

const SSPRow &SSPList::row(int index) const
{
    if (!m_all.empty())
        return index >= 0 && index < m_count ? m_all[size_t(index)] : m_none;
    return m_blocks.at(index, m_count, [this](int from, int to) {
        std::vector<SSPRow> rows(size_t(to - from));
        RowReader read(*m_newMaps);
        // NOT INDEXED: the rows are found by rowid; the terms leave out one
        // that no longer passes them.
        SqliteRows::byRowid(DataSource::connection(),
                            QStringLiteral("SELECT ") + Columns +
                                QStringLiteral(", s.rowid FROM DATSSP s NOT INDEXED WHERE (") + m_where +
                                QLatin1Char(')'),
                            m_params, {m_rowids.begin() + from, m_rowids.begin() + to}, 8,
                            [&](size_t i, const SqliteRows &q) { rows[i] = read(q); });
        return rows;
    });
}

SSPRows SSPList::every(int pasal, const QString &npwp, int month, int year, int revision)
{
    SSPRows rows;
    const NewMapCodes newMaps;
    RowReader read(newMaps);
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM DATSSP s WHERE ") + PeriodWhere + Order,
                 {pasal, npwp, month, year, revision});
    while (q.next())
        rows.push_back(read(q));
    return rows;
}

void SSPList::orderIndex(QSqlDatabase db)
{
    // The period's terms, then the list's order: the list's rowids are one
    // stretch of the index, read without touching the table or sorting.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DATSSP_LIST ON DATSSP (KODEPASAL, NPWP, MS_PAJAK,"
                               " TH_PAJAK, KD_PEMBETULAN_KE, TglSSP, NTPP, TableKey)")))
        throwSqlError(q);
}
