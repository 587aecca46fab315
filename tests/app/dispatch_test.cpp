/*
 * Sends menu item names through the main menu's dispatch and checks which window opens and what
 * application state it finds on loading. Probe windows are registered over a set of real window
 * names; a probe's load adds a snapshot to g_seen, its unload adds its name to g_unloaded, and the
 * tests compare those lists with App() and the MDI area. The real windows must be registered
 * before the probes, and init resets the state and both lists before each test function or data
 * row. Other cases cover Help under a working window, a window factory that throws, locked menus
 * and a refused exit.
 */
#include "tests/support/Drive.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "app/frmMenu.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/HelpViewer.h"
#include "common/MsgBox.h"
#include "common/WindowRegistry.h"
#include "library/core/LibraryError.h"
#include "library/core/MenuCatalog.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
// What a window found in the application state when it loaded.
struct Seen
{
    // onLoad fills these by position, so the order of the members has to match the initialiser
    // there.
    QString window, kdForm, noBukti, npwpLT;
    qint16 jenisBukti = 0, jenisBukti2 = 0, baru = 0, ubah = 0, dariDaftar = 0;
};

// One entry per probe load, so a size of 1 after a dispatch means that a single probe was opened.
QList<Seen> g_seen;
// Names stand in the order the windows unloaded; the exit test relies on that order.
QStringList g_unloaded;

// Stands in for the real windows: records the hand-over state, closes itself
// when shown modally, and refuses to close while told to.
class ProbeWindow : public ChildWindow
{
public:
    // The name becomes the object name that probe() searches for and that both lists record.
    explicit ProbeWindow(const QString &name) : ChildWindow(name, name, 0) {}
    // Read at each query to unload, so a test can switch it on and off again while the window is
    // open.
    bool refuse = false;
    bool shownModally = false;

protected:
    // Copies the values at load time, so what the state becomes later in the dispatch or the test
    // does not alter the record.
    void onLoad() override
    {
        const AppState &s = App();
        g_seen << Seen{objectName(),     s.strKdForm, s.strNoBukti, s.strNPWPLT,    s.intJenisBukti,
                       s.intJenisBukti2, s.intBaru,   s.intUbah,    s.intDariDaftar};
    }
    void onActivate() override
    {
        // A modal window would otherwise hold up the dispatch for good. The close is queued with a
        // zero timer, so it runs from the event loop and not inside the activation; with this as
        // its context it is dropped if the window goes first.
        if (isModalWindow()) {
            shownModally = true;
            QTimer::singleShot(0, this, [this] { closeWindow(); });
        }
    }
    bool onQueryUnload() override { return !refuse; }
    void onUnload() override { g_unloaded << objectName(); }
};

// This list is not emptied between tests. A QPointer turns null when its window is destroyed, so
// probes of earlier tests stay behind as null entries that probe() skips.
QList<QPointer<ProbeWindow>> g_probes;

// A window expected by handOver must be named here, since a real window would add nothing to
// g_seen.
const QStringList kProbed = {"frmF113310",       "frmF113316",    "frmF113308_A", "frmF113308",
                             "frmSSP",           "frmDaftarPBK",  "frmTabelWP",   "frmMaintainBursa",
                             "frmDPPh22DbyrSdr", "frmSettingSPT", "FrmProfile",   "frmAbout",
                             "FrmSettingTarif",  "frmCetakPPh",   "frmImportWP",  "frmHapusSPT"};

// Gives the oldest probe of that name that still exists, or null. Null therefore also means that
// the window has been destroyed, which the shortcut test waits for.
ProbeWindow *probe(const QString &name)
{
    for (const QPointer<ProbeWindow> &p : std::as_const(g_probes))
        if (p && p->objectName() == name)
            return p;
    return nullptr;
}

// Leaves the state as if a stored document were in hand, with values opposite to those of a new
// entry: a number where "-" is expected, intBaru 0 for 1, intUbah 1 for 0. A reset that dispatch
// left out would show up at once.
void fillState()
{
    AppState &s = App();
    s.strKdForm = QStringLiteral("PREV");
    s.strNoBukti = QStringLiteral("000123");
    // No row of handOver_data expects an item to set 9, so a 9 found by the window means that the
    // field was left alone.
    s.intJenisBukti = 9;
    s.intJenisBukti2 = 9;
    s.intBaru = 0;
    s.intUbah = 1;
    s.intDariDaftar = 1;
    s.strNPWPLT = QStringLiteral("012345678901000");
}

