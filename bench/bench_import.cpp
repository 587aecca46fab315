// The certificate import, each figure beside raw SQLite in the same run: the
// load (reading and checking every line), the three stages of storing, and
// the same rows inserted into the same tables (indexes and running-totals
// triggers alike) by one prepared statement per table. First a 20,000-line
// Pasal 21/26 file into 06/2007, then 100,000 lines of each family into
// 05/2007: Pasal 21/26 (F113301 over 1,000 counterparties) and Pasal 4 ayat
// (2) (F113310 and F113311 on three exchanges); ends with the peak memory.
// All of it on the empty database, then on old ones holding 2 and 24 other
// months of the 05/2007 rows (200,000 and 2,400,000 certificates of each
// family at the default size), the figures side by side at the end. The files
// are written to disk and read from there as the window reads them; each
// family's figures end with the file's size and the peak memory of its load
// and of the whole import.
// Usage: bench_import [lines] [load lines] [--small] [--years=N]
//        (default 100000 and 20000; --small: a tenth)
#include "BenchStart.h"
#include "RawSqlite.h"
#include "library/core/ImportReader.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/cF113201.h"
#include "library/pph4/cF113204.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/cImporRArIvad.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <malloc.h>
#include <cstdio>
#include <string>

namespace {
const QString Npwp = QStringLiteral("092542943407000");

QString party(int i) { return QStringLiteral("%1").arg(100000000 + i % 1000) + QStringLiteral("091000"); }

// A file of `n` lines after the header, written in pieces so that the
// benchmark never holds it whole.
template <typename Line> QString writeFile(const QString &path, int n, Line &&line)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray b("header\r\n");
    for (int i = 0; i < n; ++i) {
        line(i, b);
        if (b.size() > (1 << 20)) {
            out.write(b);
            b.clear();
        }
    }
    out.write(b);
    return path;
}

// n lines of month `masa`, numbered "000000/PPH21<suffix>" on.
QString file21(const QString &path, int n, int masa, const QString &suffix)
{
    return writeFile(path, n, [masa, &suffix](int i, QByteArray &b) {
        QStringList f(52, QStringLiteral("0"));
        f[0] = "F113301";
        f[1] = QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0'));
        f[2] = "2007";
        f[3] = "0";
        f[4] = party(i);
        f[5] = QStringLiteral("PEGAWAI %1").arg(i % 1000);
        f[6] = QStringLiteral("JL. MAWAR %1").arg(i % 1000);
        f[7] = QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0')) + suffix;
        f[8] = QStringLiteral("%1/%2/2007").arg(1 + i % 28).arg(masa, 2, 10, QLatin1Char('0'));
        f[12] = "22";
        f[13] = QStringLiteral("1.%1.000").arg(100 + i % 900);
        f[14] = "5,00";
        f[15] = "50000";
        f[16] = "30000000";
        f[17] = "10,00";
        f[18] = "1750000";
        f[51] = QStringLiteral("INV-%1").arg(i);
        b += f.join(';').toLatin1() + "\r\n";
    });
}

QString file4(const QString &path, int n)
{
    return writeFile(path, n, [](int i, QByteArray &b) {
        const char *const exchanges[] = {"BURSA EFEK JAKARTA", "BURSA EFEK SURABAYA", "BURSA BERJANGKA"};
        QStringList f(59, QString());
        const bool shares = i % 2 == 1;
        f[0] = shares ? "F113311" : "F113310";
        f[1] = "05";
        f[2] = "2007";
        f[3] = "0";
        f[4] = party(i);
        f[5] = QStringLiteral("NASABAH %1").arg(i % 1000);
        f[6] = QStringLiteral("JL. MELATI %1").arg(i % 1000);
        f[7] = QStringLiteral("%1/PPH4").arg(i, 6, 10, QLatin1Char('0'));
        f[8] = QStringLiteral("%1/05/2007").arg(1 + i % 28);
        if (shares) {
            f[9] = exchanges[i % 3];
            f[12] = "250000000";
            f[13] = "0,10";
            f[14] = "250000";
        } else {
            f[10] = "1";
            for (int p : {11, 16, 21, 26, 31})
                f[p] = "0";
            f[12] = "100000000";
            f[13] = "20,00";
            f[14] = "20000000";
        }
        b += f.join(';').toLatin1() + "\r\n";
    });
}

