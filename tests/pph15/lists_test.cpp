// The Pasal 15 list window and the Pasal 24 row window on the May 2007
// fixture, driven by keys and clicks: the views and their totals, paging,
// the shared selection, Ubah by view with the kind read back, Hapus, Baru,
// and the Pasal 24 row's limits, save and sequence.
#include "tests/pph15/Pph15Windows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/ListSection.h"
#include "common/MsgBox.h"
#include "library/pph15/cD113209.h"
#include "pph15/Register.h"
#include "pph15/frmD113209.h"
#include "pph15/frmPPhPs24.h"
#include "tests/support/RecordingSink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace Pph15Windows;

namespace {
QPointer<frmD113209> openList()
{
    period();
    ResetModeInput();
    return open<frmD113209>();
}

// A click on row r of a view (its first column), as a clerk ticks it.
void tick(ListWindow *w, int section, int r)
{
    QTableView *v = w->section(section)->view();
    Drive::click(v->viewport(), v->visualRect(v->model()->index(r, 0)).center());
}

template <class W> W *activeOf()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (W *w : top->findChildren<W *>())
            if (w->isVisible())
                return w;
    return nullptr;
}

QLineEdit *field(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtfld(%1)").arg(i));
}

// Brings tab i to the front by a click on it.
void toTab(QWidget *w, int i)
{
    auto *tabs = Drive::find<QTabWidget>(w, QStringLiteral("SSTab1"));
    Drive::click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
    QCOMPARE(tabs->currentIndex(), i);
}

