/*
 * Drives the settings wizard through its widgets and click handlers, and checks the effect on the
 * window, on the global App() state, on the host's menus and on the stored returns. Each test
 * builds its own Wizard, which opens a test database, a fake host and then the window. The first
 * tab takes the tax family and the period, the second the revision, and Finish stores the return
 * and releases the menus. A MsgBoxScript has to be filled before the click that raises the
 * message, since the answer must be waiting when the box appears.
 */
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "library/core/MenuCatalog.h"
#include "library/documents/ReturnIndex.h"
#include "profile/ReturnCalls.h"
#include "profile/frmSettingSPT.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
const QString Npwp = QStringLiteral("012345678011000");

// Leaves May 2007 with revisions 0 to `latest`. Revision 0 is created, then each pass copies
// revision n - 1 into the next: storeP21(1) copies revision 0 once and ends at 1, while
// storeP21(0) skips the loop and leaves just revision 0.
void storeP21(int latest)
{
    ReturnCalls::NewReturn r;
    r.key =
        DocumentKey::fromTexts(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), QStringLiteral("05"),
                               QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("111"));
    r.revisionText = QStringLiteral("0");
    ReturnCalls::create(21, r);
    for (int n = 1; n <= latest; ++n)
        ReturnCalls::copy(21, QString(), Npwp, 5, 2007, qint16(n - 1));
}

// bHakMenu counts from 1 while the list of keys counts from 0, hence the + 1: the first key sets
// slot 1. The names passed must be ones that rightsKeys() lists.
void grantFamilies(std::initializer_list<const char *> menus)
{
    const QStringList keys = MenuCatalog::rightsKeys();
    for (const char *m : menus)
        App().bHakMenu[size_t(keys.indexOf(QString::fromLatin1(m)) + 1)] = true;
}

struct Wizard
{
    // The database and the host come first because the window is built while both exist. On the
    // way out the destructor body deletes the window before these members go.
    TestDb db;
    FakeHost host;
    // Turns null by itself when the window is deleted, so the tests can ask whether it is gone,
    // and the destructor's delete then does nothing.
    QPointer<frmSettingSPT> w;

    Wizard()
    {
        App().strNPWP = Npwp;
        App().strNamaWP = QStringLiteral("PT MAJU");
        grantFamilies({"mnuPPh21", "mnuPPh23", "mnuPPh4", "mnuPPh15"});
        // The menus start disabled so that a test can tell whether the wizard enabled one.
        // mnuPPh22 is disabled as well but was given no right above.
        for (const char *m : {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
            host.setMenuEnabled(QString::fromLatin1(m), false);
        w = new frmSettingSPT;
        w->showChild();
        QApplication::processEvents();
    }
    ~Wizard() { delete w.data(); }
    // Finds a widget by object name and type. A wrong name or type yields null, and the callers
    // use the result unchecked.
    template <class T = QWidget> T *get(const char *name) const { return w->findChild<T *>(QString::fromLatin1(name)); }
    void choose(const char *option, const QDate &period)
    {
        get<QRadioButton>(option)->setChecked(true);
        get<QDateEdit>("DTPicker4")->setDate(period);
    }
    int tab() const { return get<QTabWidget>("ssTabNewWizard")->currentIndex(); }
    QString revision() const { return get<QLineEdit>("Text1")->text(); }
};
} // namespace

class SettingSptWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void opensOnItsDefaults()
    {
        Wizard f;
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Setting Surat Pemberitahuan (SPT) RAr Ivad"));
        QCOMPARE(f.tab(), 0);
        QVERIFY(f.get<QRadioButton>("Option12")->isChecked());
        for (const char *o : {"Option3", "Option4", "Option5", "Option6", "Option7"})
            QVERIFY(!f.get<QRadioButton>(o)->isChecked());
        const QDate today = QDate::currentDate();
        const QDate picked = f.get<QDateEdit>("DTPicker4")->date();
        // The wizard proposes the month before today's. In January that wraps to December of the
        // year before: January 2008 gives 12 and 2007.
        QCOMPARE(picked.month(), today.month() == 1 ? 12 : today.month() - 1);
        QCOMPARE(picked.year(), today.month() == 1 ? today.year() - 1 : today.year());
        QCOMPARE(f.revision(), QStringLiteral("0"));
        QVERIFY(f.host.menusLocked());
        // The options follow the user's rights: no right to Pasal 22 here.
        QVERIFY(!f.get<QRadioButton>("Option6")->isEnabled());
        QVERIFY(f.get<QRadioButton>("Option5")->isEnabled());
        QVERIFY(f.get<QRadioButton>("Option4")->isEnabled());
    }

