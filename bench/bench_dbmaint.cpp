// Backup, compaction and restore times on a database of about 100 MB of
// synthetic rows, built in a temporary folder, each beside the same copy made
// by raw SQLite (C API, same files, same run): VACUUM INTO for the backup and
// the compaction, the online backup API for the restore. Time on the clock (the
// work is mostly the disk's). Usage: bench_dbmaint [megabytes]
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
double seconds(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}
void timed(const char *what, const std::function<void()> &f, const std::function<void()> &raw, const char *how)
{
    const double ours = seconds(f), base = seconds(raw);
    std::printf("%-12s %8.2f s | raw %8.2f s | x%5.2f (raw: %s)\n", what, ours, base, base > 0 ? ours / base : 0.0,
                how);
    std::fflush(stdout);
}
void rawVacuumInto(const QString &from, const QString &to)
{
    QFile::remove(to);
    RawSqlite raw(from);
    const std::string sql = "VACUUM INTO '" + to.toStdString() + "'"; // a temporary folder of our own
    raw.exec(sql.c_str());
}
void rawRestore(const QString &from, const QString &to)
{
    RawSqlite source(from), target(to);
    sqlite3_backup *b = sqlite3_backup_init(target.db(), "main", source.db(), "main");
    sqlite3_backup_step(b, -1);
    if (sqlite3_backup_finish(b) != SQLITE_OK)
        std::fprintf(stderr, "raw restore: %s\n", sqlite3_errmsg(target.db()));
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QCoreApplication> bench(argc, argv, 100);
    const int wantedMb = bench.count;
    try {
        std::printf("rows: %d\n", fillBenchRows(bench.file, wantedMb));
        std::printf("database:    %8.1f MB\n", benchMegabytes(bench.file));

        const QString backup = bench.dir.filePath(QStringLiteral("backup.mdb"));
        const QString rawCopy = bench.dir.filePath(QStringLiteral("raw-copy.db"));
        timed(
            "backup", [&] { DbMaintenance::backup(bench.file, backup, false); },
            [&] { rawVacuumInto(bench.file, rawCopy); }, "VACUUM INTO");
        std::printf("backup file: %8.1f MB\n", benchMegabytes(backup));

        {
            QSqlQuery q(DataSource::connection());
            q.exec(QStringLiteral("DELETE FROM PARTNER_INFO WHERE rowid % 3 = 0"));
        }
        timed(
            "compaction", [&] { DbMaintenance::compact(bench.file); }, [&] { rawVacuumInto(bench.file, rawCopy); },
            "VACUUM INTO");
        std::printf("compacted:   %8.1f MB (a third of the rows deleted)\n", benchMegabytes(bench.file));

        timed(
            "restore", [&] { DbMaintenance::restore(backup, bench.file); }, [&] { rawRestore(backup, rawCopy); },
            "online backup API");
        std::printf("restored:    %8.1f MB\n", benchMegabytes(bench.file));
    } catch (const LibraryError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    DataSource::close();
    return 0;
}
