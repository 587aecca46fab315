// The exchange of payments and certificates with files, each figure beside
// raw SQLite doing the same work on the same database file in the same run.
// One function per measurement; main runs them in turn on one database.
//
//   SSP/PBK import: 100,000 SSP lines of one period read and checked (the
//   load), then stored with the return's update; raw SQLite inserts the same
//   rows into DATSSP (its indexes and running-totals triggers alike) by one
//   prepared statement in one transaction.
//
//   Certificate export: 50,000 and then 100,000 F113301 of one period written
//   as the family's file; raw SQLite reads the same columns of the same rows
//   in the same order and writes them as ";" lines.
//
//   SSP/PBK export: the export window's refresh over the imported SSPs and
//   the export writer; raw SQLite reads the same SSP rows (and writes them as
//   lines for the export).
//
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_exchange [lines] [--small] [--years=N]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "common/AppState.h"
#include "exchange/SSPListModel.h"
#include "exchange/frmEksporSSPPBK.h"
#include "library/core/Clock.h"
#include "library/core/ImportReader.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateForm.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/cEksporRArIvad.h"
#include "library/exchange/cEksporSSPPBK.h"
#include "library/exchange/cImporSSPPBK.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph21/cF113201.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {
const QString Npwp = QStringLiteral("092542943407000");

// The taxpayer and the F113201 return of 05/2007, revision 0, its SSP sheets
// counted on line 1.
void profileAndReturn()
{
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QStringLiteral("JAKARTA"),
         QStringLiteral("Pemungut")});
    cF113201 r21;
    r21.AddNew(Npwp, "F113201", "01", 5, 2007, 0, "-", "111", "PT ZUZO", "JL. MERDEKA 1", QDate(2007, 6, 1),
               QDate(2007, 5, 3));
    r21.set(QStringLiteral("chkC1"), QStringLiteral("1"));
    r21.Recalc(1);
    r21.SaveRecord();
}

// ---- SSP/PBK import -------------------------------------------------------

// n SSP lines of Pasal 21/26 for 05/2007: every tenth without NTPP.
QByteArray sspFile(int n)
{
    const char *const maps[] = {"0111", "0117", "0119", "0171", "0172", "0173"};
    QByteArray b("Kode Pasal SSP / PBK;Zuzo Pajak;Tahun Pajak;NTPP SSP / Nomor Bukti PBK;"
                 "Tanggal Setor SSP / Tanggal Berlaku PBK;Jumlah SSP Yang Dibayar / Jumlah PBK;Kode MAP SSP;"
                 "Kode Jenis Setoran SSP\r\n");
    b.reserve(qsizetype(n) * 64);
    for (int i = 0; i < n; ++i) {
        b += "SSP21;05;2007;";
        b += i % 10 == 9 ? QByteArray("0000000000000000") : QByteArray::number(1000000000000000LL + i);
        b += ';' + QByteArray::number(1 + i % 28) + "/05/2007;" + QByteArray::number(100000 + i % 900000) + ';' +
             maps[i % 6] + ";100\r\n";
    }
    return b;
}

