// The tariff window and the three net-income list windows as a person drives
// them: opening the tariff window, a full save of its seven articles, opening
// each list window and saving its percentages. Beside each figure, the same
// reads and writes done by raw SQLite on the same database file, and the ratio.
// Usage: bench_tariffs [rounds]  (default 20; the median is shown)
#include "bench/BenchDatabase.h"
#include "bench/WindowBench.h"
#include "common/MsgBox.h"
#include "library/tariffs/NetIncomeList.h"
#include "library/tariffs/TariffRows.h"
#include "tariffs/FrmSettingTarif.h"
#include "tariffs/frmNettoPPh23.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// One connection shared by the raw counterparts. main opens it before the first measurement and
// closes it after the last, so the raw functions can run only in between.
sqlite3 *raw = nullptr;

// Each round has its own timer, and the median keeps one slow round, such as a first one on cold
// caches, from moving the figure. main passes at least one round, so the list is never empty.
double timed(int rounds, const std::function<void()> &f)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

void report(const char *what, double ours, double base)
{
    // A base of zero gives a ratio of 0.0 instead of a division by zero; 12 ms against 3 ms prints
    // 4.0.
    std::printf("%-34s %8.2f ms   raw SQLite %7.3f ms   ratio %6.1f\n", what, ours, base, base > 0 ? ours / base : 0.0);
}

void rawTariffLoad()
{
    // Seven reads, one per article, and a further one for 17 and for 21: nine queries a round.
    for (int pasal : {23, 26, 4, 22, 15, 17, 21}) {
        rawRun(raw, "SELECT * FROM SETTING_TARIF_PPH WHERE PASAL = ? ORDER BY ITEM_PENGHASILAN ASC, rowid ASC",
               {pasal});
        if (pasal == 17 || pasal == 21)
            rawRun(raw, "SELECT * FROM SETTING_TARIF1 ORDER BY rowid DESC LIMIT 1");
    }
}

// One transaction, a savepoint per unit, as the window writes.
void rawTariffSave()
{
    rawExec(raw, "BEGIN");
    for (int pasal : TariffRows::articles()) {
        if (pasal == 17 || pasal == 21) {
            rawExec(raw, "SAVEPOINT b");
            // Without a WHERE the delete empties the table, so it holds exactly one row after the
            // insert, however many rounds run.
            rawRun(raw, "DELETE FROM SETTING_TARIF1");
            rawRun(raw, "INSERT INTO SETTING_TARIF1 VALUES (0, 25000000, 50000000, 100000000, 200000000, 0, 25000000,"
                        " 50000000, 100000000, 200000000)");
            rawExec(raw, "RELEASE b");
        }
        rawExec(raw, "SAVEPOINT a");
        // Clearing the article first keeps the table from growing, so that a later round does the
        // same work as the first.
        rawRun(raw, "DELETE FROM SETTING_TARIF_PPH WHERE PASAL = ?", {pasal});
        for (const TariffRows::Row &r : TariffRows::article(pasal))
            rawRun(raw,
                   "INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO, TARIF_PERKIRAAN_NETTO,"
                   " KODE_FORM, KETERANGAN) VALUES (?, ?, ?, ?, ?, ?)",
                   {pasal, r.item, QStringLiteral("15.00"), 0, r.form, r.keterangan});
        rawExec(raw, "RELEASE a");
    }
    // Releasing a savepoint inside BEGIN commits nothing by itself; the whole save is committed
    // once, here.
    rawExec(raw, "COMMIT");
}

void rawListOpen(const NetIncomeList &l)
{
    const QByteArray t = l.tableName().toLatin1();
    // A table name cannot be bound as a parameter, so it is joined into the text. The temporary
    // QByteArray lives until the call returns, which keeps its constData() valid.
    rawRun(raw, QByteArray("SELECT 1 FROM " + t + " WHERE PASAL = 23 LIMIT 1").constData());
    rawRun(raw, QByteArray("SELECT KODE_KOMODITI FROM " + t + " WHERE PASAL = 23").constData());
    rawRun(raw, QByteArray("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM " + t +
                           " WHERE PASAL = 23 ORDER BY KODE_KOMODITI ASC")
                    .constData());
}

