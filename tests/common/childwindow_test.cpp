/*
 * Checks the life of a child window against a fake main window: showing, locking of the menus,
 * activation, focus, placement, refusal and closing. StepWindow overrides the window's hooks with
 * counters, so a test drives the window from outside and then reads how often a step ran. A test
 * that needs a main window builds a FakeHost before it shows anything, because showChild() is not
 * handed one. Closed windows are deleted later rather than at once, so counters are read after the
 * close but before flushDeletes(), and a QPointer then tells that the object is gone.
 */
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/MsgBox.h"
#include "common/PlaceholderWindow.h"
#include "common/WindowFit.h"
#include "common/WindowRegistry.h"
#include "library/core/LibraryError.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A window that counts its steps and notes the menu state it saw.
class StepWindow : public ChildWindow
{
public:
    explicit StepWindow(const QString &name = QStringLiteral("frmStep")) : ChildWindow(name, name, 1234)
    {
        // The fixed size gives the placement tests exact numbers to compare with, and puts the
        // middle that clickInto() hits at (150, 100).
        resize(300, 200);
    }
    int loads = 0, activations = 0, firstActivations = 0, queries = 0, unloads = 0;
    // While this is true onQueryUnload() answers false, which vetoes a close. The question is
    // still counted in queries.
    bool refuse = false;
    // Overwritten in onUnload() with the state of mnuSetting at that moment. False afterwards
    // means that the unload ran while the menus were still locked.
    bool settingEnabledOnUnload = true;
    QString tagOnActivate;
    // Runs inside onActivate() after the count and the tag are taken, so an activation that throws
    // from here is counted all the same.
    std::function<void()> whenActivated;

protected:
    void onLoad() override { ++loads; }
    void onActivate() override
    {
        ++activations;
        tagOnActivate = tag();
        if (whenActivated)
            whenActivated();
    }
    void onFirstActivate() override { ++firstActivations; }
    bool onQueryUnload() override
    {
        ++queries;
        return !refuse;
    }
    void onUnload() override
    {
        ++unloads;
        // There is no host when the window stands alone; the flag then keeps its starting value.
        if (MainWindowHost *h = mainWindowHost())
            settingEnabledOnUnload = h->isMenuEnabled(QStringLiteral("mnuSetting"));
    }
};

// Two boxes, the first with focus steps that note how it was entered and left.
class FocusWindow : public ChildWindow
{
public:
    explicit FocusWindow(QStringList *notes) : ChildWindow(QStringLiteral("frmFocus"), QStringLiteral("frmFocus"), 1234)
    {
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"txtA", "txtB"}) {
            auto *box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(name));
            layout->addWidget(box);
        }
        // The boxes must have their object names by now, since findChild() looks txtA up by name.
        // Both steps write through the caller's list, which therefore has to outlive the window.
        setFocusSteps(
            findChild<QLineEdit *>(QStringLiteral("txtA")),
            [notes](Qt::FocusReason why) {
                *notes << (why == Qt::ActiveWindowFocusReason ? QStringLiteral("back") : QStringLiteral("entered"));
            },
            [notes] { *notes << QStringLiteral("left"); });
    }
};

// Forty boxes above a row of two buttons: taller than any client area.
class TallWindow : public ChildWindow
{
public:
    TallWindow() : ChildWindow(QStringLiteral("frmTall"), QStringLiteral("frmTall"), 0)
    {
        auto *layout = new QVBoxLayout(this);
        for (int i = 0; i < 40; ++i) {
            // Boxes are made before the buttons because Qt's default tab order follows creation:
            // txtFld(39) leads to cmdSimpan, then cmdTutup, then round to txtFld(0).
            auto *box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("txtFld(%1)").arg(i));
            layout->addWidget(box);
        }
        auto *buttons = new QHBoxLayout;
        for (const char *name : {"cmdSimpan", "cmdTutup"}) {
            auto *b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            buttons->addWidget(b);
        }
        layout->addLayout(buttons);
    }
};

