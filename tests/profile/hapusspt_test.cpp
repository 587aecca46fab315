/*
 * Tests the window that deletes stored tax returns, revision by revision. The Window helper sets
 * the application state, stores a return with revisions 0 to 2 and opens the form on it; tests
 * then choose a family and period, tick rows and call the click handlers directly. Only the latest
 * revision may be deleted, so the list runs from newest to oldest and a full selection is worked
 * off from the top. Message boxes are answered from a script filled beforehand, and the outcome is
 * read from the list, the tables, the menus and the shared state.
 */
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/cDataGateway.h"
#include "profile/ReturnCalls.h"
#include "profile/frmHapusSPT.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace {
const QString Npwp = QStringLiteral("012345678011000");

// Creates revision 0 and then copies each revision into the next. With latest 2 the loop copies 0
// to 1 and 1 to 2, giving three revisions; with latest 0 it does not run and only the original
// exists.
void store(int pasal, const QString &kdForm, const QString &family, int latest)
{
    ReturnCalls::NewReturn r;
    r.key = DocumentKey::fromTexts(Npwp, kdForm, QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("2007"),
                                   QStringLiteral("0"), QStringLiteral("-"), family);
    r.revisionText = QStringLiteral("0");
    ReturnCalls::create(pasal, r);
    for (int n = 1; n <= latest; ++n)
        ReturnCalls::copy(pasal, QString(), Npwp, 5, 2007, qint16(n - 1));
}

// Adds up the matching rows of every table in the catalog, so a result of zero means that no part
// of the revision is left anywhere.
int rowsOf(const QString &family, int rev)
{
    int n = 0;
    for (const DocumentTable &t : DocumentCatalog::tables())
        n += DocumentCatalog::countRows(t, Npwp, family, 5, 2007, rev);
    return n;
}

struct Window
{
    // The members are destroyed in reverse order after the destructor body has deleted the form,
    // so the database and host outlive it.
    TestDb db;
    FakeHost host;
    // A QPointer becomes null when the form is destroyed by closing, which makes the delete in the
    // destructor harmless in that case.
    QPointer<frmHapusSPT> w;

    explicit Window(const QString &jenisWP = QStringLiteral("Pemungut"))
    {
        // The state has to be set and the return stored before the form is created. It names
        // 05/2007 revision 2 as the current return of article 21, the same one that is stored, so
        // deleting it must affect the menu and this state.
        App().strNPWP = Npwp;
        App().strJnsWP = jenisWP;
        App().strMasaPajak21 = QStringLiteral("05");
        App().strTahunPajak21 = QStringLiteral("2007");
        App().strKdPemb21 = QStringLiteral("2");
        App().bEdit21 = true;
        store(21, QStringLiteral("F113201"), QStringLiteral("111"), 2);
        w = new frmHapusSPT;
        w->showChild();
        QApplication::processEvents();
    }
    ~Window() { delete w.data(); }
    template <class T = QWidget> T *get(const char *name) const { return w->findChild<T *>(QString::fromLatin1(name)); }
    QTreeWidget *list() const { return get<QTreeWidget>("lvData"); }
    void pick(int family, int month, int year)
    {
        get<QComboBox>("cmbSPT")->setCurrentIndex(family);
        // The month is passed as 1 to 12 while the combo box counts from 0, so May is index 4.
        get<QComboBox>("cmbBln")->setCurrentIndex(month - 1);
        get<QDateEdit>("dtpThPajak")->setDate(QDate(year, 1, 1));
    }
    QStringList revisions() const
    {
        QStringList r;
        // Column 3 holds the revision number, and reading from the top shows the order of the list
        // as well as its content.
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            r << list()->topLevelItem(i)->text(3);
        return r;
    }
    void tickAll()
    {
        // setChecked() does not emit the clicked signal, so the handler that ticks the rows is
        // called directly afterwards.
        get<QCheckBox>("chkAll")->setChecked(true);
        w->chkAll_Click();
    }
};

// The bracket is left open on purpose: callers add the revision and the closing bracket.
const QString Suffix21 = QStringLiteral("(SPT PPh Pasal 21/26 Untuk Zuzo Pajak: 05/2007");
} // namespace

class HapusSptWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void listsTheRevisionsLatestFirst()
    {
        Window f;
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Hapus SPT RAr Ivad"));
        QCOMPARE(f.get<QComboBox>("cmbSPT")->currentIndex(), 0);
        // The form opens on the current month, so tests have to pick 05/2007 before the stored
        // return appears.
        QCOMPARE(f.get<QComboBox>("cmbBln")->currentText(), QDate::currentDate().toString(QStringLiteral("MM")));
        QVERIFY(f.host.menusLocked());
        f.pick(0, 5, 2007);
        QCOMPARE(f.revisions(), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")}));
        const QTreeWidgetItem *top = f.list()->topLevelItem(0);
        QCOMPARE(top->text(0), QStringLiteral("SPT RAr Ivad Pasal 21/26"));
        QCOMPARE(top->text(1), QStringLiteral("5"));
        QCOMPARE(top->text(2), QStringLiteral("2007"));
        QCOMPARE(top->text(4), QStringLiteral("F113201"));
        // A click ticks that row alone.
        f.tickAll();
        f.w->lvData_Click(1);
        QCOMPARE(f.list()->topLevelItem(1)->checkState(0), Qt::Checked);
        QCOMPARE(f.list()->topLevelItem(0)->checkState(0), Qt::Unchecked);
        QVERIFY(!f.get<QCheckBox>("chkAll")->isChecked());
        // Nothing is stored for this family, so the list must be emptied rather than keep the rows
        // of the previous choice.
        f.pick(3, 5, 2007);
        QVERIFY(f.revisions().isEmpty());
    }

    void onlyTheLatestIsDeleted()
    {
        Window f;
        f.pick(0, 5, 2007);
        // The newest revision is on top, so row 1 of 2, 1, 0 is revision 1.
        f.w->lvData_Click(1);
        MsgBoxScript script;
        // One reply is enough because the refusal comes without a question; a question would make
        // a second box.
        script.answer(MsgResult::Ok);
        f.w->cmdHapusSPT_Click();
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.texts(),
                 QStringList{QStringLiteral("Data SPT Pembetulan Ke: 1 Tersebut Bukan Data Pembetulan Terakhir, \r\n"
                                            "Pilih Data SPT Yang Akan Dihapus Dengan Kode Pembetulan Terakhir\r\n") +
                             Suffix21 + QStringLiteral(" Dan Pembetulan Ke: 1)")});
        QCOMPARE(script.shown().first().title, QStringLiteral("INFORMASI"));
        QCOMPARE(f.revisions().size(), 3);
        QVERIFY(rowsOf(QStringLiteral("111"), 1) > 0);
    }

    void selectAllDeletesFromTheTop_data()
    {
        QTest::addColumn<bool>("noToRevisionOne");
        QTest::newRow("yes to every question") << false;
        QTest::newRow("no to revision 1") << true;
    }
    void selectAllDeletesFromTheTop()
    {
        QFETCH(bool, noToRevisionOne);
        Window f;
        f.pick(0, 5, 2007);
        f.tickAll();
        MsgBoxScript script;
        // The expected text may be just a part of the message, so the later steps quote only the
        // piece that holds the revision number.
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data SPT Pembetulan Ke: 2 Tersebut Akan Dihapus?"))
            .answer(MsgResult::Ok,
                    QStringLiteral("Data Berhasil Dihapus\r\n") + Suffix21 + QStringLiteral(" Dan Pembetulan Ke: 2)"));
        // Answering No keeps revision 1, which makes it the latest one left. Revision 0 is then no
        // longer the last and is refused, so the run ends with a message instead of another
        // question.
        if (noToRevisionOne) {
            script.answer(MsgResult::No, QStringLiteral("Pembetulan Ke: 1 Tersebut Akan Dihapus?"))
                .answer(MsgResult::Ok,
                        QStringLiteral("Data SPT Pembetulan Ke: 0 Tersebut Bukan Data Pembetulan Terakhir"));
        } else {
            // Each agreed deletion makes the next row the latest, so revisions 1 and 0 each get a
            // question and a confirmation in turn.
            script.answer(MsgResult::Yes, QStringLiteral("Pembetulan Ke: 1 Tersebut Akan Dihapus?"))
                .answer(MsgResult::Ok, QStringLiteral("Dan Pembetulan Ke: 1)"))
                .answer(MsgResult::Yes, QStringLiteral("Pembetulan Ke: 0 Tersebut Akan Dihapus?"))
                .answer(MsgResult::Ok, QStringLiteral("Dan Pembetulan Ke: 0)"));
        }
        f.w->cmdHapusSPT_Click();
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('\n'))));
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().at(0).title, QStringLiteral("KONFIRMASI"));
        QCOMPARE(rowsOf(QStringLiteral("111"), 2), 0);
        if (noToRevisionOne) {
            QCOMPARE(f.revisions(), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
            QVERIFY(rowsOf(QStringLiteral("111"), 1) > 0);
        } else {
            QVERIFY(f.revisions().isEmpty());
            QCOMPARE(rowsOf(QStringLiteral("111"), 1) + rowsOf(QStringLiteral("111"), 0), 0);
        }
        // The family's current period was deleted from: its menu is off and its
        // period no longer names the deleted revision 2.
        QVERIFY(!f.host.isMenuEnabled(QStringLiteral("mnuPPh21")));
        QVERIFY(App().strKdPemb21.isEmpty());
        QVERIFY(!App().bEdit21);
    }

    void refusalsOfAnEmptyOrUntickedList()
    {
        Window f;
        // No return exists for June, so the empty list is reported before the lack of a tick can
        // be.
        f.pick(0, 6, 2007);
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        f.w->cmdHapusSPT_Click();
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Tidak Ada Data SPT Yang Dapat Dihapus\r\n"
                                                            "(SPT PPh Pasal 21/26 Untuk Zuzo Pajak: 06/2007 )")});
        f.pick(0, 5, 2007);
        // The script collects the texts shown so far and is cleared so that the second refusal can
        // be compared alone.
        script.clear();
        script.answer(MsgResult::Ok);
        f.w->cmdHapusSPT_Click();
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Pilih Data SPT Yang Akan Dihapus !")});
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(f.revisions().size(), 3);
    }

    void anotherPeriodLeavesTheMenu()
    {
        Window f;
        // The current period becomes 06/2007 while the return deleted is 05/2007. The menu is
        // switched on by hand so that a wrong switch-off would show.
        App().strMasaPajak21 = QStringLiteral("06");
        f.host.setMenuEnabled(QStringLiteral("mnuPPh21"), true);
        f.pick(0, 5, 2007);
        f.w->lvData_Click(0);
        MsgBoxScript script;
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus"));
        f.w->cmdHapusSPT_Click();
        QVERIFY(script.failures().isEmpty());
        QVERIFY(f.host.isMenuEnabled(QStringLiteral("mnuPPh21")));
        // Revision 2 of May is gone, but the state describes June and must keep its own revision
        // number.
        QCOMPARE(App().strKdPemb21, QStringLiteral("2"));
        QCOMPARE(f.revisions(), (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    }

    void pasal22OfANonCollectorReadsSsp()
    {
        Window f(QStringLiteral("Bukan Pemungut"));
        QCOMPARE(f.get<QComboBox>("cmbSPT")->itemText(1), QStringLiteral("Data SSP PPh Pasal 22"));
        // Stored after the form has opened; choosing the family and period below is what brings it
        // into the list. The original alone is enough here, so no copies are made.
        store(22, QStringLiteral("F113202"), QStringLiteral("112"), 0);
        f.pick(1, 5, 2007);
        QCOMPARE(f.list()->topLevelItem(0)->text(0), QStringLiteral("Data SSP RAr Ivad Pasal 22"));
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data SSP PPh Pasal 22 Yang Akan Dihapus !"));
        f.w->cmdHapusSPT_Click();
        QVERIFY(script.failures().isEmpty());
    }

    void closeUnlocksTheMenus()
    {
        Window f;
        // Both values are set to the opposite of what closing must leave, so the checks prove that
        // closing writes them.
        App().intBaru = 0;
        App().intUbah = 1;
        f.w->cmdKeluar_Click();
        QApplication::processEvents();
        QVERIFY(f.host.menusUnlocked());
        QCOMPARE(App().intBaru, qint16(1));
        QCOMPARE(App().intUbah, qint16(0));
    }
};

ZZ_TEST(HapusSptWindowTest)
#include "hapusspt_test.moc"