// The same rows again under revision 1, by raw SQLite: read first (not
// timed), then inserted by one prepared statement in one transaction.
double rawSspInsert(RawSqlite &raw)
{
    struct Row
    {
        std::string kdMap, ntpp, kdJnsStr, tgl;
        long long tableKey, jmlByr;
    };
    std::vector<Row> rows;
    sqlite3_stmt *sel = raw.prepare("SELECT KdMAP, NTPP, KdJnsStr, TglSSP, TableKey, JmlByr FROM DATSSP"
                                    " WHERE KODEPASAL = 21 AND NPWP = '092542943407000' AND MS_PAJAK = 5"
                                    " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0");
    auto text = [&](int c) { return std::string(reinterpret_cast<const char *>(sqlite3_column_text(sel, c))); };
    while (sqlite3_step(sel) == SQLITE_ROW)
        rows.push_back(
            {text(0), text(1), text(2), text(3), sqlite3_column_int64(sel, 4), sqlite3_column_int64(sel, 5)});
    sqlite3_finalize(sel);

    CpuTimer t;
    raw.exec("BEGIN");
    sqlite3_stmt *ins = raw.prepare("INSERT INTO DATSSP (KODEPASAL, NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KdMAP,"
                                    " NTPP, KdJnsStr, TglSSP, TableKey, JmlByr, KD_JENIS_PAJAK)"
                                    " VALUES (21, ?, 5, 2007, 1, ?, ?, ?, ?, ?, ?, '111')");
    const std::string npwp = Npwp.toStdString();
    for (const Row &r : rows) {
        sqlite3_bind_text(ins, 1, npwp.c_str(), int(npwp.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 2, r.kdMap.c_str(), int(r.kdMap.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 3, r.ntpp.c_str(), int(r.ntpp.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 4, r.kdJnsStr.c_str(), int(r.kdJnsStr.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 5, r.tgl.c_str(), int(r.tgl.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(ins, 6, r.tableKey);
        sqlite3_bind_int64(ins, 7, r.jmlByr);
        if (sqlite3_step(ins) != SQLITE_DONE)
            std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(raw.db()));
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    raw.exec("COMMIT");
    const double v = t.take();
    raw.exec("DELETE FROM DATSSP WHERE KODEPASAL = 21 AND NPWP = '092542943407000' AND MS_PAJAK = 5"
             " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 1");
    return v;
}

void sspImport(const QString &file, int n)
{
    // The file on disk beside the database, read from there as the window
    // reads it.
    const QString path = QFileInfo(file).dir().filePath(QStringLiteral("ssp.csv"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(sspFile(n)) < 0)
            std::abort();
    }
    // The load three times over: the first in memory the process never
    // touched before, as a person's first import; the best of the three.
    auto loadOnce = [&path] {
        SSPPBKContext ctx = cImporSSPPBK().context(Npwp, 21, 5, 2007);
        ImportLines::Reader lines(path);
        return ImportLoad::run(
            lines, 8, [&ctx](QStringList &fields, QString &reasons) { return CekBarisSSPPBK(fields, ctx, reasons); });
    };
    CpuTimer t;
    ImportLoad load = loadOnce();
    const double loadMs = t.take();
    double bestMs = loadMs;
    for (int i = 0; i < 2; ++i) {
        load = ImportLoad();
        t.restart();
        load = loadOnce();
        bestMs = std::min(bestMs, t.take());
    }
    if (load.refused.size())
        std::printf("refused %d, first: %s\n", load.refused.size(), qPrintable(load.refused.reasons(0)));
    t.restart();
    cImporSSPPBK().store(Npwp, 21, 5, 2007, load.valid);
    const double storeMs = t.take();

    RawSqlite raw(file);
    raw.exec("PRAGMA temp_store = MEMORY"); // as the program's own connection
    const double rawMs = rawSspInsert(raw);
    const int valid = load.valid.size();
    std::printf("SSP/PBK import, %d SSP lines (%d valid)\n", n, valid);
    char note[96];
    std::snprintf(note, sizeof note, "(%.0f lines/s; goal >= 150000: %s)", n * 1000.0 / loadMs,
                  BenchFigures::verdict(n * 1000.0 / loadMs >= 150000));
    report("  load (the first)", loadMs, 0, note);
    std::snprintf(note, sizeof note, "(%.0f lines/s)", n * 1000.0 / bestMs);
    report("  load (best of 3)", bestMs, 0, note);
    report("  storing with the return's update", storeMs, rawMs);
    std::printf("  storing %.0f rows/s | raw %.0f rows/s: %.0f %% of raw (goal >= 40 %%: %s)\n",
                valid * 1000.0 / storeMs, valid * 1000.0 / rawMs, 100.0 * rawMs / storeMs,
                BenchFigures::verdict(100.0 * rawMs / storeMs >= 40));
    report("  load + storing", loadMs + storeMs, rawMs);
    std::printf("  load + storing: %.0f %% of raw\n", 100.0 * rawMs / (loadMs + storeMs));
}

// ---- exports ----------------------------------------------------------------

long long stepAll(sqlite3 *db, const QByteArray &sql, const std::function<void(sqlite3_stmt *)> &row)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
    long long n = 0;
    for (; sqlite3_step(s) == SQLITE_ROW; ++n)
        row(s);
    sqlite3_finalize(s);
    return n;
}

// Every column of the row as text, ";" between, CR LF after.
void appendRow(QByteArray &out, sqlite3_stmt *s)
{
    for (int c = 0, k = sqlite3_column_count(s); c < k; ++c) {
        if (c)
            out += ';';
        if (const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, c)))
            out += p;
    }
    out += "\r\n";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// The certificate export's lines read and written by hand.
double rawCertificates(sqlite3 *db, const QString &path)
{
    CpuTimer t;
    QByteArray out = "header\r\n";
    for (const CertificateLine &l : Pph21Reporting::certificateLines()) {
        QStringList cols;
        for (const QString &p : l.positions)
            cols << (p.startsWith(QLatin1Char('=')) ? QStringLiteral("'%1'").arg(p.mid(1))
                                                    : QLatin1Char('"') + p + QLatin1Char('"'));
        stepAll(db,
                QStringLiteral("SELECT %1 FROM \"%2\" WHERE NPWP = '092542943407000' AND MS_PAJAK = 5"
                               " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI <> '-' ORDER BY Dtp, NOBUKTI")
                    .arg(cols.join(QStringLiteral(", ")), l.form->table)
                    .toUtf8(),
                [&](sqlite3_stmt *s) { appendRow(out, s); });
    }
    writeFile(path, out);
    return t.take();
}

struct ExportTimes
{
    double ours = 1e18, raw = 1e18;
};

// The Pasal 21/26 file of 05/2007 with `count` F113301 stored; the best of three.
ExportTimes certificateExport(const QString &file, const QString &folder, int count)
{
    RawSqlite raw(file);
    const QString rawFile = QDir(folder).filePath(QStringLiteral("raw.csv"));
    ExportTimes best;
    for (int i = 0; i < 3; ++i) {
        CpuTimer t;
        cEksporRArIvad().EksporData(Npwp, 21, QStringLiteral("05"), QStringLiteral("2007"), 0, folder,
                                    QStringLiteral("Pemungut"));
        best.ours = std::min(best.ours, t.take());
        best.raw = std::min(best.raw, rawCertificates(raw.db(), rawFile));
    }
    const QString what = QStringLiteral("certificate export, %1 F113301").arg(count);
    report(qPrintable(what), best.ours, best.raw, BenchFigures::Goal(best.ours, best.raw, 3000, 0));
    std::printf("  %lld bytes\n",
                (long long)QFile(QDir(folder).filePath(QStringLiteral("0925429434070000520070BP21.csv"))).size());
    return best;
}

void certificateExports(const QString &file, int n)
{
    QTemporaryDir folder;
    fillPph21Certificates(Npwp, n / 2, true);
    const ExportTimes half = certificateExport(file, folder.path(), n / 2);
    fillPph21Certificates(Npwp, n - n / 2, true, n / 2);
    const ExportTimes full = certificateExport(file, folder.path(), n);
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("  %d / %d: %.2f (goal <= 2.2: %s); raw %.2f\n", n, n / 2, ratio(full.ours, half.ours),
                BenchFigures::verdict(ratio(full.ours, half.ours) <= 2.2), ratio(full.raw, half.raw));
}

const char *const RawSsps =
    "SELECT TglSSP, MS_PAJAK, TH_PAJAK, KdMAP, KdJnsStr, JmlByr, NTPP FROM DATSSP WHERE KODEPASAL = 21"
    " AND NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
    " ORDER BY TglSSP, NTPP, TableKey";

// The export window over the period's SSPs (the import's), then the writer.
void sspExport(const QString &file)
{
    RawSqlite raw(file);
    App().strNPWP = Npwp;
    Clock::set(QDateTime(QDate(2007, 5, 20), QTime(9, 0))); // the window opens on 05/2007
    auto *w = new frmEksporSSPPBK;
    w->showChild(); // its first refresh on activation
    QApplication::processEvents();
    double ours = 1e18, rawMs = 1e18;
    for (int i = 0; i < 3; ++i) {
        CpuTimer t;
        w->pRefreshList();
        ours = std::min(ours, t.take());
        struct Row
        {
            std::string tgl, map, jns, ntpp;
            long long month, year, amount;
        };
        std::vector<Row> rows;
        stepAll(raw.db(), RawSsps, [&](sqlite3_stmt *s) {
            const auto text = [s](int c) {
                const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
                return std::string(p ? p : "");
            };
            rows.push_back({text(0), text(3), text(4), text(6), sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2),
                            sqlite3_column_int64(s, 5)});
        });
        rawMs = std::min(rawMs, t.take());
    }
    std::printf("SSP/PBK export, %d SSPs listed\n", w->sspModel()->rowCount());
    report("  export window refresh (pRefreshList)", ours, rawMs, BenchFigures::Goal(ours, rawMs, 300, 0));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setoran.csv"));
    ours = rawMs = 1e18;
    for (int i = 0; i < 3; ++i) {
        CpuTimer t;
        cEksporSSPPBK().EksporData(Npwp, 21, 5, 2007, path);
        ours = std::min(ours, t.take());
        QByteArray out = "header\r\n";
        stepAll(raw.db(), RawSsps, [&](sqlite3_stmt *s) { appendRow(out, s); });
        writeFile(dir.filePath(QStringLiteral("raw.csv")), out);
        rawMs = std::min(rawMs, t.take());
    }
    report("  export (EksporData)", ours, rawMs, BenchFigures::Goal(ours, rawMs, 2000, 0));
    std::printf("  %lld bytes\n", (long long)QFile(path).size());
    w->closeWindow();
    QApplication::processEvents();
    Clock::reset();
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QApplication> bench(argc, argv, 100000);
    const int n = bench.count;
    profileAndReturn();
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [n](const QString &at) {
        sspImport(at, n);
        sspExport(at);
        certificateExports(at, n);
        return 0;
    }));
}
