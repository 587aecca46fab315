// Restore and compaction killed part-way (SIGKILL) on a database of about
// 100 MB: after each kill the live database must read as before, and after the
// next run of the same kind no work file may be left in its folder.
// Usage: bench_dbmaint_kill [megabytes] [kills per operation]
// The operation that is killed runs in a child process (this program, started
// with --child restore|compact <database> [<source>]).
#include "bench/BenchDatabase.h"
#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"
#include "library/core/LibraryError.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace {
// Shared by the child process and the parent, so the killed run, the timed run and the run after a
// kill all do the same work. Any op other than "restore" compacts, and source is then not used.
void runOperation(const QString &op, const QString &database, const QString &source)
{
    if (op == QLatin1String("restore"))
        DbMaintenance::restore(source, database);
    else
        DbMaintenance::compact(database);
}

// Arguments 0 and 1 are the program and --child, so the operation starts at 2. QStringList::value
// gives an empty string for a missing argument instead of failing, which lets a compact go without
// a source.
int childMain(const QStringList &args)
{
    try {
        runOperation(args.value(2), args.value(3), args.value(4));
    } catch (const LibraryError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    return 0;
}

// What the file holds, table by table and row by row, and whether the engine
// finds it intact; empty when it cannot be read.
QByteArray contentOf(const QString &file)
{
    // Qt keeps connections by name for the whole process; a fresh name each time keeps this probe
    // from replacing another connection.
    const QString name = QStringLiteral("zz_probe_") + QUuid::createUuid().toString(QUuid::Id128);
    QByteArray result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Opened read-only, a missing file fails to open and gives the empty result; otherwise
        // SQLite would create an empty database in its place.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            QSqlQuery check(db);
            // An intact database answers with the single row "ok"; anything else is a description
            // of damage.
            bool ok = check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next() &&
                      check.value(0).toString() == QLatin1String("ok");
            QStringList tables;
            QSqlQuery q(db);
            ok = ok && q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
            while (ok && q.next())
                tables << q.value(0).toString();
            for (const QString &t : tables) {
                QSqlQuery rows(db);
                // Rows are hashed as values in rowid order, not as file bytes, so a compacted file
                // with another page layout still gives the same digest. Once ok turns false, no
                // later table is read.
                ok = ok && rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
                hash.addData(t.toUtf8());
                // The separator after each value keeps column borders in the digest: "ab", "c" and
                // "a", "bc" would otherwise hash alike.
                while (ok && rows.next())
                    for (int i = 0; i < rows.record().count(); ++i)
                        hash.addData(rows.value(i).toString().toUtf8() + '\x1f');
            }
            if (ok)
                result = hash.result().toHex();
            db.close();
        }
    }
    // Called after the inner block has ended, because Qt wants no QSqlDatabase or QSqlQuery of a
    // connection alive when it is removed.
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Files in the database's folder other than the database and the restore source.
QStringList strayFiles(const QString &folder, const QStringList &expected)
{
    // Names are compared exactly and hidden files are listed too, so a journal left beside the
    // database counts as stray.
    QStringList stray;
    for (const QString &f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!expected.contains(f))
            stray << f;
    return stray;
}

// Wall-clock time, which also covers the wait for a child process; the parent's own processor time
// would not show the child's work.
double seconds(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// The same copy made by the engine alone: VACUUM INTO through the C API.
double rawVacuumInto(const QString &source, const QString &target)
{
    // VACUUM INTO refuses a target that already exists with content.
    QFile::remove(target);
    return seconds([&] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(source).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &st, nullptr);
        // The path is bound as a parameter, so a quote in it needs no escaping.
        const QByteArray t = QFile::encodeName(target);
        sqlite3_bind_text(st, 1, t.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_close(db);
    });
}
} // namespace