void returns()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
               {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QStringLiteral("JAKARTA"),
                QStringLiteral("Pemungut")});
    gw.ExecSQL(QStringLiteral("INSERT INTO REF_BURSA (ID, BURSA) VALUES (1, 'BURSA EFEK JAKARTA')"));
    // Revision 0 only: the import stores into it, which a later revision
    // would refuse. The raw baseline's revision 1 gets its return for the
    // time it runs (`rawCopy`).
    for (int masa : {5, 6})
        for (int rev : {0}) {
            cF113201 r21;
            r21.AddNew(Npwp, "F113201", "01", masa, 2007, qint16(rev), "-", "111", "PT ZUZO", "JL. MERDEKA 1",
                       QDate(2007, masa + 1, 1), QDate(2007, masa, 3));
            r21.Recalc(1);
            r21.SaveRecord();
            cF113204 r4;
            r4.AddNew(Npwp, "F113204", "01", masa, 2007, qint16(rev), "-", "113", "PT ZUZO", "JL. MERDEKA 1",
                      QDate(2007, masa + 1, 1), QDate(2007, masa, 3));
            r4.Recalc(1);
            r4.SaveRecord();
        }
}

// The stored rows of revision 0 of a table in month `masa`, copied by raw
// SQLite into revision 1 by one prepared statement, every value bound; the
// copies are deleted after (not timed).
// The return `table` of month `masa`, revision 0 copied as revision 1 (not
// timed), so that the running totals of the raw baseline's rows have their
// return as the program's have.
void copyReturn(RawSqlite &raw, const char *table, int masa)
{
    sqlite3_stmt *cols = raw.prepare(std::string("SELECT name FROM pragma_table_info('") + table + "')");
    std::string list, values;
    while (sqlite3_step(cols) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char *>(sqlite3_column_text(cols, 0));
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
        values += (values.empty() ? "" : ", ") + (name == "KD_PEMBETULAN_KE" ? std::string("1") : "\"" + name + "\"");
    }
    sqlite3_finalize(cols);
    raw.exec(("INSERT INTO \"" + std::string(table) + "\" (" + list + ") SELECT " + values + " FROM \"" + table +
              "\" WHERE MS_PAJAK = " + std::to_string(masa) + " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0")
                 .c_str());
}

