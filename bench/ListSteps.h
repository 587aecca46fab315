#pragma once
// A family's certificate list measured as a person uses it (open, F5, last
// page, search, sort), each step beside the raw list doing the same reads
// (RawList.h) with the results compared; a step's reads on the program's
// connection run again by raw SQLite (Replay); a goal's note that says MISSED
// when the goal is missed.
#include "bench/RawList.h"
#include "bench/RawSqlite.h"
#include "bench/Replay.h"
#include "library/core/DataSource.h"
#include "library/documents/CertificateList.h"

#include <QSqlDriver>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BenchList {
using BenchFigures::Goal;

// `work` as figure `what` beside its reads run again raw (Replay), each side
// timed on its second run, its goal under `maxMs` and at most twice raw's;
// false when the two read different rows.
inline bool besideItsReads(RawSqlite &raw, const char *what, double maxMs, const std::function<void()> &work)
{
    constexpr double maxRatio = 2;
    Replay reads;
    const double ours = reads.recordThenTime(work);
    const double rawMs = reads.run(raw);
    char more[64];
    std::snprintf(more, sizeof more, "(raw: its %zu reads)", reads.statements());
    report(what, ours, rawMs, Goal(ours, rawMs, maxMs, maxRatio, more));
    return reads.sameRows(what);
}

// What a family's list steps are measured on: the raw reading of its
// sections, the section of the page, search and sort steps, and their fields.
struct ListSteps
{
    RawList::ListShape raw;
    size_t measured = 0;
    QString nameField;      // the list's field searched by the keyword
    std::string nameColumn; // its column
    QString keyword;
    QString sortField; // the list's field sorted descending
    std::string sortColumn;
    bool sortFold = true; // the field sorts without letter case (a name, an address)

    // The steps of `raw`'s section `measured`: its names (NmWPLT) searched for
    // `keyword` as field `nameField`, its rows sorted by `sortField`, by name
    // (`sortColumn` NmWPLT) or by date (Dtp).
    static ListSteps of(RawList::ListShape raw, const char *nameField, const char *keyword, const char *sortField,
                        const char *sortColumn, size_t measured = 0)
    {
        ListSteps s;
        s.raw = std::move(raw);
        s.measured = measured;
        s.nameField = QString::fromLatin1(nameField);
        s.nameColumn = "NmWPLT";
        s.keyword = QString::fromLatin1(keyword);
        s.sortField = QString::fromLatin1(sortField);
        s.sortColumn = sortColumn;
        s.sortFold = s.sortColumn != "Dtp";
        return s;
    }
};

namespace detail {
inline std::vector<std::string> numbers(const std::vector<const CertificateListRow *> &rows)
{
    std::vector<std::string> out;
    for (const CertificateListRow *r : rows)
        out.push_back(r->noBukti.toStdString());
    return out;
}
inline std::vector<std::string> numbers(const std::vector<RawList::Row> &rows)
{
    std::vector<std::string> out;
    for (const RawList::Row &r : rows)
        out.push_back(r.noBukti);
    return out;
}
} // namespace detail

