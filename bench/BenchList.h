#pragma once
// What the certificate-list benchmarks share: many certificates of several
// forms stored in one batch, a goal's note, the steps of a family's list
// (open, F5, last page, search, sort) beside the raw list doing the same
// reads, a step's reads run again by raw SQLite (Replay), the raw report
// file, and the note that sets a list open beside the Pasal 21/26 one. Where
// ours and raw give different results the step says MISMATCH and the
// benchmark fails.
#include "BenchDatabase.h"
#include "RawList.h"
#include "RawPph21List.h"
#include "RawReport.h"
#include "RawSqlite.h"
#include "library/documents/CertificateList.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/printing/ReturnAmounts.h"
#include "library/printing/cLaporExporter.h"

#include <QDate>
#include <QFile>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace BenchList {
// A form's stored cells beyond the common ones, and their values for row i.
struct Form
{
    const char *table, *jenis;
    QStringList cells;
    std::function<QVariantList(int)> values;
};

// The document kind of a form's rows: the raw statements name it beside the
// form, as the program's lists do, so that they read through the whole key.
inline std::string jenisOf(const std::vector<Form> &forms, const char *table)
{
    for (const Form &f : forms)
        if (std::string(f.table) == table)
            return f.jenis;
    return std::string();
}

// `count` certificates of 05/2007, revision 0, numbered "000001<suffix>" on:
// row i of the form formOf(i), its counterparty and date made from i. Gives
// the processor time in milliseconds.
inline double storeBulk(const std::vector<Form> &forms, const std::function<int(int)> &formOf, int count,
                        const QString &npwp, const QString &numberSuffix, const QString &kdJenisPajak)
{
    CpuTimer t;
    t.start();
    CertificateBulkStore store;
    std::vector<int> handle;
    for (const Form &f : forms)
        handle.push_back(store.table(QString::fromLatin1(f.table),
                                     QStringList{"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "NPWPLT",
                                                 "NmWPLT", "ALMLT", "Dtp", "KD_FORM", "JENIS_DOKUMEN", "KD_JENIS_PAJAK"} +
                                         f.cells));
    for (int i = 0; i < count; ++i) {
        const size_t at = size_t(formOf(i));
        const Form &f = forms[at];
        store.add(handle[at],
                  QVariantList{npwp, 5, 2007, 0, QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')) + numberSuffix,
                               QStringLiteral("%1").arg(300000000000000LL + i), QStringLiteral("PENERIMA %1").arg(i),
                               QStringLiteral("JL. MELATI %1").arg(i), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
                               QString::fromLatin1(f.table), QString::fromLatin1(f.jenis), kdJenisPajak} +
                      f.values(i));
    }
    store.commit();
    return t.take();
}

// The statements read into structs (their first `texts` columns as text, the
// next `numbers` as integers); `rows` takes how many came back.
inline double rawRead(RawSqlite &raw, std::initializer_list<std::string> sql, int texts, int numbers,
                      size_t *rows = nullptr)
{
    CpuTimer t;
    t.start();
    size_t n = 0;
    for (const std::string &s : sql)
        n += raw.read(s, texts, numbers).size();
    if (rows)
        *rows = n;
    return t.take();
}

// The least of `rounds` runs of the work (each gives its own milliseconds): on
// a machine shared with other work a single run is often disturbed.
inline double bestOf(int rounds, const std::function<double()> &work)
{
    double best = work();
    for (int i = 1; i < rounds; ++i)
        best = std::min(best, work());
    return best;
}

// The note beside a list open: its ratio to the Pasal 21/26 list open of the run.
class Beside21
{
public:
    explicit Beside21(double open21) : m_open21(open21) {}
    const char *operator()(double open)
    {
        std::snprintf(m_note, sizeof m_note, "(x%.2f of the Pasal 21/26 open, goal <= 1.2)",
                      m_open21 > 0 ? open / m_open21 : 0.0);
        return m_note;
    }

private:
    double m_open21;
    char m_note[160] = {};
};

// The start of a family's list figures: `count` certificates stored in bulk
// (storeBulk) beside as many Pasal 21/26 ones, and the withholder's profile
// row with the signer of the family's return (NmPjSPT<signer>, JbtnPjSPT<signer>).
inline void storeBeside21(const std::vector<Form> &forms, const std::function<int(int)> &formOf, int count,
                          const QString &npwp, const QString &numberSuffix, const QString &kdJenisPajak,
                          const char *family, const QString &signer, const QString &jenisWp)
{
    CpuTimer t;
    const double bulk = storeBulk(forms, formOf, count, npwp, numberSuffix, kdJenisPajak);
    t.start();
    fillPph21Certificates(QStringLiteral("092542943407000"), count);
    std::printf("stored: %s in %.0f ms, Pasal 21/26 in %.0f ms\n", family, bulk, elapsedMs(t));
    storeBenchProfile(npwp, jenisWp, signer);
}


