#pragma once
// The scaffolding of the payment list benchmarks: payments stored as direct
// rows of DAT_SSP_PPh22, the raw baseline of a statement (every column of its
// rows read as text with the C API, on its own connection), and the raw
// baseline of a list section's steps (RawPayments).
#include "bench/BenchDatabase.h"
#include "bench/ListSteps.h"
#include "bench/RawColumn.h"
#include "bench/RawSqlite.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/documents/CertificateListRows.h"
#include "library/pph22/cF113202.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// `count` payments in one transaction: the columns named, payment i's values.
inline double storePayments(int count, const QStringList &columns, const std::function<QVariantList(int)> &values)
{
    CpuTimer t;
    t.start();
    CertificateBulkStore store;
    const int table = store.table(QStringLiteral("DAT_SSP_PPh22"), columns);
    for (int i = 0; i < count; ++i)
        store.add(table, values(i));
    store.commit();
    return elapsedMs(t);
}

// The processor time of stepping a statement over its rows, every column kept
// as text (a list reads its rows into strings too); the rows in `rows`.
inline double rawRows(RawSqlite &raw, const std::string &sql, size_t *rows = nullptr)
{
    CpuTimer t;
    t.start();
    sqlite3_stmt *st = raw.prepare(sql);
    size_t n = 0;
    std::vector<std::string> keep;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const unsigned char *v = sqlite3_column_text(st, c);
            keep.emplace_back(v ? reinterpret_cast<const char *>(v) : "");
        }
        ++n;
    }
    sqlite3_finalize(st);
    if (rows)
        *rows = n;
    return elapsedMs(t);
}

// A raw save: the statements in one transaction.
inline double rawTransaction(RawSqlite &raw, std::initializer_list<std::string> sql)
{
    CpuTimer t;
    t.start();
    raw.exec("BEGIN");
    for (const std::string &s : sql)
        rawRows(raw, s);
    raw.exec("COMMIT");
    return elapsedMs(t);
}

// The raw baseline of a payment list's section, doing what the list does
// (StoredPayments), straight on the C API: at open the rowids in the list's
// order from its index; a page its rows by rowid, each row's columns kept as
// strings; a filter or a sort one column of every row read once, each value
// set at its row's place, then the work in memory.
class RawPayments
{
public:
    // `terms`: " FROM DAT_SSP_PPh22 WHERE ..." of the section's rows; `order`:
    // its starting order, a total one (the sequence number last).
    RawPayments(RawSqlite &raw, std::string terms, std::string order)
        : m_raw(raw), m_terms(std::move(terms)), m_order(std::move(order))
    {
        sqlite3_stmt *s = m_raw.prepare("SELECT rowid" + m_terms + " ORDER BY " + m_order);
        while (sqlite3_step(s) == SQLITE_ROW)
            m_rowids.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
    }
    size_t count() const { return m_rowids.size(); }
    // The numbers of at most 100 rows of `order` (empty: the starting order)
    // from `offset` on, the rows read by rowid.
    std::vector<std::string> page(size_t offset, const std::vector<size_t> &order = {}) const
    {
        const size_t n = order.empty() ? m_rowids.size() : order.size();
        std::vector<std::pair<long long, size_t>> at; // rowid, place on the page
        std::string ids;
        for (size_t i = offset; i < n && at.size() < 100; ++i) {
            const long long id = m_rowids[order.empty() ? i : order[i]];
            ids += (ids.empty() ? "" : ",") + std::to_string(id);
            at.push_back({id, at.size()});
        }
        std::vector<std::vector<std::string>> rows(at.size());
        if (ids.empty())
            return {};
        std::sort(at.begin(), at.end());
        sqlite3_stmt *s = m_raw.prepare("SELECT NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ,"
                                        " KETERANGAN, rowid FROM DAT_SSP_PPh22 NOT INDEXED WHERE rowid IN (" +
                                        ids + ")");
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto it =
                std::lower_bound(at.begin(), at.end(), std::pair<long long, size_t>{sqlite3_column_int64(s, 9), 0});
            if (it == at.end() || it->first != sqlite3_column_int64(s, 9))
                continue;
            for (int c = 0; c < 9; ++c) {
                const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
                rows[it->second].emplace_back(v ? v : "");
            }
        }
        sqlite3_finalize(s);
        std::vector<std::string> numbers;
        for (const auto &r : rows)
            numbers.push_back(r.size() > 3 ? r[3] : std::string());
        return numbers;
    }
    // The places whose column holds the keyword, letter case aside.
    std::vector<size_t> search(const std::string &column, const std::string &keyword) const
    {
        return RawList::containing(values(column, true, false), keyword);
    }
    // Every place by the column (a name without letter case; `byDay`: by its
    // first ten characters, the day), ties in place order.
    std::vector<size_t> sorted(const std::string &column, bool descending, bool byDay) const
    {
        return RawList::sortedPlaces(values(column, !byDay, byDay), descending);
    }