void rawListSave(const NetIncomeList &l)
{
    const QByteArray t = l.tableName().toLatin1();
    rawExec(raw, "BEGIN");
    rawRun(raw, QByteArray("SELECT KODE_KOMODITI FROM " + t + " WHERE PASAL = 23").constData());
    // Service numbers run from 1 to serviceCount() inclusive. Rows are updated in place, so the
    // table keeps its size over the rounds.
    for (int i = 1; i <= l.serviceCount(); ++i)
        rawRun(raw,
               QByteArray("UPDATE " + t + " SET TARIF_NETTO = ? WHERE PASAL = 23 AND KODE_KOMODITI = ?").constData(),
               {QStringLiteral("30.00"), NetIncomeList::code(i)});
    rawExec(raw, "COMMIT");
}
} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so "abc" and "0" both run one
    // round.
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    // The folder is removed when this object goes out of scope, so it is declared before whatever
    // uses the database in it.
    QTemporaryDir dir;
    const QString file = prepareBenchDatabase(dir);
    if (sqlite3_open(file.toUtf8().constData(), &raw) != SQLITE_OK)
        return 1;
    MsgBoxScript script; // every question answered, every message acknowledged
    std::printf("median of %d rounds\n", rounds);

    // Both timings are arguments of one call, and C++ leaves their order open: neither may count
    // on the other having run first.
    report("tariff window: open",
           timed(rounds,
                 [] {
                     // A new window each round, so the figure covers building, showing and closing
                     // it.
                     auto *w = new FrmSettingTarif;
                     w->showChild();
                     settle();
                     w->closeWindow();
                     settle();
                 }),
           timed(rounds, rawTariffLoad));

    // One window stays open for all the save rounds, which keeps its opening out of the save's
    // figure.
    auto *w = new FrmSettingTarif;
    w->showChild();
    settle();
    report("tariff window: full save",
           timed(rounds,
                 [&] {
                     w->cmdUbah->click();
                     // The answers are queued before the click because click() returns only when
                     // the save's handler has finished, with its boxes already answered.
                     script.answer(MsgResult::Yes).answer(MsgResult::Ok);
                     w->cmdSimpan->click();
                     settle();
                 }),
           timed(rounds, rawTariffSave));
    w->closeWindow();
    settle();

    for (NetIncomeList::Regulation r : {NetIncomeList::Kep170, NetIncomeList::Per178, NetIncomeList::Per70}) {
        const NetIncomeList l(r);
        const QByteArray name = QByteArray("list ") + l.tableName().toLatin1();
        // Closing a list window brings the tariff window back: close that one too.
        auto closeBoth = [](frmNettoPPh23 *n) {
            n->closeWindow();
            settle();
            // The window that came back is not known by pointer, so it is looked for among the
            // top-level ones; isClosed() passes over those closed in earlier rounds.
            for (QWidget *t : QApplication::topLevelWidgets())
                if (auto *f = qobject_cast<FrmSettingTarif *>(t); f && !f->isClosed())
                    f->closeWindow();
            settle();
        };
        report((name + ": open").constData(),
               timed(rounds,
                     [&] {
                         auto *n = new frmNettoPPh23(r);
                         n->showChild();
                         settle();
                         // Closing belongs to the round, so that windows do not pile up; the
                         // figure therefore includes closing both.
                         closeBoth(n);
                     }),
               timed(rounds, [&] { rawListOpen(l); }));
        auto *n = new frmNettoPPh23(r);
        n->showChild();
        settle();
        report((name + ": save").constData(),
               timed(rounds,
                     [&] {
                         n->cmdUbah->click();
                         script.answer(MsgResult::Yes).answer(MsgResult::Ok);
                         n->cmdSimpan->click();
                         settle();
                     }),
               timed(rounds, [&] { rawListSave(l); }));
        closeBoth(n);
    }
    sqlite3_close(raw);
    // 2 tells that the script noted failures, 1 that the database could not be opened.
    return script.failures().isEmpty() ? 0 : 2;
}
