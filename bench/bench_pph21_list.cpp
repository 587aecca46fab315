// The Pasal 21/26 list and return with many certificates in one period, each
// figure beside the same work done by raw SQLite in the same run: the bulk
// store, the return's Recalc (raw: its reads again), the list's steps (open,
// F5, last page, search, sort: BenchList::listSteps), coming back to the list
// with and without a change, the revision copy and the copy under a moved
// NPWP, and rendering the list to PDF (left out with "nopdf"), its pages read
// back (pdftotext): every row's number once, in order, and each section's
// sums after its rows. The start-up
// has a benchmark of its own (bench_startup).
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph21_list [count] [nopdf] [--small] [--years=N]  (default 100000)
#include "bench/BenchList.h"
#include "bench/BenchPdf.h"
#include "bench/BenchStart.h"
#include "bench/RawPph21List.h"
#include "library/core/ChangeStamp.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/pph21/cD113201.h"
#include "library/pph21/cF113201.h"
#include "library/printing/ReportRequest.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const QStringList Head = {"NPWP",   "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "NPWPLT",
                          "NmWPLT", "ALMLT",    "Dtp",      "KD_FORM",          "JENIS_DOKUMEN", "KD_JENIS_PAJAK"};
struct Kind
{
    const char *table, *jenis;
    QStringList amounts;
    QVariantList values;
};
const Kind Kinds[3] = {
    {"F113301", "02", {"B13", "B16", "Cmb1", "Cmb8", "B83", "B86", "JmlB6"}, {}},
    {"F113302", "03", {"B13", "B15", "JmlB5"}, {50000000, 2500000, 2500000}},
    {"F113308_A", "04", {"A52", "A55", "JmlA5"}, {10000000, 2000000, 2000000}},
};
// Three quarters not final, the rest split between final and Pasal 26.
int kindOf(int i)
{
    return i % 8 < 6 ? 0 : i % 8 == 6 ? 1 : 2;
}
QVariantList rowOf(int i, int month)
{
    const Kind &k = Kinds[kindOf(i)];
    QVariantList v = {Npwp,
                      month,
                      2007,
                      0,
                      QStringLiteral("%1/PPh21/2007").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("%1").arg(100000000000000LL + i),
                      QStringLiteral("PEGAWAI %1").arg(i),
                      QStringLiteral("JL. MAWAR %1").arg(i),
                      QDate(2007, month, 1 + i % 28).toString(Qt::ISODate),
                      QString::fromLatin1(k.table),
                      QString::fromLatin1(k.jenis),
                      QStringLiteral("111")};
    if (kindOf(i) == 0)
        v << 1500000 + i << 25000 << i % 3 << i % 3 << 1000000 << 50000 << 75000;
    else
        v << k.values;
    return v;
}

double storeBulk(int count, int month)
{
    CpuTimer t;
    t.start();
    CertificateBulkStore store;
    int h[3];
    for (int k = 0; k < 3; ++k)
        h[k] = store.table(QString::fromLatin1(Kinds[k].table), Head + Kinds[k].amounts);
    for (int i = 0; i < count; ++i)
        store.add(h[kindOf(i)], rowOf(i, month));
    store.commit();
    return elapsedMs(t);
}