private:
    std::vector<std::string_view> values(const std::string &column, bool folded, bool day) const
    {
        RawList::Texts &t = m_columns[column];
        if (t.size() == 0) {
            // The section's rows as the terms' index finds them, each value
            // set at its row's place (by rowid), then kept in place order.
            std::vector<std::pair<long long, size_t>> places(m_rowids.size());
            for (size_t p = 0; p < places.size(); ++p)
                places[p] = {m_rowids[p], p};
            std::sort(places.begin(), places.end());
            std::vector<std::string> at(places.size());
            sqlite3_stmt *s = m_raw.prepare("SELECT rowid, " + column + m_terms);
            while (sqlite3_step(s) == SQLITE_ROW) {
                const long long id = sqlite3_column_int64(s, 0);
                const auto it = std::lower_bound(places.begin(), places.end(), std::pair<long long, size_t>{id, 0});
                if (it == places.end() || it->first != id)
                    continue;
                const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(s, 1));
                at[it->second].assign(v ? v : "", size_t(sqlite3_column_bytes(s, 1)));
            }
            sqlite3_finalize(s);
            for (const std::string &v : at)
                t.add(v);
        }
        if (folded)
            t.fold();
        std::vector<std::string_view> out(std::min(t.size(), m_rowids.size()));
        for (size_t p = 0; p < out.size(); ++p)
            out[p] = day ? t.at(p).substr(0, 10) : t.at(p, folded);
        return out;
    }
    RawSqlite &m_raw;
    std::string m_terms, m_order;
    std::vector<long long> m_rowids;
    mutable std::map<std::string, RawList::Texts> m_columns;
};

// The rows of a payment list's section of 05/2007 as the list picks them
// (StoredPayments): the stored payments of one form and grouping text.
inline std::string paymentTerms(const char *kdForm, const char *penjualan = "")
{
    return std::string(" FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND KD_FORM = '") + kdForm +
           "' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND PENJUALAN = '" + penjualan +
           "' AND SEQ > 0";
}

// What a payment list's section steps do: the last page, a filter and a
// descending sort, each with its caption.
struct SectionSteps
{
    QString filterField, filterText;
    std::string filterColumn;
    const char *filterCaption;
    QString sortField;
    std::string sortColumn;
    bool sortByDay;
    const char *sortCaption;
};
// The rows of the pages the steps showed.
struct SectionPages
{
    size_t last = 0, filtered = 0, sorted = 0;
};

// The numbers of a page's rows, as raw's page gives them.
inline std::vector<std::string> pageNumbers(const std::vector<const CertificateListRow *> &rows)
{
    std::vector<std::string> out;
    for (const CertificateListRow *r : rows)
        out.push_back(r->noBukti.toStdString());
    return out;
}
// Ours and raw's page hold the same rows, in the same order; else a MISMATCH line.
inline void samePage(const char *step, const std::vector<std::string> &ours, const std::vector<std::string> &theirs)
{
    if (ours != theirs || ours.empty())
        BenchFigures::mismatch(step, "the page's numbers (" + std::to_string(ours.size()) + " rows, raw " +
                                         std::to_string(theirs.size()) + ")");
}

// The last page, the filter (cleared after) and the sort on a section, each
// beside raw doing the same work (`rp`, opened on the section's rows) and its
// page's numbers compared; each goal < 100 ms, <= x2 raw.
inline SectionPages sectionSteps(const RawPayments &rp, CertificateListRows &a, const SectionSteps &s)
{
    if (rp.count() != size_t(a.RecordCount()))
        BenchFigures::mismatch("the section",
                               std::to_string(a.RecordCount()) + " rows, raw " + std::to_string(rp.count()));
    SectionPages shown;
    CpuTimer t;
    const int lastOffset = (a.RecordCount() - 1) / 100 * 100;
    t.restart();
    const auto last = pageNumbers(a.page(lastOffset, 100));
    const double page = elapsedMs(t);
    const auto rawLast = rp.page(size_t(lastOffset));
    const double rawPage = elapsedMs(t);
    report("page change (last page)", page, rawPage, BenchFigures::Goal(page, rawPage, 100, 2, "(raw: by rowid)"));
    samePage("the last page", last, rawLast);
    shown.last = last.size();

    t.restart();
    a.setFilter(s.filterField, s.filterText);
    const auto found = pageNumbers(a.page(0, 100));
    const double filter = elapsedMs(t);
    const auto rawFound = rp.page(0, rp.search(s.filterColumn, s.filterText.toStdString()));
    const double rawFilter = elapsedMs(t);
    report(s.filterCaption, filter, rawFilter,
           BenchFigures::Goal(filter, rawFilter, 100, 2, "(raw: the column read, searched in memory)"));
    samePage(s.filterCaption, found, rawFound);
    shown.filtered = found.size();
    a.clearFilter();

    t.restart();
    a.sort(s.sortField, true);
    const auto sorted = pageNumbers(a.page(0, 100));
    const double sort = elapsedMs(t);
    const auto rawSorted = rp.page(0, rp.sorted(s.sortColumn, true, s.sortByDay));
    const double rawSort = elapsedMs(t);
    report(s.sortCaption, sort, rawSort,
           BenchFigures::Goal(sort, rawSort, 100, 2, "(raw: the column read, sorted in memory)"));
    samePage(s.sortCaption, sorted, rawSorted);
    shown.sorted = sorted.size();
    return shown;
}

// One payment of 05/2007 saved as its window saves it: a new sequence number,
// the list's posting where the window makes one (`post`), the row; gives the
// processor time in milliseconds.
template <class Payment> double timedSave(Payment &r, const std::function<void()> &post = {})
{
    CpuTimer t;
    t.start();
    r.LetSeqNumber(r.NewSeqNumber(5, 2007, 0, 0));
    if (post)
        post();
    r.SaveRecord();
    return elapsedMs(t);
}

// The Pasal 22 return of 05/2007 made, opened and recomputed, beside its
// reads run again raw (BenchList::besideItsReads); its goal < 100 ms, <= x2
// raw. False when the two read different rows.
inline bool pph22Recalc(RawSqlite &raw, const QString &npwp, const char *caption)
{
    cF113202 ret;
    ret.AddNew(npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
               QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
               QDate(2007, 5, 1), QStringLiteral("Pemungut"));
    ret.OpenRecord(npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    return BenchList::besideItsReads(raw, caption, 100, [&] { ret.Recalc(1); });
}
