/*
 * Reads and changes the table PARTNER_INFO through one database connection. Lists of partners are
 * fetched by SqliteRows and built by RowReader, while counts, row numbers, existence tests and
 * changes go through QSqlQuery with bound values. The column order is shared by the SELECT texts,
 * RowReader, columns(), values() and the INSERT and UPDATE statements, so a column added or moved
 * must change in all of them together. Identity turns on isNilNpwp, which decides whether a row is
 * looked up or deleted by NPWP alone or with name and address too.
 */
#include "library/counterparties/cPartnerInfo.h"

#include "library/core/BoundQuery.h"
#include "library/core/DataSource.h"
#include "library/core/Digits.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/core/SharedTexts.h"
#include "library/core/SqliteRows.h"
#include "library/core/TransactionGuard.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {
const QString SelectAll =
    QStringLiteral("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, JENIS_WP_PARTNER, ALAMAT_PARTNER,"
                   " KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER FROM PARTNER_INFO");

QSqlQuery run(QSqlDatabase db, const QString &sql, const QVariantList &params)
{
    QSqlQuery q(db);
    // Set before the statement runs, as Qt needs it; the callers only step forwards, so the rows
    // need not be cached.
    q.setForwardOnly(true);
    BoundQuery::run(q, sql, params);
    return q;
}

// The row's values, refused before anything is stored when a text holds a
// control character.
QVariantList values(const Partner &p)
{
    // The position counts twice: it picks the column name given to the check, and it is the place
    // of the "?" the value is bound to.
    const QVariantList v = {p.npwp, p.nama, p.kodeFaktur, p.jenis, p.alamat, p.kodePos, p.telepon, p.merek};
    for (qsizetype i = 0; i < v.size(); ++i)
        PlainText::require(v.at(i), cPartnerInfo::columns().at(i));
    return v;
}

// LIKE text that matches the typed text literally, anywhere in the value.
QString likeAnywhere(const QString &text)
{
    QString t = text;
    // The backslash goes first, or the ones added for "%" and "_" would be doubled in turn.
    // "50%_a" becomes "%50\%\_a%"; an empty text becomes "%%", which matches every value that is
    // not NULL.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}
} // namespace

cPartnerInfo::cPartnerInfo() : m_db(DataSource::connection()) {}

cPartnerInfo::cPartnerInfo(QSqlDatabase db) : m_db(db) {}

const QStringList &cPartnerInfo::columns()
{
    static const QStringList c = {QStringLiteral("NPWP_PARTNER"),        QStringLiteral("NAMA_WP_PARTNER"),
                                  QStringLiteral("KODE_FAKTUR_PARTNER"), QStringLiteral("JENIS_WP_PARTNER"),
                                  QStringLiteral("ALAMAT_PARTNER"),      QStringLiteral("KODE_POS_PARTNER"),
                                  QStringLiteral("TELEPON_PARTNER"),     QStringLiteral("MEREK_USAHA_PARTNER")};
    return c;
}

// "000000000123000" is nil (office code "123") and so are fifteen zeros; "000000000000123" is not,
// as its office code is "000" while other digits follow.
bool cPartnerInfo::isNilNpwp(const QString &npwp)
{
    if (npwp.size() != 15 || !Digits::only(npwp))
        return false;
    if (!npwp.startsWith(QLatin1String("000000000")))
        return false;
    return npwp.mid(9, 3) != QLatin1String("000") || npwp == QLatin1String("000000000000000");
}

QString cPartnerInfo::oneLine(const QString &text)
{
    QString t = text;
    // The pair is replaced before the single characters, or a CR LF would leave two spaces.
    // Trimming last also removes the space made from a break at either end.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.trimmed();
}

namespace {
// The eight columns of SelectAll from column `first` on; the invoice codes and
// post codes repeat from row to row: one shared text each.
class RowReader
{
public:
    // first is 0 for SelectAll and 1 for SelectNumbered, where the row number comes before the
    // partner's columns.
    Partner operator()(const SqliteRows &q, int first)
    {
        Partner p;
        p.npwp = q.text(first);
        p.nama = q.text(first + 1);
        p.kodeFaktur = text(m_kodeFaktur, q, first + 2);
        p.jenis = int(q.integer(first + 3));
        p.alamat = q.text(first + 4);
        p.kodePos = text(m_kodePos, q, first + 5);
        p.telepon = q.text(first + 6);
        p.merek = q.text(first + 7);
        return p;
    }

private:
    static QString text(SharedTexts &known, const SqliteRows &q, int column)
    {
        // NULL is answered here as an empty text, before the shared texts are consulted.
        return q.isNull(column) ? QString() : known.of(q.utf8(column));
    }
    SharedTexts m_kodeFaktur, m_kodePos;
};

QString kindWhere(cPartnerInfo::Filter filter)
{
    // The number is written into the statement rather than bound, so callers pass only their own
    // parameters: page binds just limit and offset, count nothing. Pemungut gives " WHERE
    // JENIS_WP_PARTNER = 1".
    return filter == cPartnerInfo::All ? QString() : QStringLiteral(" WHERE JENIS_WP_PARTNER = %1").arg(int(filter));
}
} // namespace

