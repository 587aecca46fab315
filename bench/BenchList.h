#pragma once
// What the certificate-list benchmarks share: many certificates of several
// forms stored in one batch, the raw reads beside the list's figures, the raw
// report file, the note that sets a list open beside the Pasal 21/26 one, and
// the steps of a list with sections A and B.
#include "BenchDatabase.h"
#include "RawPph21List.h"
#include "RawSqlite.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/printing/ReturnAmounts.h"
#include "library/printing/cLaporExporter.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <algorithm>
#include <cstdio>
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

// The report file's certificate lines, raw: every certificate in form order,
// then date, then number, its cells joined by ';' into a file. `period(table)`
// gives the FROM and WHERE of a form's stored rows of the period.
inline double rawReport(RawSqlite &raw, const std::vector<Form> &forms,
                        const std::function<std::string(const char *)> &period, const QString &path)
{
    CpuTimer t;
    t.start();
    FILE *out = std::fopen(path.toLocal8Bit().constData(), "wb");
    for (const Form &f : forms) {
        std::string sql = "SELECT KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NPWPLT, NmWPLT, ALMLT, NOBUKTI, Dtp";
        for (const QString &c : f.cells)
            sql += ", " + c.toStdString();
        sqlite3_stmt *s = raw.prepare(sql + period(f.table) + " ORDER BY Dtp, NOBUKTI");
        const int n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
                std::fputs(v ? v : "0", out);
                std::fputc(c + 1 < n ? ';' : '\r', out);
            }
            std::fputc('\n', out);
        }
        sqlite3_finalize(s);
    }
    std::fclose(out);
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

// The Pasal 21/26 list open the family's list opens are set beside, read
// after the family's rows (`warm`, each with `texts` text columns and two
// numbers) and the Pasal 21/26 rows were read raw once.
inline Beside21 openBeside21(RawSqlite &raw, std::initializer_list<std::string> warm, int texts)
{
    rawRead(raw, warm, texts, 2); // every reader starts on a warm page cache
    rawList(raw, listSql());
    const double open21 = openPph21List(QStringLiteral("092542943407000"));
    report("Pasal 21/26 list open (both sections)", open21, rawList(raw, listSql()), "(raw: every row read)");
    return Beside21(open21);
}

// What sets a family's certificate list of sections A and B apart in its figures.
struct TwoSections
{
    // Section A's or B's rows (b) raw, with `extra` in each WHERE, in `order`.
    std::function<std::string(bool b, const std::string &extra, const std::string &order)> sql;
    int texts; // the text columns of those rows, before gross and tax
    const char *totalA, *totalB; // the header's totals shown beside the row counts
    QString numberField, nameField; // the fields filtered by number and by name
    // The filter on the number every row passes: its caption, its note, and
    // whether its figure takes the first page too.
    const char *fullCaption, *fullNote;
    bool fullPaged;
};

