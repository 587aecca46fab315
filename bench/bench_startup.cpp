// The program's start-up to the main window, step by step, and the log-in
// after it, on a database with many counterparties and a month of as many
// certificates, with a tenth as many SSPs: on the empty database, then again
// on an old one (see BenchYears.h). Each run is a child process of this
// program, from its launch to the main window shown; its steps are timed on
// the clock and in processor time. Beside the whole, raw SQLite opening the
// file and reading what the start-up needs of it. Then the checks of the whole
// file: the engine's quick check (what a start-up would pay to run it) beside
// the start-up, and the maintenance window's full check beside raw SQLite's.
// Usage: bench_startup [counterparties] [certificates] [runs] [--small] [--years=N]
//        (default 100000 100000 3; the run of the median time to the main window is shown)
#include "app/LoginCheck.h"
#include "app/MenuRights.h"
#include "app/Register.h"
#include "app/Startup.h"
#include "app/frmMenu.h"
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "common/AppState.h"
#include "common/PrintService.h"
#include "common/ProgressService.h"
#include "library/core/DbMaintenance.h"
#include "library/core/LibraryError.h"
#include "library/core/cUserAdmin.h"
#include "library/documents/CertificateBulkStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const QString User = QStringLiteral("ADMIN"), Password = QStringLiteral("Rahasia-2007");

double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double processMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The child's part: the program's start-up as its main() runs it, then the
// log-in; prints each step as "name<TAB>clock ms<TAB>processor ms", the first
// from the launch the parent noted (on the system's monotonic clock).
int startUp(int argc, char **argv, const QString &folder, double launched)
{
    double clock = launched, cpu = 0;
    auto step = [&](const char *name) {
        const double c = monotonicMs(), p = processMs();
        std::printf("%s\t%.2f\t%.2f\n", name, c - clock, p - cpu);
        clock = c;
        cpu = p;
    };
    step("program loaded, to main()");
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + QStringLiteral("/user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, folder + QStringLiteral("/system"));
    qputenv("ZZ_UNATTENDED", "1"); // a box nobody answers is a failure, not a wait
    QApplication app(argc, argv);
    registerAllWindows();
    installPrintService();
    installProgressService();
    step("application, windows registered");
    frmMenu mainWindow;
    step("main window built (menus)");
    if (runStartup(&mainWindow, mainWindow, step) == StartupResult::EndProgram)
        return 3;
    mainWindow.showMaximized();
    QApplication::processEvents();
    step("main window shown");
    const LoginCheckResult login = CheckLogin(User, Password);
    if (login.outcome != LoginCheckResult::Accepted)
        return 5;
    step("log-in check (name, password hash)");
    Recordset rights = login.rights;
    LoadHakMenu(&rights);
    ResetModeInput();
    DisableMenuPPh();
    SetMenuPemungut();
    SetMenuDbyrSdr();
    step("log-in: rights and menus");
    return mainWindow.isVisible() ? 0 : 4;
}

// The counterparties, the taxpayer's profile and the administrator.
void addCounterparties(int count)
{
    CertificateBulkStore store;
    const int t = store.table(QStringLiteral("PARTNER_INFO"),
                              {"NPWP_PARTNER", "NAMA_WP_PARTNER", "ALAMAT_PARTNER", "JENIS_WP_PARTNER"});
    for (int i = 0; i < count; ++i)
        store.add(t, {QStringLiteral("%1").arg(200000000000000LL + i), QStringLiteral("WAJIB PAJAK %1").arg(i),
                      QStringLiteral("JL. RAYA %1").arg(i), 1 + i % 2});
    store.commit();
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), 1});
    cUserAdmin().AddFirstAdministrator(User, Password);
}

// The measured month, 05/2007: `count` Pasal 21/26 certificates and a tenth
// as many SSPs.
void addMonth(int count)
{
    const QStringList head = {"NPWP",   "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "NPWPLT",
                              "NmWPLT", "ALMLT",    "Dtp",      "KD_FORM",          "JENIS_DOKUMEN", "KD_JENIS_PAJAK",
                              "B13",    "B16",      "JmlB6"};
    const QStringList ssp = {"KODEPASAL", "NPWP",     "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "KdMAP",
                             "NTPP",      "KdJnsStr", "TglSSP",   "TableKey", "JmlByr",           "KD_JENIS_PAJAK"};
    CertificateBulkStore store;
    const int t = store.table(QStringLiteral("F113301"), head), s = store.table(QStringLiteral("DATSSP"), ssp);
    for (int i = 0; i < count; ++i) {
        const QString day = QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate);
        store.add(t, {Npwp, 5, 2007, 0, QStringLiteral("%1/PPh21/2007").arg(i, 6, 10, QLatin1Char('0')),
                      QStringLiteral("%1").arg(100000000000000LL + i), QStringLiteral("PEGAWAI %1").arg(i),
                      QStringLiteral("JL. MAWAR %1").arg(i), day, QStringLiteral("F113301"), QStringLiteral("02"),
                      QStringLiteral("111"), 1500000 + i, 25000, 75000});
        if (i % 10 == 0)
            store.add(s, {21, Npwp, 5, 2007, 0, QStringLiteral("0111"), QString::number(1000000000000000LL + i),
                          QStringLiteral("100"), day, 0, 75000, QStringLiteral("111")});
    }
    store.commit();
}