std::vector<Partner> cPartnerInfo::read(const QString &sql, const QVariantList &params, int expected)
{
    SqliteRows q(m_db, sql, params);
    std::vector<Partner> rows;
    // A negative count turned into size_t would ask for an enormous reservation, hence the floor
    // of 0. expected is only a hint: more rows than that still fit.
    rows.reserve(size_t(std::max(0, expected)));
    // One reader serves the whole result, so its shared codes span all the rows read here.
    RowReader read;
    while (q.next())
        rows.push_back(read(q, 0));
    return rows;
}

std::vector<Partner> cPartnerInfo::page(Filter filter, int offset, int limit)
{
    return read(SelectAll + kindWhere(filter) +
                    QStringLiteral(" ORDER BY NPWP_PARTNER, NAMA_WP_PARTNER LIMIT ? OFFSET ?"),
                {limit, offset});
}

int cPartnerInfo::count(Filter filter)
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO") + kindWhere(filter), {});
    return q.next() ? q.value(0).toInt() : 0;
}

std::vector<qint64> cPartnerInfo::rowNumbers()
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT rowid FROM PARTNER_INFO ORDER BY rowid"), {});
    std::vector<qint64> ids;
    while (BoundQuery::next(q))
        ids.push_back(q.value(0).toLongLong());
    return ids;
}

std::vector<qint64> cPartnerInfo::searchRowNumbers(bool byName, const QString &text)
{
    // A column name cannot be bound, so it is picked from two fixed texts; the typed text itself
    // is bound and never becomes part of the SQL.
    const QString column = byName ? QStringLiteral("NAMA_WP_PARTNER") : QStringLiteral("NPWP_PARTNER");
    QSqlQuery q = run(
        m_db, QStringLiteral("SELECT rowid FROM PARTNER_INFO WHERE %1 LIKE ? ESCAPE '\\' ORDER BY rowid").arg(column),
        {likeAnywhere(text)});
    std::vector<qint64> ids;
    while (BoundQuery::next(q))
        ids.push_back(q.value(0).toLongLong());
    return ids;
}

namespace {
const QString SelectNumbered =
    QStringLiteral("SELECT rowid, NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, JENIS_WP_PARTNER, ALAMAT_PARTNER,"
                   " KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER FROM PARTNER_INFO");
}

// One "?" is made per number: three ids give "IN (?,?,?)". The result follows the row numbers, not
// the order of ids; a number with no row is absent and a repeated one gives one row, so match
// results by the number in each pair, not by place.
std::vector<std::pair<qint64, Partner>> cPartnerInfo::rowsNumbered(const std::vector<qint64> &ids)
{
    std::vector<std::pair<qint64, Partner>> rows;
    if (ids.empty())
        return rows;
    QVariantList params;
    for (qint64 id : ids)
        params << id;
    QStringList marks(params.size(), QStringLiteral("?"));
    SqliteRows q(m_db, SelectNumbered + QStringLiteral(" WHERE rowid IN (%1) ORDER BY rowid").arg(marks.join(',')),
                 params);
    RowReader read;
    while (q.next())
        rows.emplace_back(q.integer(0), read(q, 1));
    return rows;
}

// Both ends are included, and numbers without a row are passed over. Between two hits of a search
// this also returns the rows that did not match; rowsNumbered fetches exact numbers.
std::vector<std::pair<qint64, Partner>> cPartnerInfo::rowsBetween(qint64 first, qint64 last)
{
    SqliteRows q(m_db, SelectNumbered + QStringLiteral(" WHERE rowid BETWEEN ? AND ? ORDER BY rowid"), {first, last});
    std::vector<std::pair<qint64, Partner>> rows;
    RowReader read;
    while (q.next())
        rows.emplace_back(q.integer(0), read(q, 1));
    return rows;
}

std::vector<Partner> cPartnerInfo::list(Filter filter)
{
    const QString order = QStringLiteral(" ORDER BY NPWP_PARTNER, NAMA_WP_PARTNER");
    if (filter == All)
        return read(SelectAll + order, {});
    return read(SelectAll + QStringLiteral(" WHERE JENIS_WP_PARTNER = ?") + order, {int(filter)});
}

std::vector<Partner> cPartnerInfo::listForExport()
{
    // The count is a query of its own, made first so the vector can be sized once for the whole
    // table.
    return read(SelectAll + QStringLiteral(" ORDER BY JENIS_WP_PARTNER, NPWP_PARTNER"), {}, count());
}