// The list opened (both sections' first page), then section A's steps: the
// last page, the filter every row passes, the sort by date descending and the
// filter by name; each beside the same rows read raw. False when a page that
// must show rows is empty, or the filter by name shows more than a page.
template <class List>
bool twoSectionSteps(RawSqlite &raw, List &list, const QString &npwp, const TwoSections &s, Beside21 &beside21)
{
    const std::string secA = s.sql(false, "", " ORDER BY 5"), secB = s.sql(true, "", " ORDER BY 5");
    CpuTimer t;
    t.restart();
    list.OpenList(npwp, 5, 2007, 0);
    auto a = list.rsListA(), b = list.rsListB();
    auto first = a->page(0, 100);
    b->page(0, 100);
    const double open = elapsedMs(t);
    size_t rawRows = 0;
    report("certificate list open (both sections)", open, rawRead(raw, {secA, secB}, s.texts, 2, &rawRows),
           beside21(open));
    std::printf("  A %d rows, B %d rows (%s %lld, %s %lld); raw %zu rows\n", a->RecordCount(), b->RecordCount(),
                s.totalA, list.rsData(QString::fromLatin1(s.totalA)).toLongLong(), s.totalB,
                list.rsData(QString::fromLatin1(s.totalB)).toLongLong(), rawRows);
    const int lastA = (a->RecordCount() - 1) / 100 * 100;
    t.restart();
    const auto last = a->page(lastA, 100);
    const double page = elapsedMs(t);
    report("  page change (A, last page)", page,
           rawRead(raw, {s.sql(false, "", " ORDER BY 5 LIMIT 100 OFFSET " + std::to_string(lastA))}, s.texts, 2),
           "(raw: LIMIT/OFFSET; goal < 100 ms)");
    t.restart();
    a->setFilter(s.numberField, QStringLiteral("/"));
    if (s.fullPaged)
        a->page(0, 100);
    const double full = elapsedMs(t);
    report(s.fullCaption, full, rawRead(raw, {secA}, s.texts, 2), s.fullNote);
    a->clearFilter();
    t.restart();
    a->sort(QStringLiteral("TGL_POTONG"), true);
    auto sorted = a->page(0, 100);
    const double sortDate = elapsedMs(t);
    report("  sort (date descending)", sortDate, rawRead(raw, {s.sql(false, "", " ORDER BY 6 DESC")}, s.texts, 2),
           "(raw: ORDER BY in SQL; goal < 100 ms)");
    t.restart();
    a->setFilter(s.nameField, QStringLiteral("PENERIMA 99"));
    auto filtered = a->page(0, 100);
    const double filter = elapsedMs(t);
    report("  filter (name contains)", filter,
           rawRead(raw, {s.sql(false, " AND NmWPLT LIKE '%PENERIMA 99%'", " ORDER BY 5")}, s.texts, 2),
           "(raw: LIKE in SQL; goal < 100 ms)");
    return !first.empty() && !last.empty() && !sorted.empty() && filtered.size() <= 100;
}

// The return of 05/2007 recomputed (Recalc) beside its sums read raw, then
// given its payment and report dates and stored.
template <class Return> void recalcAndStore(Return &ret, const std::function<double()> &rawSums, const char *note)
{
    CpuTimer t;
    t.start();
    ret.Recalc(1);
    const double recalc = elapsedMs(t);
    report("return Recalc", recalc, rawSums(), note);
    ret.LetTglSetor(QDate(2007, 6, 10));
    ret.LetTglLapor(QDate(2007, 6, 20));
    ret.SaveRecord();
}

// A family's report window and report file: the branch of its amounts, the
// writer of its file and the file's name.
struct Reporting
{
    std::unique_ptr<ReturnAmountsBranch> (*amounts)();
    const char *amountsNote;
    void (cLaporExporter::*write)(const QString &, const QString &, qint16, const QString &, quint8, const QString &,
                                  qint64);
    const char *fileCaption, *fileName;
};

// The report window's amounts of 05/2007 (HitungSPT) beside the sums read
// raw, then the report file into `dir` beside every certificate's cells
// written raw (rawReport).
inline void amountsAndReport(RawSqlite &raw, const QString &npwp, const Reporting &r,
                             const std::function<double()> &rawSums, const std::vector<Form> &forms,
                             const std::function<std::string(const char *)> &period, const QTemporaryDir &dir)
{
    CpuTimer t;
    t.start();
    auto branch = r.amounts();
    const ReturnAmounts due =
        ReturnAmounts::compute(*branch, npwp, 5, 2007, 0, QStringLiteral("05"), QStringLiteral("2007"));
    const double amounts = elapsedMs(t);
    report("return amounts (HitungSPT)", amounts, rawSums(), r.amountsNote);
    std::printf("  tax due %lld, status %d\n", due.taxDue, int(due.status));

    const QString path = dir.filePath(QString::fromLatin1(r.fileName)),
                  rawPath = dir.filePath(QStringLiteral("raw.csv"));
    t.restart();
    (cLaporExporter().*r.write)(QStringLiteral("05"), QStringLiteral("2007"), 0, path, due.status, npwp,
                                due.absTaxDue());
    const double lapor = elapsedMs(t);
    report(r.fileCaption, lapor, rawReport(raw, forms, period, rawPath),
           "(raw: every certificate's cells to a file; goal < 1000 ms)");
    std::printf("  %lld bytes, raw %lld bytes\n", qlonglong(QFile(path).size()), qlonglong(QFile(rawPath).size()));
}
} // namespace BenchList