double rawCopy(RawSqlite &raw, const char *table, int masa, const char *returnTable)
{
    copyReturn(raw, returnTable, masa);
    sqlite3_stmt *cols = raw.prepare(std::string("SELECT name FROM pragma_table_info('") + table + "')");
    std::vector<std::string> names;
    while (sqlite3_step(cols) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(cols, 0)));
    sqlite3_finalize(cols);
    std::string list, marks;
    for (size_t i = 0; i < names.size(); ++i) {
        list += (i ? ", \"" : "\"") + names[i] + "\"";
        marks += i ? ", ?" : "?";
    }
    // Read first (not timed): the rows as values.
    std::vector<std::vector<std::pair<int, std::string>>> rows;
    const std::string period = " WHERE MS_PAJAK = " + std::to_string(masa) + " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = ";
    sqlite3_stmt *sel = raw.prepare("SELECT " + list + " FROM \"" + table + "\"" + period + "0");
    int rev = -1;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == "KD_PEMBETULAN_KE")
            rev = int(i);
    while (sqlite3_step(sel) == SQLITE_ROW) {
        std::vector<std::pair<int, std::string>> r;
        for (int c = 0; c < int(names.size()); ++c) {
            const int type = sqlite3_column_type(sel, c);
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(sel, c));
            r.emplace_back(c == rev ? SQLITE_INTEGER : type, c == rev ? "1" : (t ? t : ""));
        }
        rows.push_back(std::move(r));
    }
    sqlite3_finalize(sel);
    CpuTimer t;
    raw.exec("BEGIN");
    sqlite3_stmt *ins = raw.prepare("INSERT INTO \"" + std::string(table) + "\" (" + list + ") VALUES (" + marks + ")");
    for (const auto &r : rows) {
        for (int c = 0; c < int(r.size()); ++c) {
            if (r[c].first == SQLITE_NULL)
                sqlite3_bind_null(ins, c + 1);
            else if (r[c].first == SQLITE_INTEGER)
                sqlite3_bind_int64(ins, c + 1, std::stoll(r[c].second));
            else
                sqlite3_bind_text(ins, c + 1, r[c].second.c_str(), int(r[c].second.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(ins) != SQLITE_DONE)
            std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(raw.db()));
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    raw.exec("COMMIT");
    const double took = t.take();
    raw.exec(("DELETE FROM \"" + std::string(table) + "\"" + period + "1").c_str());
    raw.exec(("DELETE FROM \"" + std::string(returnTable) + "\"" + period + "1").c_str());
    return took;
}

// The high-water mark starts again from what the process holds now, so that
// the import's own peak is not the raw baseline's (which reads every row of a
// table into memory first); the heap that reading left is given back first.
void resetPeak()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

struct Figures
{
    double load = 0, stage1 = 0, stage2 = 0, stage3 = 0;
    int valid = 0;
    double fileMb = 0;
    double loadPeakMb = 0; // the process's peak when the load ended
    double peakMb = 0;     // and while it imported
};

Figures run(int pasal, int masa, const QString &path)
{
    Figures f;
    f.fileMb = QFileInfo(path).size() / (1024.0 * 1024.0);
    resetPeak();
    CpuTimer t;
    cImporRArIvad lib;
    ImportContext ctx = lib.context(Npwp, pasal, masa, 2007, 0, [](const QString &) { return true; });
    ImportLines::Reader file(path);
    const ImportLoad load = ImportLoad::certificates(file, ctx);
    f.load = t.take();
    f.loadPeakMb = peakKb() / 1024.0;
    f.valid = load.valid.size();
    if (load.refused.size())
        std::printf("refused %d, first: %s\n", load.refused.size(), qPrintable(load.refused.reasons(0)));
    // The window's own path; its progress marks where each stage ends: the
    // first row comes after stage 1, 0 before stage 3.
    lib.store(Npwp, masa, 2007, 0, ctx, load.valid, [&](int row) {
        if (row == 1)
            f.stage1 = t.take();
        else if (row == 0)
            f.stage2 = t.take();
    });
    f.stage3 = t.take();
    f.peakMb = peakKb() / 1024.0;
    return f;
}

// `tag` names the family in the captions.
void print(const char *family, const char *tag, const Figures &f, double raw, int lines)
{
    const double whole = f.stage1 + f.stage2 + f.stage3;
    std::printf("%s, %d lines (%d valid)\n", family, lines, f.valid);
    char what[96], note[64];
    std::snprintf(what, sizeof what, "  %s: load of %d lines", tag, lines);
    std::snprintf(note, sizeof note, "(%.0f lines/s)", lines * 1000.0 / f.load);
    report(what, f.load, 0, note);
    std::snprintf(what, sizeof what, "  %s: storing %d lines (stages 1-3)", tag, lines);
    report(what, whole, raw);
    std::printf("  stage 1 %.1f ms, stage 2 %.1f ms, stage 3 %.1f ms\n", f.stage1, f.stage2, f.stage3);
    std::printf("  storing %.0f rows/s | raw %.0f rows/s: %.0f %% of raw\n", f.valid * 1000.0 / whole,
                f.valid * 1000.0 / raw, 100.0 * raw / whole);
    std::printf("  file %.1f MB: peak memory %.1f MB after the load, %.1f MB while importing\n", f.fileMb,
                f.loadPeakMb, f.peakMb);
}

// Every figure on the database `file`: the shorter load into 06/2007 first,
// then both families' long loads into 05/2007.
int steps(const QString &file, const QString &b21, const QString &b4, const QString &shorter, int n, int lines)
{
    RawSqlite raw(file);
    raw.exec("PRAGMA temp_store = MEMORY");
    const Figures s21 = run(21, 6, shorter);
    print("Pasal 21/26 F113301 into 06/2007", "21 06/2007", s21, rawCopy(raw, "F113301", 6, "F113201"), lines);

    const Figures f21 = run(21, 5, b21);
    resetPeak();
    const double raw21 = rawCopy(raw, "F113301", 5, "F113201");
    double rawPeakMb = peakKb() / 1024.0;
    print("Pasal 21/26 F113301", "21", f21, raw21, n);

    const Figures f4 = run(4, 5, b4);
    resetPeak();
    const double raw4 = rawCopy(raw, "F113310", 5, "F113204") + rawCopy(raw, "F113311", 5, "F113204");
    rawPeakMb = std::max(rawPeakMb, peakKb() / 1024.0);
    print("Pasal 4 ayat (2) F113310 + F113311", "4", f4, raw4, n);
    const double w21 = f21.stage1 + f21.stage2 + f21.stage3, w4 = f4.stage1 + f4.stage2 + f4.stage3;
    std::printf("family 4 / family 21: load x%.2f, storing x%.2f\n", f4.load / f21.load, w4 / w21);
    std::printf("peak memory while importing %.1f MB (family 21 %.1f, family 4 %.1f)\n", std::max(f21.peakMb, f4.peakMb),
                f21.peakMb, f4.peakMb);
    std::printf("peak memory of the raw baseline (its rows read into memory first) %.1f MB\n", rawPeakMb);
    return f21.valid == n && f4.valid == n && s21.valid == lines ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QCoreApplication> bench(argc, argv, 100000);
    const int n = bench.count, lines = bench.o.number(1, 20000);
    returns();
    const QString b21 = file21(bench.dir.filePath(QStringLiteral("bp21.csv")), n, 5, QString());
    const QString b4 = file4(bench.dir.filePath(QStringLiteral("bp4.csv")), n);
    const QString shorter = file21(bench.dir.filePath(QStringLiteral("bp21b.csv")), lines, 6, QStringLiteral("/B"));
    std::vector<int> months;
    if (bench.o.years > 0)
        months = {2, bench.o.years * 12};
    return BenchYears::twice(
        bench.file, {5, 2007}, bench.o, [&](const QString &db) { return steps(db, b21, b4, shorter, n, lines); },
        {{6, 2007}}, months);
}
