// Speed of the counterparty windows on a large register: register load and page
// change, picker open and search, export and import of the counterparty file.
// Usage: bench_counterparties [rows]   (default 100000)
#include "common/AppState.h"
#include "common/MsgBox.h"
#include "counterparties/PartnerModel.h"
#include "counterparties/frmDaftarWajibPajak.h"
#include "counterparties/frmTabelWP.h"
#include "library/DataSource.h"
#include "library/PartnerFile.h"
#include "library/PartnerImport.h"
#include "library/TransactionGuard.h"
#include "library/cDataGateway.h"
#include "library/cNPWPValidator.h"
#include "library/cPartnerInfo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {
void useDatabase(const QString &file)
{
    DataSource::close();
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.close();
    DataSource::writeUserEntry(file);
    cDataGateway().DbUpkeep();
}

QString npwp(int n)
{
    const QString base = QStringLiteral("%1").arg(10000000 + n, 8, 10, QLatin1Char('0'));
    return base + QString::number(cNPWPValidator::luhnDigit(base)) + QStringLiteral("123000");
}

void report(const char *what, qint64 ms, qint64 goal)
{
    std::printf("%-34s %7lld ms   (goal < %lld ms) %s\n", what, static_cast<long long>(ms),
                static_cast<long long>(goal), ms < goal ? "ok" : "SLOW");
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    useDatabase(dir.filePath(QStringLiteral("bench.db")));
    MsgBoxScript boxes; // no box may wait on a person

    {
        cPartnerInfo t;
        TransactionGuard tx(t.database());
        for (int i = 0; i < rows; ++i) {
            Partner p;
            p.npwp = i % 10 == 0 ? QStringLiteral("000000000000000") : npwp(i);
            p.nama = QStringLiteral("WAJIB PAJAK NOMOR %1").arg(i);
            p.alamat = QStringLiteral("JL. RAYA NOMOR %1 KOTA CONTOH").arg(i);
            p.kodeFaktur = QStringLiteral("-");
            p.jenis = 1 + i % 2;
            p.kodePos = QStringLiteral("12345");
            p.telepon = QStringLiteral("021-555%1").arg(i % 10000);
            t.insert(p);
        }
        tx.commit();
    }
    std::printf("%d counterparties\n", rows);
    QElapsedTimer clock;

    frmTabelWP reg;
    reg.show();
    clock.start();
    reg.Form_Activate();
    app.processEvents();
    report("register load (activation)", clock.elapsed(), 200);
    clock.restart();
    reg.cmdFirstLast_Click(1);
    app.processEvents();
    report("register page change (last page)", clock.elapsed(), 200);
    clock.restart();
    reg.cmdNextPrevPg_Click(0);
    app.processEvents();
    report("register page change (previous)", clock.elapsed(), 200);

    App().strCallerForm = QStringLiteral("F113301");
    frmDaftarWajibPajak picker;
    picker.show();
    clock.restart();
    picker.loadAll();
    app.processEvents();
    report("picker open (full list)", clock.elapsed(), 200);
    picker.findChild<QRadioButton *>(QStringLiteral("Option1"))->setChecked(true);
    picker.findChild<QLineEdit *>(QStringLiteral("txtQuery"))->setText(QStringLiteral("NOMOR 4242"));
    clock.restart();
    picker.cmdCari_Click();
    app.processEvents();
    report("picker search by name", clock.elapsed(), 200);
    picker.findChild<QRadioButton *>(QStringLiteral("Option2"))->setChecked(true);
    picker.findChild<QLineEdit *>(QStringLiteral("txtQuery"))->setText(npwp(4242).mid(2, 6));
    clock.restart();
    picker.cmdCari_Click();
    app.processEvents();
    report("picker search by NPWP", clock.elapsed(), 200);
    picker.hide();
    reg.hide();

    const QString file = dir.filePath(QStringLiteral("wp.csv"));
    clock.restart();
    PartnerFile::write(file, cPartnerInfo().listForExport());
    report("export (list and write file)", clock.elapsed(), 5000);

    useDatabase(dir.filePath(QStringLiteral("target.db")));
    clock.restart();
    const PartnerFile::Reading reading = PartnerFile::read(file);
    cPartnerInfo target;
    const PartnerImport::Registered known(target);
    std::vector<Partner> valid;
    int refused = 0;
    for (PartnerFile::Record rec : reading.records) {
        QString why;
        if (rec.refusal.isEmpty() && !known.contains(rec.fields[0], rec.fields[1], rec.fields[4]) &&
            PartnerImport::checkLine(rec.fields, why, Cek_NPWP))
            valid.push_back(PartnerImport::toPartner(rec.fields));
        else
            ++refused;
    }
    const qint64 checked = clock.elapsed();
    const PartnerImport::Plan plan = PartnerImport::plan(valid, PartnerImport::duplicates(known, valid),
                                                         [](const Partner &, int, int) { return PartnerImport::Answer::SkipAll; });
    const PartnerImport::StoreResult stored = PartnerImport::store(target, valid, plan);
    report("import (read, check, store)", clock.elapsed(), 5000);
    std::printf("  of which reading and checking   %7lld ms; stored %d, refused %d, duplicates %d\n",
                static_cast<long long>(checked), stored.stored, refused, stored.skipped);
    DataSource::close();
    return 0;
}