// What the start-up reads of the database, raw: open it, its schema version and the profile.
double rawStartUp(const QString &file)
{
    CpuTimer t;
    RawSqlite raw(file);
    raw.read("PRAGMA schema_version", 0, 1);
    raw.read("SELECT NPWP, NAMA_WP_PROFILE, ALAMAT FROM PROFILE", 3, 0);
    return elapsedMs(t);
}

struct Step
{
    std::string name;
    double clock = 0, cpu = 0;
};
using Run = std::vector<Step>;

// One child run; empty when it failed.
Run runChild(const QString &folder)
{
    QProcess child;
    const QString launched = QString::number(monotonicMs(), 'f', 3);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("child"), folder, launched});
    child.waitForFinished(120000);
    if (child.exitCode() != 0) {
        std::printf("start-up failed (%d): %s\n", child.exitCode(), child.readAllStandardError().constData());
        return {};
    }
    Run run;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 3)
            run.push_back({f[0].toStdString(), f[1].toDouble(), f[2].toDouble()});
    }
    return run;
}

// One check of the whole file straight on the engine: processor and clock ms.
std::pair<double, double> rawCheck(const QString &file, const char *pragma)
{
    QElapsedTimer clock;
    clock.start();
    CpuTimer t;
    RawSqlite raw(file);
    sqlite3_stmt *s = raw.prepare(pragma);
    int rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(s);
    if (rows != 1)
        std::printf("%s: %d findings\n", pragma, rows);
    return {elapsedMs(t), double(clock.nsecsElapsed()) / 1e6};
}

// Both grow with the file by their nature: printed, not held to the old
// database's goal.
int printChecks(const QString &file, double startUpClock)
{
    const auto quick = rawCheck(file, "PRAGMA quick_check");
    std::printf("%-44s %10.1f ms (raw SQLite; clock %.0f ms, %.1f times the start-up's %.0f ms)\n",
                "quick check of the file", quick.first, quick.second,
                startUpClock > 0 ? quick.second / startUpClock : 0.0, startUpClock);
    QElapsedTimer clock;
    clock.start();
    CpuTimer t;
    try {
        DbMaintenance::check(file);
    } catch (const LibraryError &e) {
        std::printf("check: %s\n", qPrintable(e.description()));
        return 1;
    }
    const double ours = elapsedMs(t), oursClock = double(clock.nsecsElapsed()) / 1e6;
    const auto full = rawCheck(file, "PRAGMA integrity_check");
    std::printf("%-44s %10.1f ms | raw %9.1f ms | x%5.2f (clock %.0f ms, raw %.0f ms)\n",
                "full check (maintenance window)", ours, full.first, full.first > 0 ? ours / full.first : 0.0,
                oursClock, full.second);
    std::fflush(stdout);
    return 0;
}

double until(const Run &r, const std::string &last, bool cpu)
{
    double sum = 0;
    for (const Step &s : r) {
        sum += cpu ? s.cpu : s.clock;
        if (s.name == last)
            break;
    }
    return sum;
}

// The run whose time to the main window is the median of `runs`.
Run medianRun(const QString &folder, int runs)
{
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i)
        if (Run r = runChild(folder); !r.empty())
            all.push_back(std::move(r));
    if (all.empty())
        return {};
    std::sort(all.begin(), all.end(), [](const Run &a, const Run &b) {
        return until(a, "main window shown", false) < until(b, "main window shown", false);
    });
    return all[all.size() / 2];
}

// One run's steps: clock and processor time of each, the whole to the main
// window beside raw SQLite; each kept for the comparison of the runs.
int printRun(const Run &run, double raw)
{
    if (run.empty())
        return 1;
    std::printf("%-40s %10s %10s\n", "step (ms)", "clock", "processor");
    for (const Step &s : run) {
        std::printf("%-40s %10.1f %10.1f\n", s.name.c_str(), s.clock, s.cpu);
        BenchFigures::record(s.name.c_str(), s.cpu, 0);
    }
    const double clock = until(run, "main window shown", false), cpu = until(run, "main window shown", true);
    char note[96];
    std::snprintf(note, sizeof note, "(clock %.1f ms, goal < 600: %s; raw: open the file, schema version, profile)",
                  clock, BenchFigures::verdict(clock < 600));
    report("to the main window", cpu, raw, note);
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 3 && QByteArray(argv[1]) == "child")
        return startUp(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toDouble());
    const BenchYears::Start<QApplication> bench(argc, argv, 100000);
    const int counterparties = bench.count;
    const int certificates = bench.o.number(1, 100000);
    const int runs = bench.o.whole(2, 3);
    addCounterparties(counterparties);
    addMonth(certificates);
    std::printf("%d counterparties, %d certificates and %d SSPs in 05/2007; median of %d runs\n", counterparties,
                certificates, (certificates + 9) / 10, runs);
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        DataSource::close(); // the children open the file on their own
        const Run run = medianRun(bench.dir.path(), runs);
        const int rc = printRun(run, rawStartUp(at));
        return rc ? rc : printChecks(at, until(run, "main window shown", false));
    }));
}
