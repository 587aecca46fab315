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
//   in the same order and writes the same bytes, compared byte for byte.
//
//   SSP/PBK export: the export window's refresh over the imported SSPs (raw:
//   the same reads, the order and the rows the grids show) and the export
//   writer (raw: the same bytes, compared byte for byte).
//
// Goals: the load >= 150,000 lines a second, the storing >= 60 % of raw's
// speed; the window's refresh < 100 ms and each export < 3 s (certificates)
// or < 2 s (payments), each <= 2 times raw.
//
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_exchange [lines] [--small] [--years=N]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/RawReport.h"
#include "bench/RawSqlite.h"
#include "common/AppState.h"
#include "exchange/SSPListModel.h"
#include "exchange/frmEksporSSPPBK.h"
#include "library/core/Clock.h"
#include "library/core/ExchangeText.h"
#include "library/core/ImportReader.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateForm.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/cEksporRArIvad.h"
#include "library/exchange/cEksporSSPPBK.h"
#include "library/exchange/cImporSSPPBK.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph21/cF113201.h"
#include "library/printing/ReportFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>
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
    std::printf("  storing %.0f rows/s | raw %.0f rows/s: %.0f %% of raw (goal >= 60 %%: %s)\n",
                valid * 1000.0 / storeMs, valid * 1000.0 / rawMs, 100.0 * rawMs / storeMs,
                BenchFigures::verdict(100.0 * rawMs / storeMs >= 60));
    report("  load + storing", loadMs + storeMs, rawMs);
    std::printf("  load + storing: %.0f %% of raw\n", 100.0 * rawMs / (loadMs + storeMs));
}

// ---- exports ----------------------------------------------------------------

// The bytes of a file as written; empty when it cannot be read.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same bytes beside ours; a MISMATCH line when they differ.
void sameBytes(const char *what, const QByteArray &ours, const QByteArray &raw)
{
    if (ours == raw && !ours.isEmpty()) {
        std::printf("  %lld bytes, byte for byte raw's\n", qlonglong(ours.size()));
        return;
    }
    qsizetype at = 0;
    while (at < ours.size() && at < raw.size() && ours[at] == raw[at])
        ++at;
    BenchFigures::mismatch(what, std::to_string(ours.size()) + " bytes, raw " + std::to_string(raw.size()) +
                                     ", first unlike at byte " + std::to_string(at));
}

// A file of `bytes` written and flushed to the disk, as the program's
// exports are.
void writeFile(const QString &path, const std::string &bytes)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    ::fsync(fileno(file));
    std::fclose(file);
}

// The certificate export by hand: its header line (the family's fixed
// texts, made before the clock starts) and every certificate line written
// as the file holds it (RawReport.h).
double rawCertificates(RawSqlite &raw, const QByteArray &header, const QString &path)
{
    CpuTimer t;
    t.start();
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    std::string out(header.constData(), size_t(header.size()));
    for (const CertificateLine &l : Pph21Reporting::certificateLines())
        rawLines(raw, l, Npwp.toStdString(), out, file);
    std::fwrite(out.data(), 1, out.size(), file);
    std::fflush(file);
    ::fsync(fileno(file));
    std::fclose(file);
    return t.take();
}

struct ExportTimes
{
    double ours = 1e18, raw = 1e18;
};