// No order is asked for, so callers must not rely on one; PartnerImport::Registered only fills
// sets from it.
std::vector<Partner> cPartnerInfo::pickerList()
{
    return read(SelectAll, {});
}

std::vector<Partner> cPartnerInfo::search(bool byName, const QString &text)
{
    const QString column = byName ? QStringLiteral("NAMA_WP_PARTNER") : QStringLiteral("NPWP_PARTNER");
    return read(SelectAll + QStringLiteral(" WHERE %1 LIKE ? ESCAPE '\\'").arg(column), {likeAnywhere(text)});
}

int cPartnerInfo::count()
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO"), {});
    return q.next() ? q.value(0).toInt() : 0;
}

bool cPartnerInfo::hasNpwp(const QString &npwp)
{
    QSqlQuery q = run(m_db, QStringLiteral("SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ? LIMIT 1"), {npwp});
    return q.next();
}

bool cPartnerInfo::hasNil(const QString &npwp, const QString &nama, const QString &alamat)
{
    QSqlQuery q = run(m_db,
                      QStringLiteral("SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND NAMA_WP_PARTNER = ?"
                                     " AND ALAMAT_PARTNER = ? LIMIT 1"),
                      {npwp, nama, alamat});
    return q.next();
}

// For a real NPWP the name and address are ignored: the same number under another name still
// counts as registered.
bool cPartnerInfo::isRegistered(const QString &npwp, const QString &nama, const QString &alamat)
{
    return isNilNpwp(npwp) ? hasNil(npwp, nama, alamat) : hasNpwp(npwp);
}

std::optional<Partner> cPartnerInfo::find(const QString &npwp)
{
    std::vector<Partner> rows = read(SelectAll + QStringLiteral(" WHERE NPWP_PARTNER = ? LIMIT 1"), {npwp});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

void cPartnerInfo::insert(const Partner &p)
{
    // Prepared at the first insert and kept; copies of this object made afterwards share the
    // statement through the pointer.
    if (!m_insert) {
        m_insert = std::make_shared<QSqlQuery>(m_db);
        if (!m_insert->prepare(QStringLiteral(
                "INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, JENIS_WP_PARTNER,"
                " ALAMAT_PARTNER, KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER) VALUES (?, ?, ?, ?, ?, ?, ?, "
                "?)"))) {
            // The error is copied out before the reset destroys the query holding it. With the
            // pointer empty again, the next insert prepares anew instead of running a statement
            // that failed.
            const QSqlError e = m_insert->lastError();
            m_insert.reset();
            throwSqlError(e);
        }
    }
    BoundQuery::run(*m_insert, values(p));
}

void cPartnerInfo::update(const QString &npwp, const QString &nama, const QString &alamat, const Partner &p)
{
    // Lookup and write share one transaction, and an exception from either leaves before the
    // commit.
    TransactionGuard tx(m_db);
    QSqlQuery q = run(m_db,
                      QStringLiteral("SELECT rowid FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND NAMA_WP_PARTNER = ?"
                                     " AND ALAMAT_PARTNER = ? LIMIT 1"),
                      {npwp, nama, alamat});
    if (!q.next()) {
        insert(p);
    } else {
        QVariantList params = values(p);
        // The row number is the ninth parameter, after the eight new values. Addressing the row by
        // it lets the identity columns themselves change and keeps the update to a single row.
        params << q.value(0);
        run(m_db,
            QStringLiteral("UPDATE PARTNER_INFO SET NPWP_PARTNER = ?, NAMA_WP_PARTNER = ?, KODE_FAKTUR_PARTNER = ?,"
                           " JENIS_WP_PARTNER = ?, ALAMAT_PARTNER = ?, KODE_POS_PARTNER = ?, TELEPON_PARTNER = ?,"
                           " MEREK_USAHA_PARTNER = ? WHERE rowid = ?"),
            params);
    }
    tx.commit();
}

int cPartnerInfo::remove(const QString &npwp, const QString &nama, const QString &alamat)
{
    // The inner SELECT limits the delete to one row, because SQLite takes LIMIT directly on DELETE
    // only when built with that option.
    QSqlQuery q =
        isNilNpwp(npwp)
            ? run(m_db,
                  QStringLiteral("DELETE FROM PARTNER_INFO WHERE rowid = (SELECT rowid FROM PARTNER_INFO WHERE"
                                 " NPWP_PARTNER = ? AND NAMA_WP_PARTNER = ? AND ALAMAT_PARTNER = ? LIMIT 1)"),
                  {npwp, nama, alamat})
            : run(m_db,
                  QStringLiteral("DELETE FROM PARTNER_INFO WHERE rowid = (SELECT rowid FROM PARTNER_INFO WHERE"
                                 " NPWP_PARTNER = ? LIMIT 1)"),
                  {npwp});
    return q.numRowsAffected();
}