// Chooses a criterion from the keyboard: a click into the box, its list
// closed again, Home and the arrow down.
void choose(QComboBox *combo, int index)
{
    Drive::click(combo);
    if (combo->view()->isVisible())
        Drive::escape();
    Drive::key(Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        Drive::key(Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

// What a section holds on the screen: the numbers of the rows it shows, the
// ticked ones, its page caption and what its boxes hold.
QString stateOf(ListSection *s)
{
    QStringList shown, ticked;
    for (int r = 0; r < s->model()->rowCount(); ++r)
        shown << s->model()->row(r).noBukti;
    for (int r : s->model()->checkedRows())
        ticked << QString::number(r + 1);
    return QStringLiteral("rows %1 | ticked %2 | %3 | all %4 range %5 | %6..%7 %8 | criterion %9 keyword \"%10\"")
        .arg(shown.join(QLatin1Char(',')), ticked.join(QLatin1Char(',')), s->pageLabel()->text())
        .arg(int(s->selectAll()->isChecked()))
        .arg(int(s->range()->isChecked()))
        .arg(s->rangeFrom()->text(), s->rangeTo()->text(), s->rangeFrom()->isEnabled() ? "open" : "shut")
        .arg(s->criterion()->currentIndex())
        .arg(s->keyword()->text());
}

// The state a tab left starts again with: the rows of its last fill, nothing
// ticked, no selection or range, "Semua Data" and no keyword.
QString resetOf(const QString &rows)
{
    return QStringLiteral("rows %1 | ticked  | Halaman 1 Dari 1 Halaman | all 0 range 0 | .. shut | criterion 0 "
                          "keyword \"\"")
        .arg(rows);
}
} // namespace

class Pph15ListsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPph15Windows(); }

    void theViewsOfThePeriod()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        all();
        auto w = openList();
        QCOMPARE(w->windowTitle(), QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPh PASAL 15"));
        auto *tabs = Drive::find<QTabWidget>(w, QStringLiteral("SSTab1"));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(w->section(0)->view()->objectName(), QStringLiteral("lvPPh"));
        QCOMPARE(w->section(0)->model()->rowCount(), 2);
        QCOMPARE(w->section(1)->model()->rowCount(), 8);
        QCOMPARE(w->section(2)->model()->rowCount(), 1);
        // Sorted by NPWP, ascending: number 9 has the lower one.
        QCOMPARE(w->section(0)->model()->row(0).noBukti, no(9));
        QCOMPARE(w->section(0)->model()->text(0, 1), QStringLiteral("00.000.000.0-100.090"));
        QCOMPARE(w->section(2)->model()->text(0, 1), QStringLiteral("SINGAPURA"));
        QCOMPARE(w->section(2)->model()->text(0, 3), QStringLiteral("10.000.000"));
        const struct
        {
            int box;
            const char *shown;
        } totals[] = {{1, "120.000.000"}, {2, "2.016.000"},  {3, "896.041.625"}, {4, "14.430.500"},
                      {5, "100.000.000"}, {6, "10.000.000"}, {7, "1.200.000"}};
        for (const auto &t : totals)
            QCOMPARE(field(w, t.box)->text(), QString::fromLatin1(t.shown));
        // One selection over the views: a tick in the lower one clears the upper one.
        tick(w, 0, 0);
        QCOMPARE(w->section(0)->model()->checkedCount(), 1);
        tick(w, 1, 2);
        QCOMPARE(w->section(0)->model()->checkedCount(), 0);
        QCOMPARE(w->section(1)->model()->checkedCount(), 1);
        // Ubah on the Pasal 24 tab looks at its own view only.
        Drive::click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
        QCOMPARE(tabs->currentIndex(), 1);
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Diubah"));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        w->close();
        Drive::settle();
    }

    void aHundredAndOneRowsMakeTwoPages()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        profile();
        setUpReturn();
        for (int i = 0; i < 101; ++i)
            credit("JEPANG", 1000, 500, 100);
        auto w = openList();
        ListSection *s = w->section(2);
        QCOMPARE(s->pageCount(), 2);
        QCOMPARE(s->model()->rowCount(), 100);
        Drive::click(Drive::find(w, QStringLiteral("cmdFirstLastPg24(1)")));
        QCOMPARE(s->currentPage(), 2);
        QCOMPARE(s->model()->rowCount(), 1);
        QCOMPARE(s->model()->text(0, 0), QStringLiteral("1"));
        w->close();
        Drive::settle();
    }

    void ubahOpensTheRowsWindowWithItsKind()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        all();
        auto w = openList();
        tick(w, 0, 1); // number 5: domestic shipping withheld by another party
        QCOMPARE(w->section(0)->model()->row(1).noBukti, no(5));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        Drive::settle();
        auto *cert = activeOf<CertificateWindow>();
        QVERIFY(cert);
        QCOMPARE(App().intJenisBukti, 4);
        QVERIFY(cert->windowTitle().endsWith(QStringLiteral("(DIPOTONG PIHAK LAIN)")));
        QCOMPARE(cert->txtFld(2)->text(), no(5));
        QVERIFY(!Drive::find(cert, QStringLiteral("cmdCetak"))->isHidden());
        // Closing brings the list back.
        cert->close();
        Drive::settle();
        QVERIFY(activeOf<frmD113209>());
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        activeOf<frmD113209>()->close();
        Drive::settle();
    }

    void hapusDeletesWhatItsViewHolds()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        all();
        auto w = openList();
        auto *tabs = Drive::find<QTabWidget>(w, QStringLiteral("SSTab1"));
        Drive::click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
        tick(w, 2, 0);
        script.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"));
        Drive::click(Drive::find(w, QStringLiteral("cmdDelete")));
        QCOMPARE(w->section(2)->model()->checkedCount(), 1);
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 1"));
        Drive::click(Drive::find(w, QStringLiteral("cmdDelete")));
        QCOMPARE(w->section(2)->model()->rowCount(), 0);
        QCOMPARE(field(w, 7)->text(), QStringLiteral("0"));
        QCOMPARE(w->section(1)->model()->rowCount(), 8); // the certificates stay
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        w->close();
        Drive::settle();
    }

    // Each option prints the ticked rows of its own view and clears their
    // ticks; the list option prints the list once and leaves the ticks.
    void cetakPrintsTheTickedRowsOfTheOptionsView()
    {
        TestDb db;
        FakeHost host;
        all();
        const qint64 seq = credit("JEPANG", 5000000, 1000000, 100000);
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        auto w = openList();
        auto *tabs = Drive::find<QTabWidget>(w, QStringLiteral("SSTab1"));
        Drive::Boxes boxes;
        const auto choose = [&](const char *name) {
            QWidget *b = Drive::find(w, QString::fromLatin1(name));
            Drive::click(b, QPoint(6, b->height() / 2));
        };
        const QString preview = QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?");
        boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Salah Satu Menu Cetak Yang Telah Disediakan"));
        Drive::click(Drive::find(w, QStringLiteral("cmdCetak")));
        choose("Check2"); // every row of lvPPhLain
        QCOMPARE(w->section(1)->model()->checkedCount(), 8);
        choose("Opt(3)");
        boxes.answer(MsgResult::No, preview); // lvPPh has no tick: asked, then nothing printed, nothing said
        Drive::click(Drive::find(w, QStringLiteral("cmdCetak")));
        QCOMPARE(sink->calls, QStringList());
        choose("Opt(4)");
        boxes.answer(MsgResult::Yes, preview);
        Drive::click(Drive::find(w, QStringLiteral("cmdCetak")));
        QCOMPARE(sink->calls.size(), 8);
        for (int r = 0; r < 8; ++r) {
            const QString &call = sink->calls.at(r);
            QVERIFY2(call.startsWith(QStringLiteral("preview ")) &&
                         call.endsWith(w->section(1)->model()->row(r).noBukti),
                     qPrintable(call));
        }
        QCOMPARE(w->section(1)->model()->checkedCount(), 0);
        tick(w, 0, 0);
        choose("Opt(6)");
        boxes.answer(MsgResult::No, preview);
        Drive::click(Drive::find(w, QStringLiteral("cmdCetak")));
        QCOMPARE(sink->calls.size(), 9);
        QVERIFY2(sink->calls.at(8).startsWith(QStringLiteral("print ")), qPrintable(sink->calls.at(8)));
        QCOMPARE(w->section(0)->model()->checkedCount(), 1);
        // A Pasal 24 row prints under its sequence number.
        Drive::click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
        tick(w, 2, 0); // JEPANG sorts first
        QCOMPARE(w->section(2)->model()->row(0).noBukti, QString::number(seq));
        choose("Opt(5)");
        boxes.answer(MsgResult::No, preview);
        Drive::click(Drive::find(w, QStringLiteral("cmdCetak")));
        QCOMPARE(sink->calls.size(), 10);
        QVERIFY2(sink->calls.at(9).startsWith(QStringLiteral("print ")) &&
                     sink->calls.at(9).endsWith(QString::number(seq)),
                 qPrintable(sink->calls.at(9)));
        QCOMPARE(w->section(2)->model()->checkedCount(), 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        cReportPrinter::setSink(nullptr);
        w->close();
        Drive::settle();
    }

    // A tab left starts again: its ticks, selection and range boxes, keyword
    // and criterion; the tab shown keeps what it holds and no view is filled
    // again. Cetak after the way there and back prints nothing that was
    // ticked before leaving, whichever option is chosen.
    void aTabLeftStartsAgain()
    {
        TestDb db;
        FakeHost host;
        host.mainWidget()->resize(1366, 768);
        all();
        credit("JEPANG", 5000000, 1000000, 100000);
        credit("JERMAN", 4000000, 800000, 80000);
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        auto w = openList();
        Drive::Boxes boxes;
        ListSection *upper = w->section(0), *lower = w->section(1), *credits = w->section(2);
        const auto click = [&](const char *name) {
            QWidget *b = Drive::find(w, QString::fromLatin1(name));
            Drive::click(b, qobject_cast<QPushButton *>(b) ? QPoint() : QPoint(6, b->height() / 2));
        };
        const auto cetak = [&](const char *option) {
            click(option);
            boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?"));
            click("cmdCetak");
        };

        // Tab 0: the lower view searched by name and rows 1 to 2 ticked by
        // their range; the upper view's criterion and keyword typed, not searched.
        choose(lower->criterion(), 2);
        Drive::typeIn(lower->keyword(), QStringLiteral("pelayaran 1"));
        click("cmdCariLvPPhLain");
        QCOMPARE(lower->model()->rowCount(), 2); // numbers 10 and 1 of the eight
        click("Check4");
        QCOMPARE(Drive::focusName(), QStringLiteral("Text8"));
        Drive::type(QStringLiteral("1"));
        Drive::enter();
        Drive::type(QStringLiteral("2"));
        Drive::enter();
        choose(upper->criterion(), 1);
        Drive::typeIn(upper->keyword(), QStringLiteral("0000"));
        const QString lowerRows = no(10) + QLatin1Char(',') + no(1); // by NPWP
        const QString upperRows = no(9) + QLatin1Char(',') + no(5);
        QCOMPARE(stateOf(lower), QStringLiteral("rows %1 | ticked 1,2 | Halaman 1 Dari 1 Halaman | all 0 range 1 | "
                                                "1..2 open | criterion 2 keyword \"PELAYARAN 1\"")
                                     .arg(lowerRows));
        QCOMPARE(stateOf(upper), QStringLiteral("rows %1 | ticked  | Halaman 1 Dari 1 Halaman | all 0 range 0 | .. "
                                                "shut | criterion 1 keyword \"0000\"")
                                     .arg(upperRows));

        // To tab 1: tab 0 starts again, its views still show their last rows.
        toTab(w, 1);
        QCOMPARE(stateOf(lower), resetOf(lowerRows));
        QCOMPARE(stateOf(upper), resetOf(upperRows));
        cetak("Opt(4)"); // what was ticked on the tab left is no longer ticked
        cetak("Opt(3)");
        QCOMPARE(sink->calls, QStringList());

        // Tab 1: searched by country, every row of the page ticked.
        choose(credits->criterion(), 1);
        Drive::typeIn(credits->keyword(), QStringLiteral("je"));
        click("cmdCariLvPPh24");
        click("Check5");
        const QString creditRows =
            QStringLiteral("%1,%2").arg(credits->model()->row(0).noBukti, credits->model()->row(1).noBukti);
        QCOMPARE(stateOf(credits), QStringLiteral("rows %1 | ticked 1,2 | Halaman 1 Dari 1 Halaman | all 1 range 0 | "
                                                  ".. shut | criterion 1 keyword \"JE\"")
                                       .arg(creditRows));

        // Back to tab 0: tab 1 starts again; tab 0 is as it was left.
        toTab(w, 0);
        QCOMPARE(stateOf(credits), resetOf(creditRows));
        QCOMPARE(stateOf(lower), resetOf(lowerRows));
        QCOMPARE(stateOf(upper), resetOf(upperRows));
        for (const char *option : {"Opt(5)", "Opt(4)", "Opt(3)"})
            cetak(option);
        QCOMPARE(sink->calls, QStringList());

        // What is ticked now prints.
        tick(w, 1, 0);
        cetak("Opt(4)");
        QCOMPARE(sink->calls.size(), 1);
        QVERIFY2(sink->calls.at(0).startsWith(QStringLiteral("print ")) && sink->calls.at(0).endsWith(no(10)),
                 qPrintable(sink->calls.at(0)));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        cReportPrinter::setSink(nullptr);
        w->close();
        Drive::settle();
    }

    void aPasal24RowFromBaru()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        profile();
        setUpReturn();
        auto w = openList();
        auto *tabs = Drive::find<QTabWidget>(w, QStringLiteral("SSTab1"));
        Drive::click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
        Drive::click(Drive::find(w, QStringLiteral("cmdNewPPh24")));
        Drive::settle();
        auto *row = activeOf<frmPPhPs24>();
        QVERIFY(row);
        QCOMPARE(row->txtfld(0)->text(), QStringLiteral("09.254.294.3-407.000"));
        QCOMPARE(row->txtfld(2)->text(), Address);
        QCOMPARE(Drive::focused(), row->txtfld(6));
        typeEnter(QStringLiteral("jepang"));
        QCOMPARE(row->txtfld(6)->text(), QStringLiteral("JEPANG"));
        // The limits: gross 1000 and tax 1000, 999; tax 500 and credit 500, 499.
        typeEnter(QStringLiteral("1000"));
        script.answer(MsgResult::Ok,
                      QStringLiteral("Jumlah Pajak Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto"));
        typeEnter(QStringLiteral("1000"));
        QCOMPARE(Drive::focused(), row->txtfld(8));
        typeEnter(QStringLiteral("999"));
        QCOMPARE(Drive::focused(), row->txtfld(12));
        typeEnter(QStringLiteral("1"));
        QCOMPARE(Drive::focused(), row->txtfld(14));
        Drive::typeIn(row->txtfld(8), QStringLiteral("500"));
        Drive::enter();
        QCOMPARE(Drive::focused(), row->txtfld(12));
        script.answer(MsgResult::Ok,
                      QStringLiteral("PPh Pasal 24 Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Pajak Terutang"));
        typeEnter(QStringLiteral("500"));
        QCOMPARE(Drive::focused(), row->txtfld(12));
        typeEnter(QStringLiteral("499,75"));
        QCOMPARE(row->record()->GetPPh24().toLongLong(), 499); // the whole-number part
        QVERIFY(Drive::find<QLineEdit>(row, QStringLiteral("txtTerbilang"))->text().endsWith(QStringLiteral("Rupiah")));
        // A gross lowered below the tax after the fact breaks a limit at Simpan.
        row->txtfld(7)->setText(QStringLiteral("400")); // as a paste would leave it
        script.answer(MsgResult::Ok, QStringLiteral("Jumlah Bruto Tidak Boleh Lebih Kecil Dari Jumlah Pajak Terutang"));
        Drive::click(Drive::find(row, QStringLiteral("cmdUpdate")));
        QCOMPARE(Drive::focused(), row->txtfld(7));
        Drive::typeIn(row->txtfld(7), QStringLiteral("1000"));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(row, QStringLiteral("cmdUpdate")));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        // Saved under sequence 1; the next new row is open.
        QCOMPARE(stored("PPH24"), 1);
        QCOMPARE(drafts("PPH24"), 1);
        QCOMPARE(row->txtfld(6)->text(), QString());
        // Simpan with the country alone: the completeness message.
        Drive::typeIn(row->txtfld(6), QStringLiteral("korea"));
        script.answer(MsgResult::Ok, QStringLiteral("Negara Sumber Penghasilan, Jumlah Bruto"));
        Drive::click(Drive::find(row, QStringLiteral("cmdUpdate")));
        script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?")); // the country typed
        row->close();
        Drive::settle();
        QCOMPARE(drafts("PPH24"), 0);
        // The list is back with the row; opened again and saved it keeps its sequence.
        auto *list = activeOf<frmD113209>();
        QVERIFY(list);
        QCOMPARE(list->section(2)->model()->rowCount(), 1);
        Drive::click(tabs = Drive::find<QTabWidget>(list, QStringLiteral("SSTab1")), QPoint());
        Drive::click(tabs->tabBar(), tabs->tabBar()->tabRect(1).center());
        tick(list, 2, 0);
        Drive::click(Drive::find(list, QStringLiteral("cmdUpdate")));
        Drive::settle();
        row = activeOf<frmPPhPs24>();
        QVERIFY(row);
        QCOMPARE(row->txtfld(12)->text(), QStringLiteral("499"));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(row, QStringLiteral("cmdUpdate")));
        Drive::settle();
        cDataGateway gw;
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT COUNT(*) || '|' || MAX(SEQ) FROM PPH24 WHERE NOBUKTI <> '-'")).toString(),
            QStringLiteral("1|1"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        if (auto *l = activeOf<frmD113209>())
            l->close();
        Drive::settle();
    }

    // An amount left shows its groups, as every amount box does; entered
    // again it is its digits to edit.
    void aPasal24RowsAmountsShowTheirGroups()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        profile();
        setUpReturn();
        auto w = openList();
        toTab(w, 1);
        Drive::click(Drive::find(w, QStringLiteral("cmdNewPPh24")));
        auto *row = activeOf<frmPPhPs24>();
        QVERIFY(row);
        typeEnter(QStringLiteral("jepang"));
        typeEnter(QStringLiteral("20000000"));
        typeEnter(QStringLiteral("3000000"));
        Drive::typeIn(row->txtfld(12), QStringLiteral("1500000"));
        Drive::tab();
        QCOMPARE(row->txtfld(7)->text(), QStringLiteral("20.000.000"));
        QCOMPARE(row->txtfld(8)->text(), QStringLiteral("3.000.000"));
        QCOMPARE(row->txtfld(12)->text(), QStringLiteral("1.500.000"));
        Drive::click(row->txtfld(7));
        QCOMPARE(row->txtfld(7)->text(), QStringLiteral("20000000"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
        row->close();
        Drive::settle();
        if (auto *l = activeOf<frmD113209>())
            l->close();
        Drive::settle();
    }
};

ZZ_TEST(Pph15ListsTest)
#include "lists_test.moc"