// The Pasal 21/26 file of 05/2007 with `count` F113301 stored; the best of
// three, each beside raw writing the same bytes.
ExportTimes certificateExport(const QString &file, const QString &folder, int count)
{
    RawSqlite raw(file);
    const QString rawFile = QDir(folder).filePath(QStringLiteral("raw.csv"));
    const QByteArray header = ExchangeText::line(ImportFamilies::headers(21, true));
    ExportTimes best;
    for (int i = 0; i < 3; ++i) {
        CpuTimer t;
        t.start();
        cEksporRArIvad().EksporData(Npwp, 21, QStringLiteral("05"), QStringLiteral("2007"), 0, folder,
                                    QStringLiteral("Pemungut"));
        best.ours = std::min(best.ours, t.take());
        best.raw = std::min(best.raw, rawCertificates(raw, header, rawFile));
    }
    const QString what = QStringLiteral("certificate export, %1 F113301").arg(count);
    report(qPrintable(what), best.ours, best.raw,
           BenchFigures::Goal(best.ours, best.raw, 3000, 2, "(raw: the same bytes, flushed to the disk)"));
    sameBytes(qPrintable(what), bytesOf(QDir(folder).filePath(QStringLiteral("0925429434070000520070BP21.csv"))),
              bytesOf(rawFile));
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

// The period's current revision of the Pasal 21/26 return, as both sides
// look it up.
const char *const RawRevision = "SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = '092542943407000'"
                                " AND KD_JENIS_PAJAK = '111' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                                " AND KD_FORM = 'F113201'";

long long rawRevision(RawSqlite &raw)
{
    sqlite3_stmt *s = raw.prepare(RawRevision);
    const long long r = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_finalize(s);
    return r;
}

// The period's SSPs in the lists' order, its PBKs in theirs (the columns the
// export writes, `revision` bound).
sqlite3_stmt *rawSsps(RawSqlite &raw, const char *columns, long long revision)
{
    sqlite3_stmt *s = raw.prepare(std::string("SELECT ") + columns +
                                  " FROM DATSSP WHERE KODEPASAL = 21 AND NPWP = '092542943407000' AND MS_PAJAK = 5"
                                  " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = ? ORDER BY TglSSP, NTPP, TableKey");
    sqlite3_bind_int64(s, 1, revision);
    return s;
}
sqlite3_stmt *rawPbks(RawSqlite &raw, long long revision)
{
    sqlite3_stmt *s = raw.prepare("SELECT NoBuktiPBK, TanggalBerlaku, JumlahPBK, KodeJnsPjkTertuju,"
                                  " KodeJnsSetoranTertuju FROM DATPBK WHERE NPWP_WP = '092542943407000'"
                                  " AND KODEPASAL = 21 AND MsPjkPBK = 5 AND ThPjkPBK = 2007 AND KD_PEMBETULAN_KE = ?"
                                  " AND NoBuktiPBK <> '-' ORDER BY TanggalBerlaku, NoBuktiPBK");
    sqlite3_bind_int64(s, 1, revision);
    return s;
}

// The export window's reads by hand: the current revision, the SSPs' order
// from the list's index, the first block of them the grid shows read by
// rowid, the PBKs whole.
double rawExportList(RawSqlite &raw)
{
    CpuTimer t;
    t.start();
    const long long revision = rawRevision(raw);
    std::vector<long long> rowids;
    sqlite3_stmt *s = rawSsps(raw, "rowid", revision);
    while (sqlite3_step(s) == SQLITE_ROW)
        rowids.push_back(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    std::string ids;
    for (size_t i = 0; i < rowids.size() && i < 100; ++i)
        ids += (i ? "," : "") + std::to_string(rowids[i]);
    long long sink = 0;
    const auto readAll = [&](sqlite3_stmt *st) {
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                sink += sqlite3_column_type(st, c) == SQLITE_INTEGER ? sqlite3_column_int64(st, c)
                                                                     : sqlite3_column_bytes(st, c);
        sqlite3_finalize(st);
    };
    if (!ids.empty())
        readAll(raw.prepare("SELECT TglSSP, KdMAP, KdJnsStr, JmlByr, NTPP, TableKey, MS_PAJAK, TH_PAJAK FROM DATSSP"
                            " NOT INDEXED WHERE rowid IN (" +
                            ids + ")"));
    readAll(rawPbks(raw, revision));
    const double took = t.take();
    if (sink == 0)
        std::printf("(raw read nothing)\n");
    return took;
}

// The export's lines by hand: "SSP21;05;2007;NTPP;dd/MM/yyyy;amount;MAP;type",
// then the PBKs' alike; the header (fixed texts) made before the clock starts.
double rawSspExport(RawSqlite &raw, const QByteArray &header, const QString &path)
{
    CpuTimer t;
    t.start();
    const long long revision = rawRevision(raw);
    std::string out(header.constData(), size_t(header.size()));
    const auto text = [](sqlite3_stmt *s, int c) {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
        return std::string_view(p ? p : "", size_t(sqlite3_column_bytes(s, c)));
    };
    const auto day = [&](sqlite3_stmt *s, int c) {
        const std::string_view v = text(s, c);
        if (v.size() >= 10)
            out.append(v.substr(8, 2)).append(1, '/').append(v.substr(5, 2)).append(1, '/').append(v.substr(0, 4));
    };
    const auto lines = [&](sqlite3_stmt *s, const char *kind) {
        char amount[24];
        while (sqlite3_step(s) == SQLITE_ROW) {
            out.append(kind).append(";05;2007;").append(text(s, 0)).append(1, ';');
            day(s, 1);
            out.append(1, ';')
                .append(amount, size_t(std::snprintf(amount, sizeof amount, "%lld", sqlite3_column_int64(s, 2))))
                .append(1, ';')
                .append(text(s, 3))
                .append(1, ';')
                .append(text(s, 4))
                .append("\r\n");
        }
        sqlite3_finalize(s);
    };
    lines(rawSsps(raw, "NTPP, TglSSP, JmlByr, KdMAP, KdJnsStr", revision), "SSP21");
    lines(rawPbks(raw, revision), "PBK21");
    writeFile(path, out);
    return t.take();
}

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
        t.start();
        w->pRefreshList();
        QApplication::processEvents(); // the grids paint their rows
        ours = std::min(ours, t.take());
        rawMs = std::min(rawMs, rawExportList(raw));
    }
    std::printf("SSP/PBK export, %d SSPs listed\n", w->sspModel()->rowCount());
    report("  export window refresh (pRefreshList)", ours, rawMs,
           BenchFigures::Goal(ours, rawMs, 100, 2, "(raw: the same reads: the order, the rows shown)"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setoran.csv")), rawPath = dir.filePath(QStringLiteral("raw.csv"));
    const QByteArray header = ExchangeText::line(PaymentLines::headers());
    ours = rawMs = 1e18;
    for (int i = 0; i < 3; ++i) {
        CpuTimer t;
        t.start();
        cEksporSSPPBK().EksporData(Npwp, 21, 5, 2007, path);
        ours = std::min(ours, t.take());
        rawMs = std::min(rawMs, rawSspExport(raw, header, rawPath));
    }
    report("  export (EksporData)", ours, rawMs,
           BenchFigures::Goal(ours, rawMs, 2000, 2, "(raw: the same bytes, flushed to the disk)"));
    sameBytes("the SSP/PBK export", bytesOf(path), bytesOf(rawPath));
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