// Returns 0 when every round was good, 1 when an operation threw a LibraryError, and 2 when a
// round found a fault.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Tested before anything is set up: a child works on the parent's database and must not build
    // one of its own.
    if (args.value(1) == QLatin1String("--child"))
        return childMain(args);

    const int wantedMb = args.size() > 1 ? args.value(1).toInt() : 100;
    const int kills = args.size() > 2 ? args.value(2).toInt() : 5;
    QTemporaryDir dir;
    const QString dbFile = prepareBenchDatabase(dir);
    const QString source = dir.filePath(QStringLiteral("source.mdb"));
    const QStringList expected = {QFileInfo(dbFile).fileName(), QFileInfo(source).fileName()};
    int faults = 0;
    try {
        std::printf("rows: %d\n", fillBenchRows(dbFile, wantedMb));
        DbMaintenance::backup(dbFile, source, false); // restores bring back the same rows
        DataSource::close();
        std::printf("database:    %8.1f MB\n", benchMegabytes(dbFile));
        // One digest serves all rounds, since neither restoring this backup nor compacting may
        // change the rows.
        const QByteArray before = contentOf(dbFile);

        for (const QString &op : {QStringLiteral("restore"), QStringLiteral("compact")}) {
            const double whole = seconds([&] { runOperation(op, dbFile, source); });
            // Kills are spread over the child's whole run, its start included.
            const double inChild = seconds([&] {
                QProcess child;
                child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), op, dbFile, source});
                // -1 lifts QProcess's default limit of 30 seconds, which a large database could
                // exceed.
                child.waitForFinished(-1);
            });
            const double raw = rawVacuumInto(dbFile, dir.filePath(QStringLiteral("raw.copy")));
            // Removed at once, or strayFiles would count it in every round.
            QFile::remove(dir.filePath(QStringLiteral("raw.copy")));
            std::printf("%-8s uninterrupted %6.2f s (in a child process %6.2f s); raw VACUUM INTO %6.2f s;"
                        " ratio %4.2f\n",
                        qPrintable(op), whole, inChild, raw, whole / raw);
            for (int k = 1; k <= kills; ++k) {
                // Dividing by kills + 1 keeps the kills off both ends of the run: with 1.2 s in
                // the child and 5 kills they fall at 200, 400, 600, 800 and 1000 ms.
                const int killAfterMs = int(inChild * 1000.0 * k / (kills + 1));
                QProcess child;
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), op, dbFile, source});
                if (!child.waitForStarted())
                    throw LibraryError(QStringLiteral("child did not start"));
                QThread::msleep(killAfterMs);
                const bool ended = child.state() == QProcess::NotRunning;
                ::kill(pid_t(child.processId()), SIGKILL);
                // Waits until the killed process is gone, so the folder no longer changes while it
                // is listed and hashed.
                child.waitForFinished();
                // Files left directly after the kill are only printed; they become a fault if the
                // next run does not clear them.
                const QStringList left = strayFiles(dir.path(), expected);
                const bool intactAfterKill = contentOf(dbFile) == before;

                // Runs in the parent to its end, so it also sets the state from which the next
                // round starts.
                runOperation(op, dbFile, source); // the next run of the same kind
                const QStringList stray = strayFiles(dir.path(), expected);
                const bool intact = contentOf(dbFile) == before;
                const bool good = intactAfterKill && intact && stray.isEmpty();
                // A round adds at most one fault, however many of its three checks fail.
                faults += good ? 0 : 1;
                std::printf("  %-8s killed after %5d ms%s: left [%s]; database %s; after the next run: %s, %s\n",
                            qPrintable(op), killAfterMs, ended ? " (had ended)" : "", qPrintable(left.join(u' ')),
                            intactAfterKill ? "as before" : "CHANGED", intact ? "as before" : "CHANGED",
                            stray.isEmpty() ? "no work file"
                                            : qPrintable(QStringLiteral("LEFT [%1]").arg(stray.join(u' '))));
            }
        }
    } catch (const LibraryError &e) {
        // An exception ends the whole benchmark, and the remaining kills are not tried.
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    std::printf("%s\n", faults ? "FAULTS FOUND" : "every kill: database as before, no work file left");
    return faults ? 2 : 0;
}
