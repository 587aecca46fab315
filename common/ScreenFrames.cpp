#include "common/ScreenFrames.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {
// Waits on the window's surface for its first exposure, runs the step once
// and goes.
class FramedStep : public QObject
{
public:
    FramedStep(QWindow *surface, QWidget *window, std::function<void()> step)
        : QObject(surface), m_window(window), m_step(std::move(step))
    {
        surface->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            if (m_window && m_window->isVisible())
                m_step();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_step;
};

bool framedByTheManager(const QWidget *w)
{
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Sheet;
}

class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            // Offscreen there is no screen a person looks at.
            if (framedByTheManager(w) && QGuiApplication::platformName() != QLatin1String("offscreen")) {
                QPointer<QWidget> window(w);
                ScreenFrames::whenFramed(w, [window] {
                    if (window)
                        ScreenFrames::keepInside(window);
                });
            }
        }
        return false;
    }
};

// Where the frame of `own` size stands inside `area`, moved as little as it
// takes; its top left corner inside where the frame is larger still.
QPoint keptInside(QPoint p, const QRect &area, const QSize &own)
{
    p.setX(qMax(area.left(), qMin(p.x(), area.right() + 1 - own.width())));
    p.setY(qMax(area.top(), qMin(p.y(), area.bottom() + 1 - own.height())));
    return p;
}
} // namespace

void ScreenFrames::install()
{
    static Watch *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new Watch(qApp);
    qApp->installEventFilter(filter);
}

void ScreenFrames::whenFramed(QWidget *window, std::function<void()> step)
{
    QWindow *surface = window->windowHandle();
    if (!surface || surface->isExposed()) {
        step();
        return;
    }
    new FramedStep(surface, window, std::move(step));
}

void ScreenFrames::keepInside(QWidget *window)
{
    if (!window->isVisible() || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QScreen *screen = window->screen();
    if (!screen)
        return;
    QWindow *surface = window->windowHandle();
    if (!surface)
        return;
    // The frame as the window system tells it now: the widget's own note of
    // its frame can lag behind the window manager's.
    const QRect area = screen->availableGeometry();
    const QRect outer = surface->frameGeometry();
    if (area.contains(outer))
        return;
    const QSize frame = outer.size() - surface->size(); // the title bar and the borders
    if (outer.width() > area.width() || outer.height() > area.height())
        window->resize(window->size().boundedTo(area.size() - frame));
    surface->setFramePosition(keptInside(outer.topLeft(), area, window->size() + frame));
}
