// The certificate import, each figure beside raw SQLite in the same run: the
// load (reading and checking every line), the three stages of storing, and
// the same rows inserted into the same tables (indexes and running-totals
// triggers alike) by one prepared statement per table, the rows raw SQLite
// stored checked to be the program's, value for value and type for type.
// First a 20,000-line Pasal 21/26 file into 06/2007, then 100,000 lines of
// each family: Pasal 21/26 (F113301) and Pasal 4 ayat (2) (F113310 and
// F113311 on three exchanges). Then the peak memory of a 1,000,000-line
// Pasal 21/26 file (about 211 MB) imported through the library and through
// the window, each in a process of its own whose peak resident set (VmHWM)
// is the figure. All of it for files of two shapes: counterparties repeated
// every 1,000 lines (into 05/2007, 05/2008 and 06/2008), and a counterparty
// of its own on every line, as a large employer's file has them (into
// 07/2007, 07/2008 and 08/2008). All of it on the empty database, then on old ones holding 2 and 24
// other months of the 05/2007 rows (200,000 and 2,400,000 certificates of
// each family at the default size), the figures side by side at the end.
// Last, a file of one 600 MB line read in a process of its own: its time and
// peak. The files are written to disk and read from there as the window
// reads them.
// Goals: a load of at least 150,000 lines a second, storing at least 60 % of
// raw SQLite's speed, a peak below 400 MB for the 1,000,000 lines and below
// 100 MB for the long line, for both shapes; each goal says met or MISSED,
// and a missed one makes the exit code 1.
// Usage: bench_import [lines] [load lines] [peak lines] [--small] [--years=N]
//        (default 100000, 20000 and 1000000; --small: a tenth)
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "exchange/frmImportRArIvad.h"
#include "library/core/ImportReader.h"
#include "library/core/cDataGateway.h"
#include "library/core/cNPWPValidator.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/cImporRArIvad.h"
#include "library/pph21/cF113201.h"
#include "library/pph4/cF113204.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
const QString Npwp = QStringLiteral("092542943407000");

// The two shapes of a file: the counterparties (NPWP, name, address) of
// every 1,000 lines repeated, or one of its own on every line, as a large
// employer's file has them.
enum class Shape { Repeated, Distinct };

const char *shapeName(Shape s)
{
    return s == Shape::Repeated ? "counterparties repeated every 1,000 lines" : "a counterparty of its own a line";
}

// Counterparty i's NPWP, with its check digit (the window checks it; the
// library's runs take every NPWP): one of 1,000, or one of its own.
QString party(int i, Shape shape)
{
    static const QStringList all = [] {
        QStringList out;
        for (int k = 0; k < 1000; ++k)
            out << cNPWPValidator().CekDigitNPWP(QString::number(10000000 + k) + QLatin1Char('0')) +
                       QStringLiteral("091000");
        return out;
    }();
    if (shape == Shape::Repeated)
        return all.at(i % 1000);
    return cNPWPValidator().CekDigitNPWP(QString::number(10000000 + i) + QLatin1Char('0')) + QStringLiteral("091000");
}

// What line i calls its counterparty: the line's own number, or that of the
// 1,000 it repeats.
int who(int i, Shape shape)
{
    return shape == Shape::Repeated ? i % 1000 : i;
}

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

