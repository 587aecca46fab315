// Pasal 21 certificates through the class library: the time of one save and of
// creating many certificates the way the certificate window does it (draft,
// setters, Recalc, SaveRecord), beside raw SQLite storing the same rows (C API,
// own connection, same file, same run). Time on the clock: each certificate is
// committed, and a commit waits on the disk. Usage: bench_pph21 [count]
// (default 100000)
#include "bench/BenchStart.h"
#include "bench/Pph21Certificate.h"
#include "bench/RawSqlite.h"
#include "library/core/DataSource.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/cF113301.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

// One certificate, as the window makes it: wages row from the PTKP dialog,
// a prize row, an expert's fee.
qint64 oneCertificate(int i, qint64 *saveNs)
{
    cF113301 r;
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, Draft, 0, QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, 5, 2007, Draft, 0);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
    typePph21Employee(r, i);
    timedSave(r, saveNs);
    return r.GetJmlB6().toLongLong();
}
// The stored certificates of 05/2007, every column, kept as SQLite values.
struct StoredRows
{
    std::string insert; // INSERT of every column but the month, which is the first parameter
    std::vector<std::vector<sqlite3_value *>> rows;
    ~StoredRows()
    {
        for (auto &r : rows)
            for (sqlite3_value *v : r)
                sqlite3_value_free(v);
    }
};
void readStored(RawSqlite &raw, StoredRows &out)
{
    sqlite3_stmt *s = raw.prepare("SELECT * FROM F113301 WHERE MS_PAJAK = 5 AND NOBUKTI <> 'TempleteKodeNoBukti'");
    std::string cols = "MS_PAJAK", marks = "?";
    std::vector<int> keep;
    for (int c = 0; c < sqlite3_column_count(s); ++c) {
        const std::string name = sqlite3_column_name(s, c);
        if (name == "MS_PAJAK")
            continue;
        keep.push_back(c);
        cols += ", \"" + name + "\"";
        marks += ", ?";
    }
    out.insert = "INSERT INTO F113301 (" + cols + ") VALUES (" + marks + ")";
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<sqlite3_value *> r;
        for (int c : keep)
            r.push_back(sqlite3_value_dup(sqlite3_column_value(s, c)));
        out.rows.push_back(std::move(r));
    }
    sqlite3_finalize(s);
}
// The same rows stored again under another month with one prepared statement:
// each in a transaction of its own, or all in one. Seconds on the clock.
double storeRaw(RawSqlite &raw, const StoredRows &rows, int month, bool oneTransaction)
{
    QElapsedTimer t;
    t.start();
    if (oneTransaction)
        raw.exec("BEGIN");
    sqlite3_stmt *st = raw.prepare(rows.insert);
    for (const auto &r : rows.rows) {
        sqlite3_bind_int(st, 1, month);
        for (size_t c = 0; c < r.size(); ++c)
            sqlite3_bind_value(st, int(c) + 2, r[c]);
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(raw.db()));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (oneTransaction)
        raw.exec("COMMIT");
    return t.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QCoreApplication> bench(argc, argv, 100000);
    const int count = bench.count;

    qint64 saveNs = 0;
    qint64 sum = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < count; ++i) {
        sum += oneCertificate(i, &saveNs);
        if ((i + 1) % 10000 == 0)
            std::printf("%d certificates, %.1f s\n", i + 1, all.nsecsElapsed() / 1e9);
    }
    const double total = all.nsecsElapsed() / 1e9;
    RawSqlite raw(bench.file);
    StoredRows stored;
    readStored(raw, stored);
    const double rawEach = storeRaw(raw, stored, 6, false), rawOnce = storeRaw(raw, stored, 7, true);
    std::printf("certificates created: %d in %.2f s (%.3f ms each) | raw, one transaction each: %.2f s"
                " (%.3f ms each) | x%.1f\n",
                count, total, total * 1000 / count, rawEach, rawEach * 1000 / count, total / rawEach);
    std::printf("SaveRecord alone: %.3f ms per certificate | raw insert, one transaction each: %.3f ms | x%.1f\n",
                saveNs / 1e6 / count, rawEach * 1000 / count, saveNs / 1e9 / rawEach);
    std::printf("raw, all rows in one transaction: %.3f s (%.0f rows/s)\n", rawOnce, count / rawOnce);
    QElapsedTimer sumClock;
    sumClock.start();
    const auto rawSum = raw.read("SELECT SUM(JmlB6) FROM F113301 WHERE MS_PAJAK = 5", 0, 1);
    std::printf("total tax withheld: %lld | raw SUM: %lld (%.1f ms)\n", static_cast<long long>(sum),
                rawSum.empty() ? -1LL : rawSum.front().number.front(), sumClock.nsecsElapsed() / 1e6);
    {
        cDataGateway gw;
        std::printf("stored in 05/2007: %d, drafts left: %d\n",
                    gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE MS_PAJAK = 5")).toInt(),
                    gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI = ?"), {Draft}).toInt());
    }
    DataSource::close();
    return 0;
}
