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
double megabytes(const QString &file)
{
    return double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

void exec(QSqlQuery &q)
{
    if (!q.exec())
        throw LibraryError(q.lastError().text());
}

// Rows of about 400 bytes until the file holds the wanted size.
void fill(const QString &file, int wantedMb)
{
    QSqlDatabase db = DataSource::connection();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE BENCH_ROWS (ID INTEGER PRIMARY KEY, NPWP TEXT, NAMA TEXT, JUMLAH INTEGER,"
                          " URAIAN TEXT)"));
    int id = 0;
    while (megabytes(file) < wantedMb) {
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO BENCH_ROWS (ID, NPWP, NAMA, JUMLAH, URAIAN) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < 20000; ++i, ++id) {
            q.bindValue(0, id);
            q.bindValue(1,
                        QStringLiteral("%1").arg(id % 1000000000, 9, 10, QLatin1Char('0')) + QStringLiteral("123000"));
            q.bindValue(2, QStringLiteral("PT Contoh Nomor %1").arg(id));
            q.bindValue(3, qint64(id) * 1250);
            q.bindValue(4, QString(340, QChar(u'A' + id % 26)));
            exec(q);
        }
        db.commit();
    }
    std::printf("rows: %d\n", id);
}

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
        fill(dbFile, wantedMb);
        std::printf("database:    %8.1f MB\n", megabytes(dbFile));

        const QString backup = dir.filePath(QStringLiteral("backup.mdb"));
        timed("backup", [&] { DbMaintenance::backup(dbFile, backup, false); });
        std::printf("backup file: %8.1f MB\n", megabytes(backup));

        {
            QSqlQuery q(DataSource::connection());
            q.exec(QStringLiteral("DELETE FROM BENCH_ROWS WHERE ID % 3 = 0"));
        }
        timed("compaction", [&] { DbMaintenance::compact(dbFile); });
        std::printf("compacted:   %8.1f MB (a third of the rows deleted)\n", megabytes(dbFile));

        timed("restore", [&] { DbMaintenance::restore(backup, dbFile); });
        std::printf("restored:    %8.1f MB\n", megabytes(dbFile));
    } catch (const LibraryError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.description()));
        return 1;
    }
    DataSource::close();
    return 0;
}
