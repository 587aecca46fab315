#pragma once
// The scaffolding of the payment list benchmarks: payments stored as direct
// rows of DAT_SSP_PPh22, and the raw baseline of a step (every column of a
// statement's rows read as text with the C API, on its own connection).
#include "bench/BenchDatabase.h"
#include "bench/RawSqlite.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/documents/CertificateListRows.h"
#include "library/pph22/cF113202.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <string>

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

// What a payment list's section steps read: the last page of the section
// (`ordered`: its rows raw in the list's order), a filter and a descending sort,
// each with its caption and its raw rows.
struct SectionSteps
{
    std::string ordered;
    const char *pageNote;
    QString filterField, filterText;
    const char *filterCaption;
    std::string filterSql;
    QString sortField;
    const char *sortCaption;
    std::string sortSql;
};
// The rows of the pages the steps showed.
struct SectionPages
{
    size_t last = 0, filtered = 0, sorted = 0;
};

// The last page, the filter (cleared after) and the sort on a section, each
// beside the same rows read raw.
inline SectionPages sectionSteps(RawSqlite &raw, CertificateListRows &a, const SectionSteps &s)
{
    SectionPages shown;
    CpuTimer t;
    const int lastOffset = (a.RecordCount() - 1) / 100 * 100;
    t.restart();
    shown.last = a.page(lastOffset, 100).size();
    const double page = elapsedMs(t);
    const double rawPage = rawRows(raw, s.ordered + " LIMIT 100 OFFSET " + std::to_string(lastOffset));
    report("page change (last page)", page, rawPage, BenchFigures::Goal(page, rawPage, 100, 0, s.pageNote));

    t.restart();
    a.setFilter(s.filterField, s.filterText);
    shown.filtered = a.page(0, 100).size();
    const double filter = elapsedMs(t);
    const double rawFilter = rawRows(raw, s.filterSql);
    report(s.filterCaption, filter, rawFilter, BenchFigures::Goal(filter, rawFilter, 100, 0, "(raw: in SQL)"));
    a.clearFilter();

    t.restart();
    a.sort(s.sortField, true);
    shown.sorted = a.page(0, 100).size();
    const double sort = elapsedMs(t);
    const double rawSort = rawRows(raw, s.sortSql);
    report(s.sortCaption, sort, rawSort, BenchFigures::Goal(sort, rawSort, 100, 0, "(raw: ORDER BY in SQL)"));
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

// The Pasal 22 return of 05/2007 made, opened and recomputed, beside the
// rows of `rawSql` read raw; its goal < 100 ms, <= x2 raw.
inline void pph22Recalc(RawSqlite &raw, const QString &npwp, const char *caption, const std::string &rawSql)
{
    cF113202 ret;
    ret.AddNew(npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
               QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
               QDate(2007, 5, 1), QStringLiteral("Pemungut"));
    ret.OpenRecord(npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    CpuTimer t;
    t.start();
    ret.Recalc(1);
    const double recalc = elapsedMs(t);
    const double rawRecalc = rawRows(raw, rawSql);
    report(caption, recalc, rawRecalc, BenchFigures::Goal(recalc, rawRecalc, 100, 2));
}
