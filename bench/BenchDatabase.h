#pragma once
// A fresh database for a benchmark: both settings scopes in the temporary
// folder, an empty database file named by the data-source entry, upkept.
#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/cD113201.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ctime>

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

// Counterparties of about 400 bytes each on the shared connection until file
// holds wantedMb; gives the number of rows.
inline int fillBenchRows(const QString &file, int wantedMb)
{
    QSqlDatabase db = DataSource::connection();
    QSqlQuery q(db);
    int id = 0;
    while (benchMegabytes(file) < wantedMb) {
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, JENIS_WP_PARTNER,"
                                 " ALAMAT_PARTNER) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < 20000; ++i, ++id) {
            q.bindValue(0, QString::number(100000000000000LL + id));
            q.bindValue(1, QStringLiteral("PT Contoh Nomor %1").arg(id));
            q.bindValue(2, id % 3);
            q.bindValue(3, QString(340, QChar(u'A' + id % 26)));
            if (!q.exec())
                throw LibraryError(q.lastError().text());
        }
        db.commit();
    }
    return id;
}

// The withholder's profile row: PT ZUZO of JL. MERDEKA 1, with the signer of
// a family's return (NmPjSPT<signer>, JbtnPjSPT<signer>).
inline void storeBenchProfile(const QString &Npwp, const QString &jenisWp, const QString &signer)
{
    cDataGateway().ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP, NmPjSPT%1,"
                                          " JbtnPjSPT%1) VALUES (?, 'PT ZUZO', 'JL. MERDEKA 1', ?, 'SITI AMINAH',"
                                          " 'DIREKTUR')")
                               .arg(signer),
                           {Npwp, jenisWp});
}

// Stored certificates as direct rows: three quarters not final, the rest split
// between the final and the Pasal 26 certificates (all not final with
// onlyNotFinal), numbered from `from` on.
inline void fillPph21Certificates(const QString &Npwp, int count, bool onlyNotFinal = false, int from = 0)
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    for (int i = from; i < from + count; ++i) {
        const QString no = QStringLiteral("%1/PPh21/2007").arg(i, 6, 10, QLatin1Char('0'));
        const QVariantList head = {Npwp,
                                   5,
                                   2007,
                                   0,
                                   no,
                                   QStringLiteral("%1").arg(100000000000000LL + i),
                                   QStringLiteral("PEGAWAI %1").arg(i),
                                   QStringLiteral("JL. MAWAR %1").arg(i),
                                   QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate)};
        const QString cols =
            QStringLiteral("NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, NPWPLT, NmWPLT, ALMLT, Dtp,"
                           " KD_FORM, JENIS_DOKUMEN, KD_JENIS_PAJAK");
        const int kind = onlyNotFinal ? 0 : i % 8;
        if (kind < 6)
            gw.ExecSQL(QStringLiteral("INSERT INTO F113301 (%1, B13, B16, Cmb1, Cmb8, B83, B86, JmlB6) VALUES"
                                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, 'F113301', '02', '111', ?, ?, ?, ?, ?, ?, ?)")
                           .arg(cols),
                       head + QVariantList{1500000 + i, 25000, i % 3, i % 3, 1000000, 50000, 75000});
        else if (kind == 6)
            gw.ExecSQL(QStringLiteral("INSERT INTO F113302 (%1, B13, B15, JmlB5) VALUES"
                                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, 'F113302', '03', '111', ?, ?, ?)")
                           .arg(cols),
                       head + QVariantList{50000000, 2500000, 2500000});
        else
            gw.ExecSQL(QStringLiteral("INSERT INTO F113308_A (%1, A52, A55, JmlA5) VALUES"
                                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, 'F113308_A', '04', '111', ?, ?, ?)")
                           .arg(cols),
                       head + QVariantList{10000000, 2000000, 2000000});
    }
    tx.commit();
}

// The Pasal 21/26 list of 05/2007, revision 0, opened as its window opens it:
// both sections' first page; gives the processor time in milliseconds.
inline double openPph21List(const QString &Npwp)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    cD113201 list;
    list.OpenList(Npwp, 5, 2007, 0);
    list.rsListA()->page(0, 100);
    list.rsListB()->page(0, 100);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return double(b.tv_sec - a.tv_sec) * 1e3 + double(b.tv_nsec - a.tv_nsec) / 1e6;
}

// Milliseconds since the timer last started; it starts again.
inline double ms(QElapsedTimer &t)
{
    const double v = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    return v;
}