// The note of a figure with its goal: at most `maxMs`, and (`maxRatio` > 0) at
// most that many times raw's; "MISSED" when it is missed.
class Goal
{
public:
    Goal(double ms, double rawMs, double maxMs, double maxRatio, const char *more = "")
    {
        const bool missed = ms >= maxMs || (maxRatio > 0 && rawMs > 0 && ms > maxRatio * rawMs);
        if (maxRatio > 0)
            std::snprintf(m_note, sizeof m_note, "(goal < %.0f ms, <= x%.0f raw: %s)%s%s", maxMs, maxRatio,
                          missed ? "MISSED" : "met", *more ? " " : "", more);
        else
            std::snprintf(m_note, sizeof m_note, "(goal < %.0f ms: %s)%s%s", maxMs, missed ? "MISSED" : "met",
                          *more ? " " : "", more);
    }
    operator const char *() const { return m_note; }

private:
    char m_note[240] = {};
};

// A step's reads on the program's connection, kept as their statements with
// the values bound, run again by raw SQLite: the same reads, the same rows
// (counted on both sides), without the program's work around them.
class Replay
{
public:
    // The processor time of `ours`, its reads recorded.
    double record(const std::function<void()> &ours)
    {
        m_sql.clear();
        m_rows = 0;
        const QVariant h = DataSource::connection().driver()->handle();
        sqlite3 *db = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0
                          ? *static_cast<sqlite3 *const *>(h.constData())
                          : nullptr;
        if (db)
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &Replay::traced, this);
        CpuTimer t;
        t.start();
        ours();
        const double took = t.take();
        if (db)
            sqlite3_trace_v2(db, 0, nullptr, nullptr);
        return took;
    }
    // The processor time of the recorded reads, every column of every row read.
    double run(RawSqlite &raw)
    {
        CpuTimer t;
        t.start();
        m_rawRows = 0;
        for (const std::string &sql : m_sql) {
            sqlite3_stmt *s = raw.prepare(sql);
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(s); ++c)
                    (void)sqlite3_column_text(s, c);
                ++m_rawRows;
            }
            sqlite3_finalize(s);
        }
        return t.take();
    }
    // Both read as many rows; else a MISMATCH line.
    bool sameRows(const char *step) const
    {
        if (m_rows == m_rawRows)
            return true;
        std::printf("  MISMATCH in %s: ours read %lld rows, raw %lld\n", step, m_rows, m_rawRows);
        return false;
    }
    size_t statements() const { return m_sql.size(); }

private:
    static bool isRead(sqlite3_stmt *s)
    {
        const char *sql = sqlite3_sql(s);
        while (sql && std::isspace(static_cast<unsigned char>(*sql)))
            ++sql;
        return sql && sqlite3_stmt_readonly(s) && (qstrnicmp(sql, "SELECT", 6) == 0 || qstrnicmp(sql, "WITH", 4) == 0);
    }
    static int traced(unsigned type, void *self, void *p, void *x)
    {
        auto *r = static_cast<Replay *>(self);
        auto *s = static_cast<sqlite3_stmt *>(p);
        if (!isRead(s))
            return 0;
        if (type == SQLITE_TRACE_ROW) {
            ++r->m_rows;
        } else if (type == SQLITE_TRACE_STMT && !(x && std::strncmp(static_cast<const char *>(x), "--", 2) == 0)) {
            char *expanded = sqlite3_expanded_sql(s);
            if (expanded)
                r->m_sql.emplace_back(expanded);
            sqlite3_free(expanded);
        }
        return 0;
    }
    std::vector<std::string> m_sql;
    long long m_rows = 0, m_rawRows = 0;
};

