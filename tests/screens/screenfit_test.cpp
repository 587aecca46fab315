// Every registered window and dialog opened on a 1366x768 screen: each button
// it shows lies inside the screen and in sight in the main window's client area.
// A program of its own, so that no other test's stand-in windows are registered.
#include "OpenPeriods.h"
#include "support/Drive.h"
#include "support/FakeHost.h"
#include "support/TestDb.h"
#include "support/TestRegistry.h"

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
#include <QScreen>
#include <QScrollArea>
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

    void everyWindowShowsItsButtons()
    {
        TestDb db;
        openPeriods();
        FakeHost host;
        QWidget *main = host.mainWidget();
        main->setGeometry(Screen);
        Drive::settle();
        const QRect screen = Screen.translated(main->mapToGlobal(QPoint(0, 0)) - main->geometry().topLeft());
        QStringList checked, faults;
        for (const QString &name : WindowRegistry::names()) {
            openPeriods();
            QPointer<ChildWindow> w;
            try {
                w = WindowRegistry::create(name);
                w->showChild();
                Drive::settle();
            } catch (const std::exception &e) {
                faults << QStringLiteral("%1 failed to open: %2").arg(name, QString::fromLocal8Bit(e.what()));
                continue;
            }
            if (!w || w->isClosed() || !w->isVisible()) {
                if (w)
                    w->deleteLater();
                continue; // it cannot open without data of its own: nothing to see
            }
            checked << name;
            QWidget *frame = w->subWindow() ? static_cast<QWidget *>(w->subWindow()) : w.data();
            const QRect outer(frame->mapToGlobal(QPoint(0, 0)), frame->size());
            if (!screen.contains(outer))
                faults << QStringLiteral("%1 %2x%3 is larger than the screen").arg(name).arg(outer.width()).arg(outer.height());
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                if (!b->isVisibleTo(w) || insideAScrollArea(b, w))
                    continue; // a button among the cells scrolls with them
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                if (!screen.contains(r) || seen(b) != r)
                    faults << QStringLiteral("%1: %2 out of sight").arg(name, b->objectName().isEmpty() ? b->text() : b->objectName());
            }
            if (QWidget *cells = w->findChild<QScrollArea *>(); cells && cells->isVisible() && !screen.contains(seen(cells)))
                faults << QStringLiteral("%1: its cells are out of sight").arg(name);
            w->closeWindow();
            Drive::settle();
        }
        qInfo("%s", qPrintable(QStringLiteral("checked: ") + checked.join(QLatin1Char(' '))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const char *must : {"frmF113301", "frmD113201", "frmF113201"})
            QVERIFY2(checked.contains(QString::fromLatin1(must)), must);
    }

    // The first-run profile opens as a dialog of its own, taller than the
    // screen: it is made to fit the screen, its cells scroll, and its buttons
    // stay on the screen where a click reaches them.
    void aDialogTallerThanTheScreenFitsIt()
    {
        TestDb db;
        openPeriods();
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
