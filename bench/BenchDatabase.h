#pragma once
// A fresh database for a benchmark: both settings scopes in the temporary
// folder, an empty database file named by the data-source entry, upkept.
#include "library/DataSource.h"
#include "library/LibraryError.h"
#include "library/cDataGateway.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

inline QString prepareBenchDatabase(const QTemporaryDir &dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    const QString file = dir.filePath(QStringLiteral("bench.db"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.close();
    DataSource::writeUserEntry(file);
    cDataGateway().DbUpkeep();
    return file;
}

inline double benchMegabytes(const QString &file)
{
    return double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

// Rows of about 400 bytes on the shared connection until file holds wantedMb;
// gives the number of rows.
inline int fillBenchRows(const QString &file, int wantedMb)
{
    QSqlDatabase db = DataSource::connection();
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE BENCH_ROWS (ID INTEGER PRIMARY KEY, NPWP TEXT, NAMA TEXT, JUMLAH INTEGER,"
                          " URAIAN TEXT)"));
    int id = 0;
    while (benchMegabytes(file) < wantedMb) {
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO BENCH_ROWS (ID, NPWP, NAMA, JUMLAH, URAIAN) VALUES (?, ?, ?, ?, ?)"));
        for (int i = 0; i < 20000; ++i, ++id) {
            q.bindValue(0, id);
            q.bindValue(1,
                        QStringLiteral("%1").arg(id % 1000000000, 9, 10, QLatin1Char('0')) + QStringLiteral("123000"));
            q.bindValue(2, QStringLiteral("PT Contoh Nomor %1").arg(id));
            q.bindValue(3, qint64(id) * 1250);
            q.bindValue(4, QString(340, QChar(u'A' + id % 26)));
            if (!q.exec())
                throw LibraryError(q.lastError().text());
        }
        db.commit();
    }
    return id;
}
