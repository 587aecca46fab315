// Every registered window and dialog opened on a 1366x768 screen: each button
// it shows lies inside the screen and in sight in the main window's client area.
// A program of its own, so that no other test's stand-in windows are registered.
#include "tests/screens/WindowWalk.h"

#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/WindowFit.h"
#include "common/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
const QRect Screen(0, 0, 1366, 768);

// The part of a widget a person can see: inside every scroll area and the
// client area around it.
QRect seen(QWidget *w)
{
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<QScrollArea *>(p) || qobject_cast<QMdiArea *>(p)) {
            auto *area = static_cast<QAbstractScrollArea *>(p);
            QWidget *vp = area->viewport();
            r = r.intersected(QRect(vp->mapToGlobal(QPoint(0, 0)), vp->size()));
        }
    }
    return r;
}

bool insideAScrollArea(QWidget *w, QWidget *window)
{
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QScrollArea *>(p))
            return true;
    return false;
}
} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    // Every window the program opens, in the program's own main window at
    // 1366x768: it lies inside the client area, above the status bar; each of
    // its buttons is in sight there; its cells never scroll sideways.
    void everyWindowShowsItsButtons()
    {
        WindowWalk walk;
        const QRect room = walk.clientArea();
        const QStringList looked = walk.each([&](ChildWindow *w) {
            const QString name = WindowWalk::nameOf(w);
            QWidget *frame = w->subWindow() ? static_cast<QWidget *>(w->subWindow()) : w;
            const QRect outer(frame->mapToGlobal(QPoint(0, 0)), frame->size());
            if (!room.contains(outer))
                walk.faults << QStringLiteral("%1 (%2x%3 at %4,%5) lies outside the client area %6x%7 at %8,%9")
                                   .arg(name)
                                   .arg(outer.width())
                                   .arg(outer.height())
                                   .arg(outer.x())
                                   .arg(outer.y())
                                   .arg(room.width())
                                   .arg(room.height())
                                   .arg(room.x())
                                   .arg(room.y());
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                if (!b->isVisibleTo(w) || insideAScrollArea(b, w))
                    continue; // a button among the cells scrolls with them
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                if (!room.contains(r) || seen(b) != r)
                    walk.faults << QStringLiteral("%1: %2 out of sight")
                                       .arg(name, b->objectName().isEmpty() ? b->text() : b->objectName());
            }
            for (QScrollArea *cells : w->findChildren<QScrollArea *>()) {
                if (!cells->isVisible())
                    continue;
                if (!room.contains(seen(cells)))
                    walk.faults << QStringLiteral("%1: its cells are out of sight").arg(name);
                if (cells->horizontalScrollBar()->maximum() > 0)
                    walk.faults << QStringLiteral("%1: its cells are %2 wide in a view of %3: they scroll sideways")
                                       .arg(name)
                                       .arg(cells->widget()->width())
                                       .arg(cells->viewport()->width());
            }
        });
        qInfo("%s", qPrintable(QStringLiteral("looked at: ") + looked.join(QLatin1Char(' '))));
        walk.verifyNoFault();
        for (const char *must : {"frmF113201", "frmF113202", "frmF113203", "frmF113204", "frmF113205", "frmF113301",
                                 "frmD113201", "frmImportRArIvad", "frmImporSSPPBK"})
            QVERIFY2(looked.filter(QRegularExpression(QStringLiteral("^%1( |$)").arg(QLatin1String(must)))).size() > 0,
                     must);
    }

    // The first-run profile opens as a dialog of its own, taller than the
    // screen: it is made to fit the screen, its cells scroll, and its buttons
    // stay on the screen where a click reaches them.
    void aDialogTallerThanTheScreenFitsIt()
    {
        TestDb db;
        WindowWalk::openPeriods();
        FakeHost host;
        host.mainWidget()->setGeometry(Screen);
        Drive::settle();
        Drive::Boxes boxes;
        QPointer<ChildWindow> w = WindowRegistry::create(QStringLiteral("FrmProfile"));
        w->setTag(QStringLiteral("INITIALIZE"));
        QVERIFY(w->sizeHint().height() > Screen.height()); // it would not fit as it stands
        bool looked = false;
        Drive::whenShown(w->objectName(), [&](QWidget *dlg) {
            looked = true;
            QVERIFY(dlg->isModal());
            const QRect screen = dlg->screen()->availableGeometry();
            QVERIFY2(screen.contains(dlg->frameGeometry()), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                                           .arg(dlg->frameGeometry().width())
                                                                           .arg(dlg->frameGeometry().height())
                                                                           .arg(dlg->x())
                                                                           .arg(dlg->y())));
            auto *cells = qobject_cast<QScrollArea *>(WindowFit::cellsArea(dlg));
            QVERIFY(cells);
            QVERIFY(cells->viewport()->height() < cells->widget()->height()); // they scroll
            int buttons = 0;
            for (QAbstractButton *b : dlg->findChildren<QAbstractButton *>()) {
                if (!b->isVisibleTo(dlg) || insideAScrollArea(b, dlg))
                    continue;
                ++buttons;
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                QVERIFY2(screen.contains(r) && seen(b) == r, qPrintable(b->objectName()));
            }
            QVERIFY(buttons >= 3);
            Drive::click(Drive::find(dlg, QStringLiteral("cmdCloseForm")));
        });
        w->showModal(host.mainWidget());
        QVERIFY(looked);
        QVERIFY(!w || !w->isVisible());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        delete w.data();
    }
};

ZZ_TEST(ScreenFitTest)
#include "screenfit_test.moc"