// What a family's list steps are measured on: the raw reading of its
// sections, the section of the page, search and sort steps, and their fields.
struct ListSteps
{
    RawList::Spec raw;
    size_t measured = 0;
    QString nameField;      // the list's field searched by the keyword
    std::string nameColumn; // its column
    QString keyword;
    QString sortField;      // the list's field sorted descending
    std::string sortColumn;
    bool sortFold = true; // the field sorts without letter case (a name, an address)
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
// rows is empty.
inline bool listSteps(RawSqlite &raw, const std::function<std::unique_ptr<CertificateList>()> &make,
                      const ListSteps &steps, const char *beside = "")
{
    bool same = true;
    const RawList::Period &period = steps.raw.period;
    const QString npwp = QString::fromStdString(period.npwp);
    auto mismatch = [&](const char *step, const std::string &what) {
        std::printf("  MISMATCH in %s: %s\n", step, what.c_str());
        same = false;
    };
    auto samePage = [&](const char *step, const std::vector<std::string> &ours, const std::vector<std::string> &theirs) {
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
    auto compareOpen = [&](const char *step, const CertificateList &l, const std::vector<std::vector<std::string>> &pages,
                           const RawList::Opened &r) {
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
            if (size_t(ours.totalCount()) != theirs.count() || ours.sumObjek() != theirs.objek ||
                ours.sumPph() != theirs.pph)
                mismatch(step, "section " + std::to_string(i) + "'s count or sums (" + std::to_string(ours.totalCount()) +
                                   ", raw " + std::to_string(theirs.count()) + ")");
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
    report("list open (every section's first page)", open, rawOpen, Goal(open, rawOpen, 100, 2, beside));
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

// The Pasal 21/26 list (RawPph21List.h) as the list steps read it raw.
inline ListSteps pph21Steps()
{
    ListSteps s;
    s.raw = pph21Spec();
    s.nameField = QStringLiteral("NmWPdetails");
    s.nameColumn = "NmWPLT";
    s.keyword = QStringLiteral("PEGAWAI 99");
    s.sortField = QStringLiteral("NmWPdetails");
    s.sortColumn = "NmWPLT";
    return s;
}

// The Pasal 21/26 list open the family's list opens are set beside, read
// after the family's rows (`warm`, each with `texts` text columns and two
// numbers) and the Pasal 21/26 rows were read raw once.
inline Beside21 openBeside21(RawSqlite &raw, std::initializer_list<std::string> warm, int texts)
{
    rawRead(raw, warm, texts, 2); // every reader starts on a warm page cache
    rawList(raw, listSql());
    const double open21 = openPph21List(QStringLiteral("092542943407000"));
    CpuTimer t;
    t.start();
    const RawList::Opened opened(raw, pph21Spec());
    const double rawOpen = t.take();
    report("Pasal 21/26 list open (both sections)", open21, rawOpen, Goal(open21, rawOpen, 100, 2));
    return Beside21(open21);
}

// The return of 05/2007 recomputed (Recalc) beside its reads run again raw
// (Replay), then given its payment and report dates and stored. False when
// the two read different rows.
template <class Return> bool recalcAndStore(RawSqlite &raw, Return &ret, double maxMs)
{
    Replay reads;
    const double recalc = reads.record([&] { ret.Recalc(1); });
    const double rawMs = reads.run(raw);
    char more[64];
    std::snprintf(more, sizeof more, "(raw: its %zu reads)", reads.statements());
    report("return Recalc", recalc, rawMs, Goal(recalc, rawMs, maxMs, 0, more));
    ret.LetTglSetor(QDate(2007, 6, 10));
    ret.LetTglLapor(QDate(2007, 6, 20));
    ret.SaveRecord();
    return reads.sameRows("return Recalc");
}

// A family's report window and report file: the branch of its amounts, the
// writer of its file, the file's name and the family's certificate lines.
struct Reporting
{
    std::unique_ptr<ReturnAmountsBranch> (*amounts)();
    void (cLaporExporter::*write)(const QString &, const QString &, qint16, const QString &, quint8, const QString &,
                                  qint64);
    const char *fileCaption, *fileName;
    const QList<CertificateLine> &(*lines)();
};

// The report window's amounts of 05/2007 (HitungSPT) beside their reads run
// again raw, then the report file into `dir` beside its certificate lines
// written raw (RawReport.h), compared byte for byte. False when the reads'
// rows or the lines differ.
inline bool amountsAndReport(RawSqlite &raw, const QString &npwp, const Reporting &r, const QTemporaryDir &dir)
{
    Replay reads;
    ReturnAmounts due;
    const double amounts = reads.record([&] {
        auto branch = r.amounts();
        due = ReturnAmounts::compute(*branch, npwp, 5, 2007, 0, QStringLiteral("05"), QStringLiteral("2007"));
    });
    const double rawAmounts = reads.run(raw);
    char more[64];
    std::snprintf(more, sizeof more, "(raw: its %zu reads)", reads.statements());
    report("return amounts (HitungSPT)", amounts, rawAmounts, Goal(amounts, rawAmounts, 100, 0, more));
    std::printf("  tax due %lld, status %d\n", due.taxDue, int(due.status));
    bool same = reads.sameRows("return amounts");

    const QString path = dir.filePath(QString::fromLatin1(r.fileName)),
                  rawPath = dir.filePath(QStringLiteral("raw.csv"));
    CpuTimer t;
    t.start();
    (cLaporExporter().*r.write)(QStringLiteral("05"), QStringLiteral("2007"), 0, path, due.status, npwp,
                                due.absTaxDue());
    const double lapor = t.take();
    double clock = 0;
    QByteArray rawBytes;
    const double rawLapor = rawReport(raw, r.lines(), npwp.toStdString(), rawPath, &clock, &rawBytes);
    report(r.fileCaption, lapor, rawLapor,
           Goal(lapor, rawLapor, 1000, 2, "(raw: the same certificate lines, flushed to the disk)"));
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    const bool lines = certificateSection(bytes) == rawBytes;
    std::printf("  %lld bytes, of them %lld certificate lines %s raw's\n", qlonglong(bytes.size()),
                qlonglong(rawBytes.size()), lines ? "byte for byte" : "DIFFERENT from (MISMATCH)");
    return same && lines;
}
} // namespace BenchList
