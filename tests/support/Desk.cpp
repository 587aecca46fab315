#include "tests/support/Desk.h"

#include "common/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {
// Waits for events until the condition holds (never a fixed sleep).
template <class P> bool waitUntil(P ready, int ms = 2000)
{
    QDeadlineTimer deadline(ms);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (ready())
            return true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

bool managed(QWidget *w)
{
    if (!w->isWindow())
        return false;
    const Qt::WindowType t = w->windowType();
    return (t == Qt::Window || t == Qt::Dialog) && !w->testAttribute(Qt::WA_DontShowOnScreen);
}

class DeskFilter : public QObject
{
public:
    int pending = 0;
    int running = 0; // hand-overs on the stack (waiting for their window)

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && managed(w)) {
            if (QWidget *active = QApplication::activeWindow(); active && active != w)
                m_opener.insert(w, active);
            QPointer<QWidget> shown(w);
            hand([shown] { return shown.data(); });
        } else if (event->type() == QEvent::Hide && managed(w)) {
            QPointer<QWidget> opener = m_opener.take(w);
            hand([opener]() -> QWidget * {
                if (QApplication::activeWindow() && QApplication::activeWindow()->isVisible())
                    return nullptr; // the window system found one itself
                if (QWidget *modal = QApplication::activeModalWidget())
                    return modal;
                if (opener && opener->isVisible())
                    return opener.data();
                const QList<QWidget *> tops = QApplication::topLevelWidgets();
                for (auto it = tops.crbegin(); it != tops.crend(); ++it)
                    if ((*it)->isVisible() && managed(*it))
                        return *it;
                return nullptr;
            });
        }
        return false;
    }

private:
    template <class Pick> void hand(Pick pick)
    {
        ++pending;
        QMetaObject::invokeMethod(
            this,
            [this, pick] {
                ++running;
                QWidget *to = pick();
                if (to && to->isVisible() && !to->isActiveWindow()) {
                    waitUntil([to] { return to->windowHandle() && to->windowHandle()->isExposed(); }, 1000);
                    to->activateWindow();
                    waitUntil([to] { return to->isActiveWindow(); }, 1000);
                }
                --running;
                --pending;
            },
            Qt::QueuedConnection);
    }

    QHash<QWidget *, QPointer<QWidget>> m_opener;
};

DeskFilter *g_desk = nullptr;
} // namespace

void Desk::install()
{
    if (g_desk)
        return;
    g_desk = new DeskFilter;
    g_desk->setParent(qApp);
    qApp->installEventFilter(g_desk);
    // A scripted box shown for real is answered by a click on its button once
    // it is on the screen and active.
    MsgBoxScript::presenter() = [](QMessageBox &, QAbstractButton *button) {
        QPointer<QAbstractButton> b(button);
        QMetaObject::invokeMethod(
            qApp,
            [b] {
                Desk::settle();
                if (b)
                    QTest::mouseClick(b, Qt::LeftButton);
            },
            Qt::QueuedConnection);
    };
}

bool Desk::busy()
{
    return g_desk && g_desk->running > 0;
}

void Desk::settle()
{
    QCoreApplication::processEvents();
    // A hand-over that is running lower on the stack (its wait let this work
    // run) cannot end before this returns: only the others are waited for.
    if (g_desk)
        waitUntil([] { return g_desk->pending == g_desk->running; });
    QCoreApplication::processEvents();
}