    void nextProposesTheLatestRevision()
    {
        Wizard f;
        storeP21(1);
        f.choose("Option5", QDate(2007, 5, 1));
        f.w->cmdLanjutkan_Click();
        QCOMPARE(f.tab(), 1);
        QCOMPARE(f.revision(), QStringLiteral("1"));
        f.w->cmdBack_Click();
        QCOMPARE(f.tab(), 0);
        QVERIFY(f.get<QRadioButton>("Option5")->isChecked());
        // June 2007 has no stored return, so the second Next has to propose 0, where May with its
        // revisions 0 and 1 proposed 1.
        f.get<QDateEdit>("DTPicker4")->setDate(QDate(2007, 6, 1));
        QCOMPARE(f.revision(), QStringLiteral("1")); // only Next refills the box
        f.w->cmdLanjutkan_Click();
        QCOMPARE(f.revision(), QStringLiteral("0"));
    }

    void nextAndFinishWantAFamily()
    {
        Wizard f;
        MsgBoxScript script;
        // One answer for each of the two clicks below; Next and Finish refuse with the same text.
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Jenis Pajak Penghasilan Terlebih Dahulu"))
            .answer(MsgResult::Ok, QStringLiteral("Pilih Jenis Pajak Penghasilan Terlebih Dahulu"));
        f.w->cmdLanjutkan_Click();
        QCOMPARE(f.tab(), 0);
        f.w->cmdFinish_Click();
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(f.w);
        // A negative latest revision means that no return is stored for the period, so the refused
        // Finish wrote nothing.
        QVERIFY(ReturnIndex::latest(Npwp, QStringLiteral("F113201"), 5, 2007) < 0);
    }

    void revisionBoxTakesTwoDigits()
    {
        Wizard f;
        f.w->cmdBack_Click();
        // The tab is switched directly because Next refuses to move on while no family is chosen.
        f.get<QTabWidget>("ssTabNewWizard")->setCurrentIndex(1);
        auto *box = f.get<QLineEdit>("Text1");
        box->setFocus();
        box->clear();
        // The letters, the space and the minus are dropped, 1 and 2 are kept, and 3 finds the box
        // already full: the result is 12.
        QTest::keyClicks(box, QStringLiteral("a1 -b23"));
        QCOMPARE(box->text(), QStringLiteral("12"));
        box->clear();
        // Enter in an empty box puts 0 in it and hands the focus to Finish.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), f.get("cmdFinish"));
        QVERIFY(f.w); // Enter does not press Finish
    }

    void finishCreatesAndCloses()
    {
        Wizard f;
        f.choose("Option5", QDate(2007, 5, 1));
        // Next is not used here, so nothing looks up a revision and the test sets it itself.
        f.get<QLineEdit>("Text1")->setText(QStringLiteral("0"));
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("SPT PPh Untuk Zuzo Pajak: 5/2007 Berhasil Dibuat"));
        QTest::mouseClick(f.get<QPushButton>("cmdFinish"), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(App().strModeSetting, QStringLiteral("New"));
        QCOMPARE(App().strKdForm, QStringLiteral("F113201"));
        QVERIFY(f.host.isMenuEnabled(QStringLiteral("mnuPPh21")));
        QVERIFY(f.host.menusUnlocked());
        // The window may already be deleted or merely closed by now; either counts as closed.
        QVERIFY(!f.w || f.w->isClosed());
        QVERIFY(ReturnIndex::exists(Npwp, QStringLiteral("F113201"), QStringLiteral("111"), 5, 2007, 0));
        // No wait cursor may stay behind once the return is stored.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void refusalKeepsTheChoices()
    {
        Wizard f;
        storeP21(0);
        f.choose("Option5", QDate(2007, 5, 1));
        // Starts from the second tab, so that finding tab 0 afterwards proves the refusal went
        // back. The revision box still holds its opening 0, which collides with the stored
        // revision 0.
        f.get<QTabWidget>("ssTabNewWizard")->setCurrentIndex(1);
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Sudah Ada"));
        f.w->cmdFinish_Click();
        QVERIFY(script.failures().isEmpty());
        QVERIFY(f.w && !f.w->isClosed());
        QCOMPARE(f.tab(), 0);
        QVERIFY(f.get<QRadioButton>("Option5")->isChecked());
        QCOMPARE(f.get<QDateEdit>("DTPicker4")->date().month(), 5);
    }

    void cancelClosesAndUnlocks()
    {
        Wizard f;
        const QString before = App().strMasaPajak21;
        f.w->cmdCancel_Click();
        QApplication::processEvents();
        QVERIFY(!f.w || f.w->isClosed());
        QVERIFY(f.host.menusUnlocked());
        // Cancel must leave the period in the global state as it was, and the menu as disabled as
        // the constructor left it.
        QCOMPARE(App().strMasaPajak21, before);
        QVERIFY(!f.host.isMenuEnabled(QStringLiteral("mnuPPh21")));
    }
};

ZZ_TEST(SettingSptWindowTest)
#include "settingspt_test.moc"