// The same rows in another month, one prepared statement per table.
double storeRaw(RawSqlite &raw, int count, int month)
{
    CpuTimer t;
    t.start();
    raw.exec("BEGIN");
    sqlite3_stmt *s[3];
    for (int k = 0; k < 3; ++k) {
        const QStringList cols = Head + Kinds[k].amounts;
        QStringList marks;
        for (int c = 0; c < cols.size(); ++c)
            marks << QStringLiteral("?");
        s[k] = raw.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(QString::fromLatin1(Kinds[k].table), cols.join(','), marks.join(','))
                               .toStdString());
    }
    std::string texts[8];
    for (int i = 0; i < count; ++i) {
        sqlite3_stmt *st = s[kindOf(i)];
        char no[32], npwp[32], name[32], addr[32], day[16];
        std::snprintf(no, sizeof no, "%06d/PPh21/2007", i);
        std::snprintf(npwp, sizeof npwp, "%lld", 100000000000000LL + i);
        std::snprintf(name, sizeof name, "PEGAWAI %d", i);
        std::snprintf(addr, sizeof addr, "JL. MAWAR %d", i);
        std::snprintf(day, sizeof day, "2007-%02d-%02d", month, 1 + i % 28);
        sqlite3_bind_text(st, 1, "092542943407000", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, month);
        sqlite3_bind_int(st, 3, 2007);
        sqlite3_bind_int(st, 4, 0);
        sqlite3_bind_text(st, 5, no, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, npwp, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 8, addr, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 9, day, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 10, Kinds[kindOf(i)].table, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 11, Kinds[kindOf(i)].jenis, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 12, "111", -1, SQLITE_STATIC);
        const QVariantList tail = rowOf(i, month).mid(12);
        for (int c = 0; c < tail.size(); ++c)
            sqlite3_bind_int64(st, 13 + c, tail.at(c).toLongLong());
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(raw.db()));
        sqlite3_reset(st);
    }
    for (sqlite3_stmt *st : s)
        sqlite3_finalize(st);
    raw.exec("COMMIT");
    return elapsedMs(t);
}