// A family's list (`make` gives it unopened) opened as its window opens it
// (every section's first page), read again (F5), and the measured section's
// last page, a search by name and a sort, each beside the raw list doing the
// same reads (RawList), and each step's results compared. The search and the
// sort start on a list just opened: the field's read is part of them. False
// when a result differs (a MISMATCH line says which) or a page that must show
// rows is empty. `openNote` adds to the open's note (its ratio to another open).
inline bool listSteps(RawSqlite &raw, const std::function<std::unique_ptr<CertificateList>()> &make,
                      const ListSteps &steps, const std::function<std::string(double open)> &openNote = {})
{
    bool same = true;
    const RawList::Period &period = steps.raw.period;
    const QString npwp = QString::fromStdString(period.npwp);
    auto mismatch = [&](const char *step, const std::string &what) {
        BenchFigures::mismatch(step, what);
        same = false;
    };
    auto samePage = [&](const char *step, const std::vector<std::string> &ours,
                        const std::vector<std::string> &theirs) {
        if (ours != theirs)
            mismatch(step, "the page's numbers (" + std::to_string(ours.size()) + " rows, raw " +
                               std::to_string(theirs.size()) + (ours.empty() ? "" : ", first " + ours.front()) +
                               (theirs.empty() ? "" : " / raw " + theirs.front()) + ")");
        if (ours.empty())
            mismatch(step, "an empty page");
    };
    auto openOurs = [&](CertificateList &l) {
        l.OpenList(npwp, qint16(period.month), qint16(period.year), qint16(period.revision));
        std::vector<std::vector<std::string>> pages;
        for (const auto &s : l.sections())
            pages.push_back(detail::numbers(s->page(0, 100)));
        return pages;
    };
    auto compareOpen = [&](const char *step, const CertificateList &l,
                           const std::vector<std::vector<std::string>> &pages, const RawList::Opened &r) {
        if (l.sections().size() != r.sections.size())
            return mismatch(step, "the sections");
        for (size_t i = 0; i < r.sections.size(); ++i) {
            const CertificateListRows &ours = *l.sections()[i];
            if (!r.sections[i]) {
                if (size_t(ours.totalCount()) != r.wholeRows[i])
                    mismatch(step, "section " + std::to_string(i) + "'s rows");
                continue;
            }
            const RawList::Section &theirs = *r.sections[i];
            // The count and sums beside those of the rows themselves: the
            // running totals both sides read cannot vouch for each other.
            const RawList::Section::Sums rows = theirs.fromRows();
            if (size_t(ours.totalCount()) != theirs.count() || ours.totalCount() != rows.count ||
                ours.sumObjek() != rows.objek || ours.sumPph() != rows.pph)
                mismatch(step, "section " + std::to_string(i) + "'s count or sums (" +
                                   std::to_string(ours.totalCount()) + ", " + std::to_string(ours.sumObjek()) + ", " +
                                   std::to_string(ours.sumPph()) + "; the rows " + std::to_string(rows.count) + ", " +
                                   std::to_string(rows.objek) + ", " + std::to_string(rows.pph) + "; raw's order " +
                                   std::to_string(theirs.count()) + ")");
            samePage(step, pages[i], detail::numbers(r.firstPages[i]));
        }
    };

    CpuTimer t;
    std::unique_ptr<CertificateList> list = make();
    t.start();
    auto pages = openOurs(*list);
    const double open = t.take();
    std::unique_ptr<RawList::Opened> opened = std::make_unique<RawList::Opened>(raw, steps.raw);
    const double rawOpen = t.take();
    report("list open (every section's first page)", open, rawOpen,
           Goal(open, rawOpen, 100, 2, openNote ? openNote(open).c_str() : ""));
    compareOpen("list open", *list, pages, *opened);
    for (size_t i = 0; i < list->sections().size(); ++i)
        std::printf("  section %zu: %d rows, %lld / %lld\n", i, list->sections()[i]->totalCount(),
                    list->sections()[i]->sumObjek(), list->sections()[i]->sumPph());

    t.start();
    pages = openOurs(*list);
    const double again = t.take();
    opened = std::make_unique<RawList::Opened>(raw, steps.raw);
    const double rawAgain = t.take();
    report("  F5 (the list read again)", again, rawAgain, Goal(again, rawAgain, 100, 2));
    compareOpen("F5", *list, pages, *opened);

    const CertificateListRows &m = *list->sections()[steps.measured];
    const RawList::Section &rm = *opened->sections[steps.measured];
    const int last = std::max(0, (m.totalCount() - 1) / 100 * 100);
    t.start();
    const auto lastPage = detail::numbers(m.page(last, 100));
    const double lastMs = t.take();
    const auto rawLast = detail::numbers(rm.page(size_t(last), 100));
    const double rawLastMs = t.take();
    report("  last page", lastMs, rawLastMs, Goal(lastMs, rawLastMs, 100, 2));
    samePage("last page", lastPage, rawLast);

    // Search and sort, each on a list just opened.
    std::unique_ptr<CertificateList> fresh = make();
    openOurs(*fresh);
    opened = std::make_unique<RawList::Opened>(raw, steps.raw);
    CertificateListRows &f = *fresh->sections()[steps.measured];
    t.start();
    f.setFilter(steps.nameField, steps.keyword);
    const auto found = detail::numbers(f.page(0, 100));
    const double search = t.take();
    const RawList::Section &rf = *opened->sections[steps.measured];
    const std::vector<size_t> rawFound = rf.search(steps.nameColumn, steps.keyword.toStdString());
    const auto rawFoundPage = detail::numbers(rf.page(0, 100, rawFound));
    const double rawSearch = t.take();
    report("  search (name contains)", search, rawSearch, Goal(search, rawSearch, 100, 2));
    if (size_t(f.RecordCount()) != rawFound.size())
        mismatch("search", "the rows found (" + std::to_string(f.RecordCount()) + ", raw " +
                               std::to_string(rawFound.size()) + ")");
    samePage("search", found, rawFoundPage);

    fresh = make();
    openOurs(*fresh);
    opened = std::make_unique<RawList::Opened>(raw, steps.raw);
    CertificateListRows &g = *fresh->sections()[steps.measured];
    t.start();
    g.sort(steps.sortField, true);
    const auto sorted = detail::numbers(g.page(0, 100));
    const double sort = t.take();
    const RawList::Section &rg = *opened->sections[steps.measured];
    const auto rawSorted = detail::numbers(rg.page(0, 100, rg.sorted(steps.sortColumn, true, steps.sortFold)));
    const double rawSort = t.take();
    report("  sort (descending)", sort, rawSort, Goal(sort, rawSort, 100, 2));
    samePage("sort", sorted, rawSorted);
    return same;
}
} // namespace BenchList
