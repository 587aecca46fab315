// Backup, compaction and restore times on a database of about 100 MB of
// synthetic rows, built in a temporary folder. Usage: bench_dbmaint [megabytes]
#include "BenchDatabase.h"
#include "library/DataSource.h"
#include "library/DbMaintenance.h"
#include "library/LibraryError.h"
#include "library/cDataGateway.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
double timed(const char *what, const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    const double s = double(t.nsecsElapsed()) / 1e9;
    std::printf("%-12s %8.2f s\n", what, s);
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int wantedMb = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    QTemporaryDir dir;
    const QString dbFile = prepareBenchDatabase(dir);
    try {
        std::printf("rows: %d\n", fillBenchRows(dbFile, wantedMb));
        std::printf("database:    %8.1f MB\n", benchMegabytes(dbFile));

        const QString backup = dir.filePath(QStringLiteral("backup.mdb"));
        timed("backup", [&] { DbMaintenance::backup(dbFile, backup, false); });
        std::printf("backup file: %8.1f MB\n", benchMegabytes(backup));

        {
            QSqlQuery q(DataSource::connection());
            q.exec(QStringLiteral("DELETE FROM BENCH_ROWS WHERE ID % 3 = 0"));
        }
        timed("compaction", [&] { DbMaintenance::compact(dbFile); });
        std::printf("compacted:   %8.1f MB (a third of the rows deleted)\n", benchMegabytes(dbFile));

        timed("restore", [&] { DbMaintenance::restore(backup, dbFile); });
        std::printf("restored:    %8.1f MB\n", benchMegabytes(dbFile));
    } catch (const LibraryError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    DataSource::close();
    return 0;
}