// Meant to be run from a timer, while a modal window's own event loop holds up the test; without
// such a window it does nothing.
void closeActiveModal()
{
    if (QWidget *m = QApplication::activeModalWidget())
        m->close();
}
} // namespace

class DispatchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerAllWindows(); // the real windows first, so the probes below stay in place
        // The factory captures the name by value because it runs long after this loop has ended.
        // Each call makes a new probe and notes it in g_probes.
        for (const QString &name : kProbed)
            WindowRegistry::add(name, [name] {
                auto *w = new ProbeWindow(name);
                g_probes << w;
                return w;
            });
        // The return type is spelled out because the body only throws, and a lambda without a
        // return statement would be taken to return void.
        WindowRegistry::add(QStringLiteral("frmRekafSSP"), []() -> ChildWindow * {
            throw LibraryError(QStringLiteral("Tabel SSP tidak dapat dibaca"));
        });
    }

    void init()
    {
        // The reset comes first so that the log-in and the rights set after it stand.
        App().reset();
        App().bLoggedIn = true; // a user holding every right: the menu's own states decide here
        App().bHakMenu.fill(true);
        g_seen.clear();
        g_unloaded.clear();
    }

    // A row gives only what differs between items: the window, the form code and the two
    // sub-kinds. What holds for all the rows is checked in handOver itself.
    void handOver_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("kdForm");
        QTest::addColumn<int>("jenisBukti");
        QTest::addColumn<int>("jenisBukti2");
        // 9 is what the previous item left in a sub-kind
        QTest::newRow("resident deposit") << "sMnuPs4_6WPDN"
                                          << "frmF113310"
                                          << "F113310" << 1 << 9;
        // Same window and form code as the row before; only the first sub-kind, 2 for 1, tells the
        // two items apart.
        QTest::newRow("non-resident deposit") << "sMnuPs4_6WPLN"
                                              << "frmF113310"
                                              << "F113310" << 2 << 9;
        // Here the item sets the second sub-kind to 3 and leaves the first at 9, the reverse of
        // the two deposit rows.
        QTest::newRow("construction, withheld by others") << "mnuBPJasaKonstruksi2"
                                                          << "frmF113316"
                                                          << "F113316" << 9 << 3;
        QTest::newRow("Pasal 26 under 21") << "mnuBP26On21"
                                           << "frmF113308_A"
                                           << "F113308_A" << 9 << 9;
        QTest::newRow("Pasal 26 under 23") << "mnuBP26On23"
                                           << "frmF113308"
                                           << "F113308" << 9 << 9;
        // The five SSP items open one and the same window, so the form code, F113201 to F113205,
        // is all it has to tell them apart.
        QTest::newRow("SSP 21") << "sMnuSSP21"
                                << "frmSSP"
                                << "F113201" << 9 << 9;
        QTest::newRow("SSP 22") << "sMnuSSP22"
                                << "frmSSP"
                                << "F113202" << 9 << 9;
        QTest::newRow("SSP 23") << "sMnuSSP23"
                                << "frmSSP"
                                << "F113203" << 9 << 9;
        QTest::newRow("SSP 4") << "sMnuSSP4"
                               << "frmSSP"
                               << "F113204" << 9 << 9;
        QTest::newRow("SSP 15") << "sMnuSSP15"
                                << "frmSSP"
                                << "F113205" << 9 << 9;
        // Shares the form code F113205 with SSP 15 but opens another window, so neither column can
        // stand for the other.
        QTest::newRow("PBK 15") << "sMnuPBK15"
                                << "frmDaftarPBK"
                                << "F113205" << 9 << 9;
        QTest::newRow("self-paid import") << "mnuDaftarSSPImporDbyrSdr"
                                          << "frmDPPh22DbyrSdr"
                                          << "DImporDbyrSdr" << 9 << 9;
        // PREV comes from fillState: this item and the next must not write a form code of their
        // own.
        QTest::newRow("utility keeps the code") << "mnuTabelWP"
                                                << "frmTabelWP"
                                                << "PREV" << 9 << 9;
        QTest::newRow("setting keeps the code") << "MnuSettingSPT"
                                                << "frmSettingSPT"
                                                << "PREV" << 9 << 9;
    }

    // Compares the snapshot taken while the window loaded, not App() afterwards, because the state
    // has to be ready before the window reads it.
    void handOver()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, kdForm);
        QFETCH(int, jenisBukti);
        QFETCH(int, jenisBukti2);
        frmMenu w;
        fillState();
        w.dispatch(item);
        // Checked first because first() must not be called on an empty list; a failed QCOMPARE
        // leaves the function here.
        QCOMPARE(g_seen.size(), 1);
        const Seen &s = g_seen.first();
        QCOMPARE(s.window, window);
        QCOMPARE(s.kdForm, kdForm);
        QCOMPARE(int(s.jenisBukti), jenisBukti);
        QCOMPARE(int(s.jenisBukti2), jenisBukti2);
        // The hand-over of a new entry, the same for all rows: 000123 has become "-", intBaru 0
        // has become 1, intUbah and intDariDaftar 1 have become 0, and the NPWP is emptied.
        QCOMPARE(s.noBukti, QStringLiteral("-"));
        QCOMPARE(s.baru, qint16(1));
        QCOMPARE(s.ubah, qint16(0));
        QCOMPARE(s.dariDaftar, qint16(0));
        QVERIFY(s.npwpLT.isEmpty());
        // A working window opens inside the main window.
        ProbeWindow *p = probe(window);
        QVERIFY(p && p->subWindow());
        QVERIFY(w.mdiArea()->subWindowList().contains(p->subWindow()));
        QVERIFY(!p->shownModally);
    }

    void modalItemsReturnWhenClosed()
    {
        frmMenu w;
        fillState();
        w.dispatch(QStringLiteral("mnuProfile"));
        QCOMPARE(g_unloaded, QStringList{QStringLiteral("FrmProfile")}); // closed before dispatch returned
        QCOMPARE(g_seen.first().noBukti, QStringLiteral("-"));
        QCOMPARE(g_seen.first().baru, qint16(1));
        // A modal window is not placed in the MDI area, neither during the dispatch nor after it.
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());

        // The about box leaves the entry mode and the document in hand alone.
        fillState();
        // Emptied so that first() below is the about box's snapshot. g_unloaded still holds
        // FrmProfile, hence last() there.
        g_seen.clear();
        w.dispatch(QStringLiteral("mnuHelpAbout"));
        QCOMPARE(g_unloaded.last(), QStringLiteral("frmAbout"));
        QCOMPARE(g_seen.first().noBukti, QStringLiteral("000123"));
        QCOMPARE(App().strNoBukti, QStringLiteral("000123"));
        QCOMPARE(App().intBaru, qint16(0));
        QCOMPARE(App().strNPWPLT, QStringLiteral("012345678901000"));
    }

    // The Help menu stays open under a working window: Contents and Search,
    // like About, leave the entry mode and the document in hand as they are.
    void helpItemsLeaveTheDocumentInHand()
    {
        frmMenu w;
        MsgBoxScript script; // the help viewer may report a missing topic
        for (const char *item : {"mnuHelpContents", "mnuHelpSearchForHelpOn"}) {
            fillState();
            w.dispatch(QString::fromLatin1(item));
            QVERIFY2(HelpViewer::window() && HelpViewer::window()->isVisible(), item);
            QCOMPARE(App().strNoBukti, QStringLiteral("000123"));
            QCOMPARE(App().intBaru, qint16(0));
            QCOMPARE(App().intUbah, qint16(1));
            QCOMPARE(App().intDariDaftar, qint16(1));
            QCOMPARE(App().strNPWPLT, QStringLiteral("012345678901000"));
            QCOMPARE(App().strKdForm, QStringLiteral("PREV"));
            QCOMPARE(App().intJenisBukti, qint16(9));
            // Hidden again so that the visibility check in the next round proves that the next
            // item opened the viewer.
            HelpViewer::window()->hide();
        }
    }

    // Under a working window the menu lock leaves some items open: none of
    // them changes what that window reads from the application state.
    void itemsOpenUnderAWorkingWindowLeaveItsStateAlone()
    {
        frmMenu w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.dispatch(QStringLiteral("mnuTabelWP")); // a working window: the menus locked
        QVERIFY(probe(QStringLiteral("frmTabelWP")));
        MsgBoxScript script;
        QStringList open;
        // Walks the whole catalog instead of a fixed list, so an item added later and left open
        // under the lock is tried as well. mnuExit is passed over because it would close the main
        // window.
        for (const MenuItemDef &item : MenuCatalog::items()) {
            if (item.isSeparator() || item.name == QLatin1String("mnuExit") || !w.isEffectivelyEnabled(item.name))
                continue;
            QAction *a = w.menuAction(item.name);
            if (a->menu())
                continue; // a sub-menu: its items are looked at themselves
            open << item.name;
            // Filled anew for each item, so a change is blamed on the item that made it. The
            // caller form and the period are set separately because fillState does not touch them.
            fillState();
            App().strCallerForm = QStringLiteral("F113301");
            const QString period = App().strMasaPajak21 = QStringLiteral("05");
            // Goes through the action, as a click would, and not straight to dispatch. The about
            // box is a probe that closes itself, so the call returns.
            a->trigger();
            Drive::settle();
            QCOMPARE(App().strNoBukti, QStringLiteral("000123"));
            QCOMPARE(App().intBaru, qint16(0));
            QCOMPARE(App().intUbah, qint16(1));
            QCOMPARE(App().intDariDaftar, qint16(1));
            QCOMPARE(App().strKdForm, QStringLiteral("PREV"));
            QCOMPARE(App().intJenisBukti, qint16(9));
            QCOMPARE(App().intJenisBukti2, qint16(9));
            QCOMPARE(App().strNPWPLT, QStringLiteral("012345678901000"));
            QCOMPARE(App().strCallerForm, QStringLiteral("F113301"));
            QCOMPARE(App().strMasaPajak21, period);
            // The menus stay locked for the window still open.
            QVERIFY2(!w.isEffectivelyEnabled(QStringLiteral("mnuTabelWP")), qPrintable(item.name));
            if (HelpViewer::window())
                HelpViewer::window()->hide();
        }
        // The Help menu, and nothing else of the menu bar.
        QCOMPARE(open, (QStringList{QStringLiteral("mnuHelpContents"), QStringLiteral("mnuHelpSearchForHelpOn"),
                                    QStringLiteral("mnuHelpAbout")}));
        probe(QStringLiteral("frmTabelWP"))->closeWindow();
    }

    void failureIsShownAndStateStays()
    {
        frmMenu w;
        fillState();
        MsgBoxScript script;
        // The answer is queued before the dispatch because the box comes up inside it.
        script.answer(MsgResult::Ok, QStringLiteral("Tabel SSP tidak dapat dibaca"));
        w.dispatch(QStringLiteral("mnuRekSSP"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('\n')));
        QCOMPARE(script.shown().size(), 1);
        // The hand-over is written before the window is made, and a failure does not take it back:
        // the number stays "-" and intBaru 1, not 000123 and 0.
        QCOMPARE(App().strNoBukti, QStringLiteral("-"));
        QCOMPARE(App().intBaru, qint16(1));
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        // The menu goes on working.
        w.dispatch(QStringLiteral("mnuTabelWP"));
        // The factory that threw recorded nothing, so the single entry comes from this second
        // dispatch.
        QCOMPARE(g_seen.size(), 1);
    }

    void shortcutsOfLockedMenusDoNothing()
    {
        frmMenu w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Locks the menus directly, with no working window open, so the MDI area can be expected
        // to stay empty below.
        EnableMainMenu(false);

        const QList<QKeyCombination> locked = {Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_F, Qt::CTRL | Qt::Key_C,
                                               Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::Key_E, Qt::CTRL | Qt::Key_H,
                                               Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_U};
        fillState();
        for (const QKeyCombination k : locked)
            QTest::keyClick(&w, k.key(), k.keyboardModifiers());
        // Some platforms hand a shortcut to its action whatever the menus above
        // it say; the action itself must then refuse.
        for (const char *item : {"MnuSettingSPT", "mnuSettingTarif", "mnuCetak", "mnuTabelWP", "sMnuImporTblWP",
                                 "mnuHapusSPT", "mnuProfile", "sMnuPs4_6WPLN"})
            w.menuAction(QString::fromLatin1(item))->trigger();
        // One check covers both ways in, the key presses and the triggered actions; a single probe
        // opened by either would leave an entry.
        QVERIFY(g_seen.isEmpty());
        QVERIFY(w.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(App().strNoBukti, QStringLiteral("000123"));
        QCOMPARE(App().intBaru, qint16(0));

        // Program and Help keep working.
        for (const Qt::Key helpKey : {Qt::Key_F2, Qt::Key_F3}) {
            // The viewer is hidden before each key, or the one opened by F2 would satisfy the
            // check for F3. The main window must then be active again for its shortcuts to fire.
            if (HelpViewer::window())
                HelpViewer::window()->hide();
            w.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &w);
            QTest::keyClick(&w, helpKey);
            QVERIFY(HelpViewer::window() && HelpViewer::window()->isVisible());
        }
        HelpViewer::window()->hide();
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        QTest::keyClick(&w, Qt::Key_F4);
        QCOMPARE(g_unloaded, QStringList{QStringLiteral("frmAbout")});
        // The probe may be destroyed only once events are handled, so the check is repeated until
        // its pointer has turned null.
        QTRY_VERIFY(!probe(QStringLiteral("frmAbout"))); // gone, and the main window active again
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        // Counts the action's signal alone, so the check does not depend on which window the
        // log-in brings up.
        QSignalSpy login(w.menuAction(QStringLiteral("mnuLogin")), &QAction::triggered);
        // Queued before the key press, since a modal log-in would keep the press from returning.
        QTimer::singleShot(0, &closeActiveModal); // whatever the log-in shows
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(login.size(), 1);
        // Clears away what the log-in may have left open, as it could keep the main window from
        // becoming active.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != &w && t->isVisible())
                t->close();

        // A keyed sub-menu the user holds no right to keeps its items shut too.
        EnableMainMenu(true);
        w.setMenuEnabled(QStringLiteral("mnuTabelReferensi"), false);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Drops the about box's entry, so that the empty list below speaks for Ctrl+W and
        // mnuTabelWP alone.
        g_seen.clear();
        QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
        w.menuAction(QStringLiteral("mnuTabelWP"))->trigger();
        QVERIFY(g_seen.isEmpty());
        // The counter-check: an item outside the disabled sub-menu does open, so the silence
        // before it was not a general lock.
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(g_seen.size(), 1);
        QCOMPARE(g_seen.first().window, QStringLiteral("FrmSettingTarif"));
        probe(QStringLiteral("FrmSettingTarif"))->closeWindow();

        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.isVisible());
    }

    // Two windows are open, frmMaintainBursa in front of frmTabelWP. The front one is closed
    // first; the one behind refuses, and that stops the exit with the main window still up.
    void exitStopsAtAWindowThatRefuses()
    {
        frmMenu w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.dispatch(QStringLiteral("mnuTabelWP"));
        w.dispatch(QStringLiteral("smnuBursa")); // in front
        QPointer<ProbeWindow> back = probe(QStringLiteral("frmTabelWP"));
        QVERIFY(back);
        back->refuse = true;

        w.dispatch(QStringLiteral("mnuExit"));
        QVERIFY(w.isVisible());
        QCOMPARE(g_unloaded, QStringList{QStringLiteral("frmMaintainBursa")});
        QVERIFY(back && back->isVisible());

        back->refuse = false;
        w.close(); // the title bar's close does the same
        QVERIFY(!w.isVisible());
        // Only frmTabelWP is added by the second attempt; the window closed by the first is not
        // unloaded twice.
        QCOMPARE(g_unloaded, QStringList({"frmMaintainBursa", "frmTabelWP"}));
    }
};

ZZ_TEST(DispatchTest)
#include "dispatch_test.moc"