// n lines of month `masa` of `tahun`, numbered "000000/PPH21<suffix>" on.
QString file21(const QString &path, int n, int masa, const QString &suffix, int tahun = 2007,
               Shape shape = Shape::Repeated)
{
    return writeFile(path, n, [masa, tahun, &suffix, shape](int i, QByteArray &b) {
        QStringList f(52, QStringLiteral("0"));
        f[0] = "F113301";
        f[1] = QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0'));
        f[2] = QString::number(tahun);
        f[3] = "0";
        f[4] = party(i, shape);
        f[5] = QStringLiteral("PEGAWAI %1").arg(who(i, shape));
        f[6] = QStringLiteral("JL. MAWAR %1").arg(who(i, shape));
        f[7] = QStringLiteral("%1/PPH21").arg(i, 6, 10, QLatin1Char('0')) + suffix;
        f[8] = QStringLiteral("%1/%2/%3").arg(1 + i % 28).arg(masa, 2, 10, QLatin1Char('0')).arg(tahun);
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

QString file4(const QString &path, int n, int masa, Shape shape, const QString &suffix)
{
    return writeFile(path, n, [masa, shape, &suffix](int i, QByteArray &b) {
        const char *const exchanges[] = {"BURSA EFEK JAKARTA", "BURSA EFEK SURABAYA", "BURSA BERJANGKA"};
        QStringList f(59, QString());
        const bool shares = i % 2 == 1;
        f[0] = shares ? "F113311" : "F113310";
        f[1] = QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0'));
        f[2] = "2007";
        f[3] = "0";
        f[4] = party(i, shape);
        f[5] = QStringLiteral("NASABAH %1").arg(who(i, shape));
        f[6] = QStringLiteral("JL. MELATI %1").arg(who(i, shape));
        f[7] = QStringLiteral("%1/PPH4").arg(i, 6, 10, QLatin1Char('0')) + suffix;
        f[8] = QStringLiteral("%1/%2/2007").arg(1 + i % 28).arg(masa, 2, 10, QLatin1Char('0'));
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
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QStringLiteral("JAKARTA"),
         QStringLiteral("Pemungut")});
    gw.ExecSQL(QStringLiteral("INSERT INTO REF_BURSA (ID, BURSA) VALUES (1, 'BURSA EFEK JAKARTA')"));
    // Revision 0 only: the import stores into it, which a later revision
    // would refuse. The raw baseline's revision 1 gets its return for the
    // time it runs (`rawCopy`).
    // 05/2008 to 08/2008: the 1,000,000-line imports of the library and the
    // window, in months no other step and no old database uses, a pair for
    // each shape of the file.
    for (int masa : {5, 6, 7, 8}) {
        cF113201 r21;
        r21.AddNew(Npwp, "F113201", "01", masa, 2008, 0, "-", "111", "PT ZUZO", "JL. MERDEKA 1",
                   QDate(2008, masa + 1, 1), QDate(2008, masa, 3));
        r21.Recalc(1);
        r21.SaveRecord();
    }
    // 07/2007: the 100,000-line files of a counterparty a line.
    for (int masa : {5, 6, 7})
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

long long scalar(RawSqlite &raw, const std::string &sql)
{
    sqlite3_stmt *s = raw.prepare(sql);
    const long long v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return v;
}

// What raw SQLite did and whether it did the program's work: the same rows,
// value for value and type for type, but for the revision.
struct Raw
{
    double ms = 0;
    bool same = true;
    Raw &operator+=(const Raw &o)
    {
        ms += o.ms;
        same = same && o.same;
        return *this;
    }
};

// The stored rows of revision 0 of `table` in month `masa`, copied by raw
// SQLite into revision 1 by one prepared statement, every value bound with
// the type it has; then compared with the program's and deleted (neither
// timed).
Raw rawCopy(RawSqlite &raw, const char *table, int masa, const char *returnTable)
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
    const std::string period =
        " WHERE MS_PAJAK = " + std::to_string(masa) + " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = ";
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
    Raw r;
    r.ms = t.take();
    std::string others;
    for (const std::string &n : names)
        if (n != "KD_PEMBETULAN_KE")
            others += (others.empty() ? "\"" : ", \"") + n + "\"";
    const std::string from = " FROM \"" + std::string(table) + "\"" + period;
    const std::string ours = "SELECT " + others + from + "0", theirs = "SELECT " + others + from + "1";
    const long long count = scalar(raw, "SELECT COUNT(*)" + from + "0");
    r.same = count == scalar(raw, "SELECT COUNT(*)" + from + "1") &&
             scalar(raw, "SELECT COUNT(*) FROM (" + ours + " EXCEPT " + theirs + ")") == 0 &&
             scalar(raw, "SELECT COUNT(*) FROM (" + theirs + " EXCEPT " + ours + ")") == 0;
    std::printf("  raw %s: %lld rows, %s\n", table, count,
                r.same ? "the program's rows and values" : "NOT the program's rows: the baseline is wrong");
    raw.exec(("DELETE FROM \"" + std::string(table) + "\"" + period + "1").c_str());
    raw.exec(("DELETE FROM \"" + std::string(returnTable) + "\"" + period + "1").c_str());
    return r;
}

struct Figures
{
    double load = 0, stage1 = 0, stage2 = 0, stage3 = 0;
    int valid = 0;
};

Figures run(int pasal, int masa, const QString &path)
{
    Figures f;
    CpuTimer t;
    cImporRArIvad lib;
    ImportContext ctx = lib.context(Npwp, pasal, masa, 2007, 0, [](const QString &) { return true; });
    ImportLines::Reader file(path);
    const ImportLoad load = ImportLoad::certificates(file, ctx);
    f.load = t.take();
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
    return f;
}

constexpr double LinesGoal = 150000; // a second
constexpr double ShareGoal = 60;     // % of raw SQLite's speed
constexpr double PeakGoalMb = 400, LongLinePeakGoalMb = 100;

// ": met" or ": MISSED" after a goal (counted by BenchFigures).
std::string missed(bool met)
{
    return std::string(": ") + BenchFigures::verdict(met);
}

// `tag` names the family in the captions.
void print(const char *family, const char *tag, const Figures &f, const Raw &raw, int lines)
{
    const double whole = f.stage1 + f.stage2 + f.stage3, perSecond = lines * 1000.0 / f.load;
    std::printf("%s, %d lines (%d valid)\n", family, lines, f.valid);
    char what[96], note[96];
    std::snprintf(what, sizeof what, "  %s: load of %d lines", tag, lines);
    std::snprintf(note, sizeof note, "(%.0f lines/s; goal >= %.0f%s)", perSecond, LinesGoal,
                  missed(perSecond >= LinesGoal).c_str());
    report(what, f.load, 0, note);
    std::snprintf(what, sizeof what, "  %s: storing %d lines (stages 1-3)", tag, lines);
    report(what, whole, raw.ms);
    const double share = 100.0 * raw.ms / whole;
    std::printf("  stage 1 %.1f ms, stage 2 %.1f ms, stage 3 %.1f ms\n", f.stage1, f.stage2, f.stage3);
    std::printf("  storing %.0f rows/s | raw %.0f rows/s: %.0f %% of raw (goal >= %.0f %%%s)\n",
                f.valid * 1000.0 / whole, f.valid * 1000.0 / raw.ms, share, ShareGoal,
                missed(share >= ShareGoal).c_str());
}

// What a process of its own reports of one import: its peak resident set,
// processor time of the load and of the storing, the rows, the format error.
struct Child
{
    bool ran = false;
    double peakMb = 0, load = 0, store = 0;
    long long valid = 0, refused = 0, formatLine = 0;
};

// The child's side: `mode` "library" or "window" imports the file into the
// month of its lines, "line" only loads it; the figures go to stdout as one
// line.
int childMain(int argc, char **argv, const QString &mode, const QString &db, const QString &path, int masa, int tahun)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    DataSource::writeUserEntry(db);
    Child c;
    CpuTimer t;
    if (mode == QLatin1String("window")) {
        App().strNPWP = Npwp;
        App().strJnsWP = QStringLiteral("Pemungut");
        MsgBoxScript boxes;
        FileDialogScript files;
        auto *w = new frmImportRArIvad;
        w->showChild();
        QApplication::processEvents();
        w->findChild<QComboBox *>(QStringLiteral("cmbMsPajak"))->setCurrentIndex(masa - 1);
        w->findChild<QDateEdit *>(QStringLiteral("DtThPajak"))->setDate(QDate(tahun, 1, 1));
        files.answer(path);
        w->cmdBrowse_Click();
        t.take();
        w->cmdLoad_Click();
        c.load = t.take();
        c.valid = w->loaded().valid.size();
        c.refused = w->loaded().refused.size();
        if (c.refused > 0)
            std::fprintf(stderr, "window: %s\n", qPrintable(w->loaded().refused.reasons(0)));
        boxes.answer(MsgResult::Yes)
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil DiImpor"))
            .answer(MsgResult::No);
        w->cmdInsert_Click();
        c.store = t.take();
        if (!boxes.failures().isEmpty())
            std::fprintf(stderr, "window: %s\n", qPrintable(boxes.failures().join(QLatin1Char('|'))));
        w->closeWindow();
    } else {
        cImporRArIvad lib;
        ImportContext ctx = lib.context(Npwp, 21, masa, tahun, 0, [](const QString &) { return true; });
        ImportLines::Reader file(path);
        const ImportLoad load = ImportLoad::certificates(file, ctx);
        c.load = t.take();
        c.valid = load.valid.size();
        c.refused = load.refused.size();
        c.formatLine = load.formatErrorLine;
        if (mode == QLatin1String("library"))
            lib.store(Npwp, masa, tahun, 0, ctx, load.valid);
        c.store = t.take();
    }
    // The process's own peak (VmHWM): getrusage's would carry the parent's
    // from before the program was started in the child.
    long peakKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &l : status.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                peakKb = l.mid(6).trimmed().split(' ').first().toLong();
    std::printf("child %.1f %.1f %.1f %lld %lld %lld\n", double(peakKb) / 1024.0, c.load, c.store, c.valid, c.refused,
                c.formatLine);
    return 0;
}

Child runChild(const QString &mode, const QString &db, const QString &path, int masa, int tahun)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--child=") + mode, db, path, QString::number(masa), QString::number(tahun)});
    Child c;
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return c;
    for (const QByteArray &l : p.readAllStandardOutput().split('\n'))
        if (l.startsWith("child "))
            c.ran = std::sscanf(l.constData(), "child %lf %lf %lf %lld %lld %lld", &c.peakMb, &c.load, &c.store,
                                &c.valid, &c.refused, &c.formatLine) == 6;
    return c;
}

// The files of one shape: the 100,000-line files of both families, and the
// 1,000,000-line file for the library and for the window.
struct Files
{
    Shape shape;
    int masa;          // of the 100,000-line files (2007)
    QString b21, b4;   // 100,000 lines each
    int bigMasa;       // of the library's 1,000,000 lines (2008); the window's the month after
    QString big, bigW; // 1,000,000 lines each
};

// The 1,000,000-line file through the library into its month of 2008 and
// through the window into the month after, each in a process of its own.
bool peaks(const QString &db, const Files &files, int lines)
{
    bool ok = true;
    for (const auto &[mode, path, masa] :
         {std::tuple{"library", files.big, files.bigMasa}, std::tuple{"window", files.bigW, files.bigMasa + 1}}) {
        const Child c = runChild(QString::fromLatin1(mode), db, path, masa, 2008);
        const bool met = c.ran && c.valid == lines && c.peakMb < PeakGoalMb;
        ok = ok && c.ran && c.valid == lines;
        char what[96], note[96];
        std::snprintf(what, sizeof what, "  %d lines through the %s: load", lines, mode);
        std::snprintf(note, sizeof note, "(%.0f lines/s; goal >= %.0f%s)", lines * 1000.0 / c.load, LinesGoal,
                      missed(lines * 1000.0 / c.load >= LinesGoal).c_str());
        report(what, c.load, 0, note);
        std::snprintf(what, sizeof what, "  %d lines through the %s: storing", lines, mode);
        report(what, c.store, 0);
        std::printf("  %d lines through the %s: %lld valid, peak resident set %.1f MB (goal < %.0f MB%s)\n", lines,
                    mode, c.valid, c.peakMb, PeakGoalMb, missed(met).c_str());
    }
    return ok;
}

// Every figure on the database `file`: the shorter load into 06/2007 first,
// then, for each shape of file, both families' long loads and the peaks.
int steps(const QString &file, const QString &shorter, const std::vector<Files> &shapes, int n, int lines, int bigLines)
{
    // The database file read once through first (not timed), so that neither
    // the program nor raw SQLite is the first to bring its pages in.
    QFile whole(file);
    if (whole.open(QIODevice::ReadOnly))
        while (!whole.read(1 << 20).isEmpty()) {
        }
    RawSqlite raw(file);
    raw.exec("PRAGMA temp_store = MEMORY");
    const Figures s21 = run(21, 6, shorter);
    const Raw rs21 = rawCopy(raw, "F113301", 6, "F113201");
    print("Pasal 21/26 F113301 into 06/2007", "21 06/2007", s21, rs21, lines);
    bool ok = s21.valid == lines && rs21.same;

    for (const Files &f : shapes) {
        std::printf("\n-- files of %s\n", shapeName(f.shape));
        const char *tag21 = f.shape == Shape::Repeated ? "21" : "21 distinct";
        const char *tag4 = f.shape == Shape::Repeated ? "4" : "4 distinct";
        const Figures f21 = run(21, f.masa, f.b21);
        const Raw raw21 = rawCopy(raw, "F113301", f.masa, "F113201");
        print("Pasal 21/26 F113301", tag21, f21, raw21, n);

        const Figures f4 = run(4, f.masa, f.b4);
        Raw raw4 = rawCopy(raw, "F113310", f.masa, "F113204");
        raw4 += rawCopy(raw, "F113311", f.masa, "F113204");
        print("Pasal 4 ayat (2) F113310 + F113311", tag4, f4, raw4, n);
        const double w21 = f21.stage1 + f21.stage2 + f21.stage3, w4 = f4.stage1 + f4.stage2 + f4.stage3;
        std::printf("family 4 / family 21: load x%.2f, storing x%.2f\n", f4.load / f21.load, w4 / w21);

        std::printf("Pasal 21/26 F113301, %d lines, each import in a process of its own\n", bigLines);
        const bool peaked = peaks(file, f, bigLines);
        ok = ok && f21.valid == n && f4.valid == n && raw21.same && raw4.same && peaked;
    }
    return ok ? 0 : 1;
}

// A file of one line of `bytes` bytes after the header, no ";" in it, read in
// a process of its own: refused at line 2 without being held.
int longLine(const QString &db, const QString &path, qint64 bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        std::abort();
    out.write("header\r\n");
    const QByteArray chunk(1 << 20, 'X');
    for (qint64 left = bytes; left > 0; left -= chunk.size())
        out.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
    out.write("\r\n");
    out.close();
    const Child c = runChild(QStringLiteral("line"), db, path, 5, 2007);
    QFile::remove(path);
    const bool refused = c.ran && c.formatLine == 2 && c.valid == 0 && c.refused == 0;
    std::printf("\n==== one line of %.0f MB\n", double(bytes) / (1 << 20));
    std::printf("  load %.1f ms, %s, peak resident set %.1f MB (goal < %.0f MB%s)\n", c.load,
                refused ? "the file refused at its line 2" : "NOT refused at its line 2", c.peakMb, LongLinePeakGoalMb,
                missed(refused && c.peakMb < LongLinePeakGoalMb).c_str());
    return refused ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i + 4 < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--child="))
            return childMain(argc, argv, QString::fromLatin1(argv[i] + 8), QString::fromLocal8Bit(argv[i + 1]),
                             QString::fromLocal8Bit(argv[i + 2]), std::atoi(argv[i + 3]), std::atoi(argv[i + 4]));
    const BenchYears::Start<QCoreApplication> bench(argc, argv, 100000);
    const int n = bench.count, lines = bench.o.number(1, 20000), bigLines = bench.o.number(2, 1000000);
    returns();
    std::vector<Files> shapes;
    for (const Shape shape : {Shape::Repeated, Shape::Distinct}) {
        const bool own = shape == Shape::Distinct;
        // Numbers of their own too: a number is unique in its year.
        const QString tag = own ? QStringLiteral("d") : QString(), suffix = own ? QStringLiteral("/D") : QString();
        const int masa = own ? 7 : 5, bigMasa = own ? 7 : 5;
        Files f{shape, masa, {}, {}, bigMasa, {}, {}};
        f.b21 = file21(bench.dir.filePath(QStringLiteral("bp21%1.csv").arg(tag)), n, masa, suffix, 2007, shape);
        f.b4 = file4(bench.dir.filePath(QStringLiteral("bp4%1.csv").arg(tag)), n, masa, shape, suffix);
        f.big =
            file21(bench.dir.filePath(QStringLiteral("big%1.csv").arg(tag)), bigLines, bigMasa, suffix, 2008, shape);
        f.bigW = file21(bench.dir.filePath(QStringLiteral("bigw%1.csv").arg(tag)), bigLines, bigMasa + 1,
                        QStringLiteral("/W") + suffix, 2008, shape);
        std::printf("the %d-line file of %s: %.1f MB\n", bigLines, shapeName(shape),
                    double(QFileInfo(f.big).size()) / (1 << 20));
        shapes.push_back(f);
    }
    const QString shorter = file21(bench.dir.filePath(QStringLiteral("bp21b.csv")), lines, 6, QStringLiteral("/B"));
    std::vector<int> months;
    if (bench.o.years > 0)
        months = {2, bench.o.years * 12};
    const int rc = BenchYears::twice(
        bench.file, {5, 2007}, bench.o,
        [&](const QString &db) { return steps(db, shorter, shapes, n, lines, bigLines); }, {{6, 2007}, {7, 2007}},
        months);
    const int line =
        longLine(bench.file, bench.dir.filePath(QStringLiteral("long.csv")), qint64(bench.o.small ? 60 : 600) << 20);
    return BenchFigures::exitCode(rc ? rc : line);
}