double rawCopy(RawSqlite &raw, int toRevision)
{
    CpuTimer t;
    t.start();
    raw.exec("BEGIN");
    for (const Kind &k : Kinds) {
        const std::string table = k.table;
        std::string cols;
        sqlite3_stmt *s = raw.prepare("SELECT name FROM pragma_table_info('" + table + "')");
        while (sqlite3_step(s) == SQLITE_ROW)
            cols += std::string(cols.empty() ? "" : ", ") + reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        std::string src = cols;
        const std::string rev = "KD_PEMBETULAN_KE";
        src.replace(src.find(rev), rev.size(), std::to_string(toRevision));
        raw.exec(
            ("INSERT INTO " + table + " (" + cols + ") SELECT " + src + " FROM " + table + formWhere(k.table)).c_str());
    }
    raw.exec("COMMIT");
    return elapsedMs(t);
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    const bool pdf = !bench.o.has("nopdf");
    std::printf("%d certificates in 05/2007; processor time of the thread (raw: the same rows, C API, own\n"
                "connection, same file, same run)\n",
                count);

    return BenchFigures::exitCode(BenchYears::twice(
        bench.file, {5, 2007}, bench.o,
        [&](const QString &at) {
            RawSqlite raw(at);
            // Which batch of the run is slow depends on its place (the file grows, the
            // other connection's pages go stale): each side stores its rows twice,
            // turn about, into periods of their own, and the faster of the two counts.
            const double bulk1 = storeBulk(count, 5), raw1 = storeRaw(raw, count, 6);
            const double bulk2 = storeBulk(count, 10), raw2 = storeRaw(raw, count, 11);
            const double bulk = std::min(bulk1, bulk2), bulkRaw = std::min(raw1, raw2);
            std::printf("  bulk store %.1f and %.1f ms, raw %.1f and %.1f ms\n", bulk1, bulk2, raw1, raw2);
            char rate[96];
            std::snprintf(rate, sizeof rate, "(%.0f rows/s, raw %.0f rows/s, %.0f %% of raw)", count / bulk * 1000,
                          count / bulkRaw * 1000, bulkRaw / bulk * 100);
            report("bulk store", bulk, bulkRaw, rate);

            CpuTimer t;
            cF113201 ret;
            ret.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                       QStringLiteral("111"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                       QDate(2007, 6, 1), QDate(2007, 5, 1));
            ret.SaveRecord();
            bool same = BenchList::besideItsReads(raw, "return Recalc", 100, [&] { ret.Recalc(1); });

            const std::string all = listSql();
            rawList(raw, all); // both warm the cache alike
            same = BenchList::listSteps(
                       raw, [] { return std::make_unique<cD113201>(); }, BenchList::pph21Steps()) &&
                   same;

            // Coming back to the list: read again only when the database changed.
            cD113201 list;
            list.OpenList(Npwp, 5, 2007, 0);
            auto comeBack = [&](ChangeStamp &seen) {
                const ChangeStamp now = ChangeStamp::now();
                if (!(now == seen)) {
                    list.OpenList(Npwp, 5, 2007, 0);
                    list.rsListA()->page(0, 100);
                    list.rsListB()->page(0, 100);
                }
                seen = now;
            };
            // Raw: the same look at what changed, the list read again when it did.
            auto rawComeBack = [&](std::pair<long long, long long> &seen) {
                CpuTimer r;
                r.start();
                const auto v = raw.read("PRAGMA data_version", 0, 1), c = raw.read("SELECT total_changes()", 0, 1);
                const std::pair<long long, long long> now{v.front().number.front(), c.front().number.front()};
                if (now != seen)
                    RawList::Opened again(raw, pph21Shape());
                seen = now;
                return r.take();
            };
            ChangeStamp seen = ChangeStamp::now();
            std::pair<long long, long long> rawSeen{-1, -1};
            rawComeBack(rawSeen);
            t.restart();
            comeBack(seen);
            const double unchanged = elapsedMs(t);
            const double rawUnchanged = rawComeBack(rawSeen);
            report("list again, nothing changed", unchanged, rawUnchanged,
                   BenchList::Goal(unchanged, rawUnchanged, 100, 2));
            cDataGateway().ExecSQL(QStringLiteral("UPDATE F113301 SET NmWPLT = 'PEGAWAI BARU' WHERE NOBUKTI = ?"),
                                   {QStringLiteral("000000/PPh21/2007")});
            t.restart();
            comeBack(seen);
            const double changed = elapsedMs(t);
            const double rawChanged = rawComeBack(rawSeen);
            report("list again after a change", changed, rawChanged, BenchList::Goal(changed, rawChanged, 100, 2));

            t.restart();
            DocumentCatalog::copyRevision(Npwp, Npwp, QStringLiteral("111"), 5, 2007, 0);
            const double copy = elapsedMs(t);
            report("revision copy 0 -> 1", copy, rawCopy(raw, 7), "(raw: INSERT SELECT, 3 tables)");
            const QString moved = QStringLiteral("092542943408000");
            t.restart();
            DocumentCatalog::copyRevision(Npwp, moved, QStringLiteral("111"), 5, 2007, 1);
            const double move = elapsedMs(t);
            report("copy under a moved NPWP (tax office move)", move, rawCopy(raw, 8),
                   "(raw: INSERT SELECT, 3 tables)");

            if (pdf) {
                ReportRequest r;
                r.npwp = Npwp;
                r.kdForm = QStringLiteral("D113201");
                r.masa = 5;
                r.tahun = 2007;
                const QString file = bench.dir.filePath(QStringLiteral("list.pdf"));
                t.restart();
                cReportPrinter::renderPdf(r, file);
                const double took = elapsedMs(t);
                size_t rows = 0;
                const double rawRead = rawList(raw, all, &rows);
                // Every page read back: each row's number once, in order, each
                // section's sums after its rows, as raw reads them.
                const size_t cut = all.find('\n');
                qsizetype pages = 0;
                const QString wrong = printedAsRead(file,
                                                    {printedSection(raw, all.substr(0, cut), 4, {6, 7}),
                                                     printedSection(raw, all.substr(cut + 1), 4, {6, 7})},
                                                    &pages);
                char note[200];
                std::snprintf(note, sizeof note,
                              "(%lld pages, %.0f pages/s, %.0f rows/s; raw: every row read; every row and sum on its"
                              " pages: %s)",
                              qlonglong(pages), pages / took * 1000, rows / took * 1000,
                              BenchFigures::verdict(wrong.isEmpty()));
                report("list to PDF", took, rawRead, note);
                if (!wrong.isEmpty())
                    std::printf("  the PDF: %s\n", qPrintable(wrong));
            }

            return same ? 0 : 1;
        },
        {{6, 2007}, {10, 2007}, {11, 2007}}));
}