// Whether the whole of the widget lies inside its scroll area's view.
bool inSight(QWidget *w)
{
    // Climbs to the nearest QScrollArea and decides there. The QMdiArea further up is no
    // QScrollArea, so the cast passes over it. With no scroll area at all the answer is true, so a
    // caller should first make sure that there is one.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p)) {
            QWidget *vp = area->viewport();
            // Both rectangles are put in screen coordinates, as the widget and the viewport have
            // different origins. A box cut off by even one pixel row does not count as in sight.
            const QRect view(vp->mapToGlobal(QPoint(0, 0)), vp->size());
            return view.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
        }
    return true;
}

// A click into a child window's own area, as a person brings it to the front.
void clickInto(ChildWindow *w)
{
    // The point is in the window's own coordinates. It suits windows with nothing in the middle;
    // in TallWindow a box could lie under it.
    Drive::click(w, QPoint(w->width() / 2, w->height() / 2));
}

void flushDeletes()
{
    // Objects passed to deleteLater() wait for an event loop to take over, and a test function
    // does not return to one before its checks. Naming the event type delivers these deletions
    // now, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class ChildWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so application state left by
    // one does not reach the next.
    void init() { App().reset(); }

    void showChildLocksAndEveryCloseUnlocks_data()
    {
        QTest::addColumn<int>("way");
        // The number picks the case in the switch of the test below; the checks before and after
        // the switch are the same for all four ways.
        QTest::newRow("closeWindow") << 0;
        QTest::newRow("title bar of the frame") << 1;
        QTest::newRow("close() from a button") << 2;
        QTest::newRow("exit of the main window") << 3;
    }
    void showChildLocksAndEveryCloseUnlocks()
    {
        QFETCH(int, way);
        FakeHost host;
        QPointer<StepWindow> w = new StepWindow;
        w->showChild();
        QVERIFY(w->subWindow());
        QCOMPARE(w->subWindow()->mdiArea(), host.mdiArea());
        QVERIFY(w->subWindow()->isVisible());
        QCOMPARE(host.mdiArea()->activeSubWindow(), w->subWindow());
        QCOMPARE(w->loads, 1);
        QCOMPARE(w->activations, 1);
        QVERIFY(host.menusLocked());
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuHelp")));

        // The frame needs a pointer of its own: once the window is deleted it can no longer be
        // asked for its frame.
        QPointer<QMdiSubWindow> sub = w->subWindow();
        switch (way) {
        case 0:
            QVERIFY(w->closeWindow());
            break;
        case 1:
            QVERIFY(sub->close());
            break;
        case 2:
            QVERIFY(w->close());
            break;
        case 3:
            QVERIFY(host.closeMain());
            break;
        }
        // Window and frame are closed together, yet the window must be asked once and unloaded
        // once, whichever of the two the close began with. The window can still be read here
        // because its deletion is pending.
        QCOMPARE(w->queries, 1);
        QCOMPARE(w->unloads, 1);
        QVERIFY(w->settingEnabledOnUnload); // unlocked before the window's own unload
        QVERIFY(host.menusUnlocked());
        flushDeletes();
        QVERIFY(!w);   // closed windows are gone
        QVERIFY(!sub); // and their frame with them
    }

    void logInAndProfileWindowsDoNotLock()
    {
        FakeHost host;
        QPointer<StepWindow> w = new StepWindow;
        w->setLocksMenus(false);
        // Switched off beforehand so that a wrong unlock on closing would show up as the menu
        // being on again.
        host.setMenuEnabled(QStringLiteral("mnuSetting"), false);
        // Drops the entry of the call above; whatever is in the log later comes from showing or
        // closing the window.
        host.clearLog();
        w->showChild();
        QVERIFY(w->closeWindow());
        QVERIFY(host.log().isEmpty());
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuSetting")));
    }

    void unlockLeavesFamilyMenusAlone()
    {
        FakeHost host;
        // These menus are off before the window locks anything. Closing it lifts the lock but must
        // not turn them on along with the rest.
        DisableMenuPPh();
        QPointer<StepWindow> w = new StepWindow;
        w->showChild();
        w->closeWindow();
        QVERIFY(host.menusUnlocked());
        for (const char *m : {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
            QVERIFY2(!host.isMenuEnabled(QString::fromLatin1(m)), m);
    }

    void centresAboveTheMiddleOfTheMainWindow()
    {
        FakeHost host;
        QPointer<StepWindow> w = new StepWindow;
        w->showChild();
        const QSize main = host.mainWidget()->frameGeometry().size();
        const QSize own = w->subWindow()->size();
        QCOMPARE(w->size(), QSize(300, 200));
        // The frame is centred, not the bare window, and then raised by 40. A main window of 1000
        // x 700 and a frame of 310 x 230 would give (345, 235 - 40), so (345, 195).
        QCOMPARE(w->subWindow()->pos(),
                 QPoint((main.width() - own.width()) / 2, (main.height() - own.height()) / 2 - 40));
        w->closeWindow();
    }

    void aWindowTallerThanTheAreaKeepsItsTitleBar()
    {
        FakeHost host;
        QPointer<StepWindow> w = new StepWindow;
        w->resize(300, 740);
        w->showChild();
        // Centring and raising by 40 gives a negative y as soon as the frame is less than 80
        // shorter than the main window. The position stops at 0, where the title bar can still be
        // reached.
        QCOMPARE(w->subWindow()->pos().y(), 0);
        // Taller than the client area: it gets the area's height, no more.
        QVERIFY(w->subWindow()->height() <= host.mdiArea()->viewport()->height());
        QVERIFY(w->height() >= 600);
        w->closeWindow();
    }

    // The cells of a window too tall for the client area scroll; wherever
    // the focus comes into them from (back from the buttons, round from the
    // last button), the box it is in is scrolled into sight.
    void aScrolledWindowShowsTheBoxTheFocusIsIn()
    {
        FakeHost host;
        QPointer<TallWindow> w = new TallWindow;
        Drive::show(w);
        // Without a scroll area inSight() would answer true for any box, and the checks below
        // would prove nothing.
        QVERIFY(WindowFit::cellsArea(w));
        // Starts from the first box, at the far end of the column from txtFld(39), so the step
        // back from the buttons has to scroll.
        Drive::click(Drive::find(w, QStringLiteral("txtFld(0)")));
        Drive::pressAndSlideOff(Drive::find(w, QStringLiteral("cmdSimpan")));
        Drive::backtab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(39)"));
        QVERIFY(inSight(Drive::focused()));
        Drive::pressAndSlideOff(Drive::find(w, QStringLiteral("cmdTutup")));
        // At most three tabs, so a broken tab order fails the comparison below instead of looping
        // for ever.
        for (int i = 0; i < 3 && !Drive::focusName().startsWith(QLatin1String("txtFld")); ++i)
            Drive::tab(); // round to the first box
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
        QVERIFY(inSight(Drive::focused()));
        w->closeWindow();
    }

    void activationRunsOnlyWhenAnotherChildBecomesActive()
    {
        FakeHost host;
        QPointer<StepWindow> a = new StepWindow(QStringLiteral("frmA"));
        QPointer<StepWindow> b = new StepWindow(QStringLiteral("frmB"));
        Drive::show(a);
        Drive::show(b);
        QCOMPARE(a->activations, 1);
        QCOMPARE(b->activations, 1);

        // Both windows are open and b, shown last, is the active one. The click makes a active
        // again, which is its second activation after the one on showing.
        clickInto(a);
        QCOMPARE(host.mdiArea()->activeSubWindow(), a->subWindow());
        QCOMPARE(a->activations, 2);
        QVERIFY(host.menusLocked());
        clickInto(a); // a click into the active child is no activation
        QCOMPARE(a->activations, 2);

        // A dialog takes the focus and gives it back: the area reports the
        // same child again, which is no activation.
        {
            QDialog box(host.mainWidget());
            Drive::show(&box);
            QCOMPARE(Drive::activeWindow(), &box);
            Drive::escape();
            QVERIFY(!box.isVisible());
        }
        QCOMPARE(Drive::activeWindow(), host.mainWidget());
        // What the area reports on some platforms when the main window gets
        // the focus back.
        emit host.mdiArea()->subWindowActivated(nullptr);
        // The null report in between must not make the window forget that a was the last active
        // child. If it did, this second report would look like a change and raise the count to 3.
        emit host.mdiArea()->subWindowActivated(a->subWindow());
        QCOMPARE(a->activations, 2);
        QCOMPARE(b->activations, 1);

        // Message boxes inside the activation itself do not loop it.
        {
            MsgBoxScript script;
            script.answer(MsgResult::Ok);
            // The box opens while b is still being activated and hands the focus back on closing.
            // Taken as a new activation, that would open the next box, and so on without end.
            b->whenActivated = [] { MsgBox(QStringLiteral("Data belum lengkap")); };
            clickInto(b);
            QCOMPARE(b->activations, 2);
            QVERIFY(script.failures().isEmpty());
            // The script ends with this block, so b must not open a box that nothing would answer.
            b->whenActivated = nullptr;
        }

        // Closing the active child activates the other one.
        QVERIFY(b->closeWindow());
        // One on showing, one from the click, one from b's close. The first activation is not
        // repeated with them.
        QCOMPARE(a->activations, 3);
        QCOMPARE(a->firstActivations, 1);
        QVERIFY(host.menusLocked()); // the activation locked again after b's unlock
        a->closeWindow();
    }

    void firstActivationWaitsForAnActivationThatDidNotFail()
    {
        FakeHost host;
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Periode belum dipilih"));
        QPointer<StepWindow> a = new StepWindow(QStringLiteral("frmA"));
        QPointer<StepWindow> b = new StepWindow(QStringLiteral("frmB"));
        // The exception leaves onActivate() after the count was raised. It is expected to end as a
        // message box with this text, which the script answers, and not to reach the test.
        a->whenActivated = [] { throw LibraryError(QStringLiteral("Periode belum dipilih")); };
        Drive::show(a);
        QCOMPARE(a->activations, 1);
        QCOMPARE(a->firstActivations, 0);
        a->whenActivated = nullptr;
        // Showing b makes a inactive, so the click on a afterwards is a real activation. It is the
        // first to succeed, and only it may run onFirstActivate(); the third one must not.
        Drive::show(b);
        clickInto(a);
        clickInto(b);
        clickInto(a);
        QCOMPARE(a->activations, 3);
        QCOMPARE(a->firstActivations, 1);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        b->closeWindow();
        a->closeWindow();
    }

    void focusStepsFollowTheFocusOfTheirBox()
    {
        FakeHost host;
        QStringList notes;
        auto *w = new FocusWindow(&notes);
        Drive::show(w);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtA"));
        // Drops what showing the window noted, so the list holds just the tab out and the tab
        // back.
        notes.clear();
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtB"));
        Drive::backtab();
        QCOMPARE(notes, QStringList({QStringLiteral("left"), QStringLiteral("entered")}));

        // A message box over the window takes the focus and gives it back.
        notes.clear();
        {
            Drive::Boxes boxes;
            // The answer is queued before the box opens, because MsgBox() is a plain call with
            // nothing after it that could answer.
            boxes.answer(MsgResult::Ok);
            MsgBox(QStringLiteral("Data Berhasil Disimpan"));
            Drive::settle();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        }
        QCOMPARE(Drive::focusName(), QStringLiteral("txtA"));
        // The same box gets the focus again, but with the reason ActiveWindowFocusReason, so the
        // note reads "back" and not "entered".
        QCOMPARE(notes, QStringList({QStringLiteral("left"), QStringLiteral("back")}));

        // Deleting the window with the focus in the box runs no step on what is
        // left of it.
        notes.clear();
        // A plain delete skips closeWindow() and takes the window down while txtA has the focus.
        // The "left" step would otherwise run on a window half destroyed.
        delete w;
        QVERIFY(notes.isEmpty());
    }

    void modalWindowOverAChildDoesNotReactivateIt()
    {
        FakeHost host;
        QPointer<StepWindow> a = new StepWindow(QStringLiteral("frmA"));
        a->showChild();
        QCOMPARE(a->activations, 1);

        // Lives on the stack and is read after it closes, so unlike a child shown with showChild()
        // a modal window must not delete itself.
        StepWindow dialog(QStringLiteral("frmDialog"));
        dialog.setTag(QStringLiteral("INITIALIZE"));
        bool lockedWhileOpen = false;
        // Set up before showModal(), which does not return until the dialog is closed. The state
        // is noted in the callback because it can only be seen while the dialog is open.
        Drive::whenShown(QStringLiteral("frmDialog"), [&](QWidget *) {
            lockedWhileOpen = host.menusLocked() && dialog.isVisible() && dialog.isModal() && dialog.isActiveWindow();
            dialog.closeWindow();
        });
        dialog.showModal(host.mainWidget());
        QVERIFY(lockedWhileOpen);
        QVERIFY(dialog.isModalWindow());
        QCOMPARE(dialog.loads, 1);
        QCOMPARE(dialog.activations, 1);
        QCOMPARE(dialog.tagOnActivate, QStringLiteral("INITIALIZE"));
        QCOMPARE(dialog.unloads, 1);
        QVERIFY(!dialog.isVisible());

        QCOMPARE(Drive::activeWindow(), host.mainWidget()); // handed back when the dialog closed
        QCOMPARE(a->activations, 1);
        QVERIFY(host.menusLocked()); // a is still open: the dialog's close does not unlock
        a->closeWindow();
        QVERIFY(host.menusUnlocked());
    }

    void modalWindowCentresFromTheScreen()
    {
        FakeHost host;
        // Moved off the corner to tell two rules apart: the main window's size counts for the
        // position, its place on the screen does not.
        host.mainWidget()->move(100, 50);
        StepWindow dialog;
        QPoint at;
        // Fires in the event loop that showModal() runs, where the dialog has its final position.
        // The position is taken before the close.
        QTimer::singleShot(0, &dialog, [&] {
            at = dialog.pos();
            dialog.closeWindow();
        });
        dialog.showModal();
        const QSize main = host.mainWidget()->frameGeometry().size();
        const QPoint origin = dialog.screen()->geometry().topLeft();
        const QSize own = dialog.frameGeometry().size();
        // With a main window of 1000 x 700, a dialog frame of 300 x 200 and a screen starting at
        // (0, 0) this is (350, 210). Adding the main window's place would give (450, 260).
        QCOMPARE(at, origin + QPoint((main.width() - own.width()) / 2, (main.height() - own.height()) / 2 - 40));
    }

    void refusedCloseKeepsWindowAndLock()
    {
        FakeHost host;
        QPointer<StepWindow> w = new StepWindow;
        w->refuse = true;
        w->showChild();
        QVERIFY(!w->closeWindow());
        // The close button of the frame takes another path than closeWindow(), and the refusal has
        // to hold on both.
        QVERIFY(!w->subWindow()->close());
        QVERIFY(w->subWindow()->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(w->unloads, 0);
        QVERIFY(host.menusLocked());
        w->refuse = false;
        QVERIFY(w->closeWindow());
        QCOMPARE(w->unloads, 1);
    }

    void exitStopsAtTheFirstWindowThatRefuses()
    {
        FakeHost host;
        QPointer<StepWindow> lower = new StepWindow(QStringLiteral("frmLower"));
        QPointer<StepWindow> upper = new StepWindow(QStringLiteral("frmUpper"));
        QPointer<StepWindow> top = new StepWindow(QStringLiteral("frmTop"));
        lower->showChild();
        upper->showChild();
        top->showChild();
        upper->refuse = true;

        // Windows are asked from the top down. The windows above the one that refuses are already
        // closed by then and stay closed.
        QVERIFY(!host.closeMain());
        QCOMPARE(top->unloads, 1);   // asked first, closed
        QCOMPARE(upper->queries, 1); // refused
        QCOMPARE(lower->queries, 0); // never asked
        QVERIFY(host.mainWidget()->isVisible());
        flushDeletes();
        QVERIFY(!top);
        QVERIFY(upper && lower);

        // The second exit asks upper again and then reaches lower for the first time.
        upper->refuse = false;
        QVERIFY(host.closeMain());
        flushDeletes();
        QVERIFY(!upper && !lower);
        QVERIFY(host.menusUnlocked());
    }

    void windowClosedWhileLoadingIsNeverShown()
    {
        FakeHost host;
        class Refusing : public StepWindow
        {
        protected:
            // Closes the window from inside its own load step, while showChild() is still running.
            // showChild() has to notice this and stop before it shows or activates anything.
            void onLoad() override { closeWindow(); }
        };
        QPointer<Refusing> w = new Refusing;
        w->showChild();
        // Reading w is valid because the deletion waits for flushDeletes(), even though the close
        // happened in the middle of showChild().
        QVERIFY(w->isClosed());
        QCOMPARE(w->activations, 0);
        QVERIFY(host.menusUnlocked());
        flushDeletes();
        QVERIFY(!w);
        QVERIFY(host.mdiArea()->subWindowList().isEmpty());
    }

    void withoutMainWindowItStandsAlone()
    {
        // No FakeHost is built in this test, so there is no MDI area to put the window in and no
        // menu to lock.
        QVERIFY(!mainWindowHost());
        QPointer<StepWindow> w = new StepWindow;
        w->showChild();
        QVERIFY(w->isWindow());
        QVERIFY(w->isVisible());
        QCOMPARE(w->activations, 1);
        QVERIFY(w->closeWindow());
        flushDeletes();
        QVERIFY(!w);
    }

    void registryMakesRegisteredWindowsOrPlaceholders()
    {
        WindowRegistry::add(QStringLiteral("frmRegisteredForTest"),
                            [] { return new StepWindow(QStringLiteral("frmRegisteredForTest")); });
        QVERIFY(WindowRegistry::has(QStringLiteral("frmRegisteredForTest")));
        // This window is never shown and so never closed, which means nothing else would delete
        // it. The unique_ptr does.
        std::unique_ptr<ChildWindow> made(WindowRegistry::create(QStringLiteral("frmRegisteredForTest")));
        // StepWindow has no Q_OBJECT of its own, so qobject_cast could not tell it from its base;
        // dynamic_cast can.
        QVERIFY(dynamic_cast<StepWindow *>(made.get()));

        QVERIFY(!WindowRegistry::has(QStringLiteral("frmF113399")));
        FakeHost host;
        QPointer<ChildWindow> p = WindowRegistry::create(QStringLiteral("frmF113399"));
        QVERIFY(qobject_cast<PlaceholderWindow *>(p));
        QCOMPARE(p->objectName(), QStringLiteral("frmF113399"));
        auto *label = p->findChild<QLabel *>(QStringLiteral("lblPlaceholder"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("frmF113399 — belum tersedia"));
        p->showChild();
        QVERIFY(host.menusLocked());
        QTest::mouseClick(p->findChild<QWidget *>(QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(host.menusUnlocked());
        WindowRegistry::add(QStringLiteral("frmRegisteredForTest"), nullptr);
    }
};

// The class above has Q_OBJECT in a .cpp file, so the output of moc has to be included here, after
// the class is complete.
ZZ_TEST(ChildWindowTest)
#include "childwindow_test.moc"
