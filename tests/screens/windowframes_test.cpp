// Every window and dialog opens with its whole frame inside the screen's
// available area, so that its title bar can be taken and its close button
// reached. Run on the bare X server of the window tests and once more under a
// window manager (the test entry screens.wm, with Openbox), whose frame and
// title bar around a window are part of what must fit.
#include "tests/screens/WindowWalk.h"

#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "app/frmMenu.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/HelpViewer.h"
#include "common/MsgBox.h"
#include "common/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
QRect available(QWidget *w)
{
    return (w->screen() ? w->screen() : QGuiApplication::primaryScreen())->availableGeometry();
}

// The frame as the window system tells it (the widget's own note of its
// frame can lag behind the window manager's).
QRect frameOf(QWidget *w)
{
    return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry();
}

QString placed(QWidget *w)
{
    const QRect f = frameOf(w);
    return QStringLiteral("%1: frame %2x%3 at %4,%5 (window at %6,%7), screen area %8x%9 at %10,%11")
        .arg(w->objectName().isEmpty() ? w->windowTitle() : w->objectName())
        .arg(f.width())
        .arg(f.height())
        .arg(f.x())
        .arg(f.y())
        .arg(w->geometry().x())
        .arg(w->geometry().y())
        .arg(available(w).width())
        .arg(available(w).height())
        .arg(available(w).x())
        .arg(available(w).y());
}

// Under a window manager (on-x-display.sh names it) a window gets its frame a
// moment after it is shown.
bool managed()
{
    return !qEnvironmentVariableIsEmpty("ZZ_WINDOW_MANAGER");
}

// The window's frame lies inside the available area once the window manager
// has framed and placed it: a frame with a title bar above the window.
bool framedInside(QWidget *w)
{
    // (On a loaded machine the window manager can take some seconds.)
    constexpr int Wait = 10000;
    if (managed() && !QTest::qWaitFor([w] { return frameOf(w).top() < w->geometry().top(); }, Wait))
        return false;
    return QTest::qWaitFor([w] { return w->isVisible() && available(w).contains(frameOf(w)); }, Wait);
}

// The program's main window as it starts: maximised, its menus open to a
// clerk who holds every right.
void startMain(WindowWalk &walk)
{
    App().bHakMenu.fill(true);
    App().bLoggedIn = true;
    walk.main()->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(walk.main()));
    EnableMainMenu(true);
    Drive::settle();
}
} // namespace

class WindowFramesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    // Utiliti → Informasi Profile by its key, Ctrl+P: the profile opens with
    // its title bar on the screen, and its Tutup closes it.
    void theProfileOpensWithItsTitleBarOnTheScreen()
    {
        WindowWalk walk;
        startMain(walk);
        QVERIFY2(framedInside(walk.main()), qPrintable(placed(walk.main())));
        bool looked = false;
        Drive::whenShown(QStringLiteral("FrmProfile"), [&](QWidget *profile) {
            looked = true;
            QVERIFY2(framedInside(profile), qPrintable(placed(profile)));
            QVERIFY2(frameOf(profile).top() >= available(profile).top(), qPrintable(placed(profile)));
            Drive::click(Drive::find(profile, QStringLiteral("cmdCloseForm")));
        });
        Drive::key(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(looked);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The dialogs of other kinds the program shows over its main window: the
    // first-run profile, taller than the screen; a message box; the help
    // window; the file and the print dialog.
    void everyKindOfDialogOpensInside()
    {
        WindowWalk walk;
        startMain(walk);
        QStringList faults;
        auto look = [&faults](QWidget *w) {
            if (!framedInside(w))
                faults << placed(w);
        };

        QPointer<ChildWindow> first = WindowRegistry::create(QStringLiteral("FrmProfile"));
        first->setTag(QStringLiteral("INITIALIZE"));
        Drive::whenShown(first->objectName(), [&](QWidget *dlg) {
            look(dlg);
            Drive::click(Drive::find(dlg, QStringLiteral("cmdCloseForm")));
        });
        first->showModal(walk.main());
        delete first;

        Drive::Boxes boxes;
        MsgBoxScript::presenter() = [&](QMessageBox &box, QAbstractButton *button) {
            QMetaObject::invokeMethod(
                &box,
                [&box, button, &look] {
                    look(&box);
                    Drive::click(button);
                },
                Qt::QueuedConnection);
        };
        boxes.answer(MsgResult::Ok, QStringLiteral("Tersimpan"));
        ShowInfo(QStringLiteral("Tersimpan."));
        MsgBoxScript::presenter() = nullptr;
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));

        HelpViewer::showTopic(10043);
        QWidget *help = HelpViewer::window();
        QVERIFY(help);
        look(help);
        help->close();
        Drive::settle();

        QFileDialog files(walk.main(), QStringLiteral("Impor Data"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.show();
        look(&files);
        files.reject();

        QPrinter printer;
        QPrintDialog print(&printer, walk.main());
        print.show();
        look(&print);
        print.reject();
        Drive::settle();

        for (const QString &f : faults)
            qInfo("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 outside (listed above)").arg(faults.size())));
    }
};

ZZ_TEST(WindowFramesTest)
#include "windowframes_test.moc"
