// Pasal 21 certificates through the class library: the time of one save and of
// creating many certificates the way the certificate window does it (draft,
// setters, Recalc, SaveRecord). Usage: bench_pph21 [count]  (default 100000)
#include "BenchDatabase.h"
#include "library/DataSource.h"
#include "library/cDataGateway.h"
#include "library/cF113301.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

// One certificate, as the window makes it: wages row from the PTKP dialog,
// a prize row, an expert's fee.
qint64 oneCertificate(int i, qint64 *saveNs)
{
    cF113301 r;
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, Draft, 0, QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, 5, 2007, Draft, 0);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
    r.LetTanggal(QDate(2007, 5, 1 + i % 28));
    r.LetNPWPLT(QStringLiteral("000000000000000"));
    r.LetNmWPLT(QStringLiteral("PEGAWAI %1").arg(i));
    r.LetALMLT(QStringLiteral("JL. MAWAR %1").arg(i));
    r.LetOPTPTKP1(1);
    r.LetJMLHARIKERJA(20);
    r.LetB13(1500000 + i);
    r.LetB16(r.GetPPhPTKP(r.GetPTKPStatus(13200000, 1200000, 0, 1), 1500000 + i, 0, 20, 0, 0, 13200000));
    r.LetB33(30000000 + i);
    r.LetB93(10000000);
    r.Recalc(1);
    r.LetNoBukti(QStringLiteral("%1/PPh21/2007").arg(i + 1, 6, 10, QLatin1Char('0')));
    QElapsedTimer t;
    t.start();
    r.SaveRecord();
    *saveNs += t.nsecsElapsed();
    return r.GetJmlB6().toLongLong();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("user"));
    QDir(dir.path()).mkpath(QStringLiteral("system"));
    prepareBenchDatabase(dir);

    qint64 saveNs = 0;
    qint64 sum = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < count; ++i) {
        sum += oneCertificate(i, &saveNs);
        if ((i + 1) % 10000 == 0)
            std::printf("%d certificates, %.1f s\n", i + 1, all.nsecsElapsed() / 1e9);
    }
    const double total = all.nsecsElapsed() / 1e9;
    std::printf("certificates created: %d in %.2f s (%.3f ms each)\n", count, total, total * 1000 / count);
    std::printf("SaveRecord alone: %.3f ms per certificate\n", saveNs / 1e6 / count);
    std::printf("total tax withheld: %lld\n", static_cast<long long>(sum));
    {
        cDataGateway gw;
        std::printf("stored: %d, drafts left: %d\n", gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113301")).toInt(),
                    gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI = ?"), {Draft}).toInt());
    }
    DataSource::close();
    return 0;
}
