#include "common/HelpKeys.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace {
const char *const ContextProperty = "zzHelpContext";

// One filter on the application sees F1 before the focused control does.
class HelpKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *k = static_cast<const QKeyEvent *>(event);
        if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const qint32 context = HelpKeys::contextAt(static_cast<QWidget *>(watched));
        if (context <= 0)
            return false;
        if (!k->isAutoRepeat()) // a key held down opens the topic once
            ShowHelpContext(1, context);
        return true;
    }
};
} // namespace

void HelpKeys::install()
{
    static HelpKeyFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

void HelpKeys::setContext(QWidget *control, qint32 context)
{
    control->setProperty(ContextProperty, context > 0 ? QVariant(context) : QVariant());
}

qint32 HelpKeys::ownContext(const QWidget *control)
{
    return control ? control->property(ContextProperty).toInt() : 0;
}

qint32 HelpKeys::contextAt(const QWidget *focus)
{
    for (const QWidget *w = focus; w; w = w->parentWidget()) {
        if (const qint32 own = ownContext(w); own > 0)
            return own;
        if (const auto *window = qobject_cast<const ChildWindow *>(w))
            return window->helpContext();
        if (const auto *frame = qobject_cast<const QMdiSubWindow *>(w)) {
            const auto *window = qobject_cast<const ChildWindow *>(frame->widget());
            return window ? window->helpContext() : 0;
        }
        // A list that drops down belongs to its box; any other window (a
        // message box, a dialog Qt draws) has no topic.
        if (w->isWindow() && w->windowType() != Qt::Popup)
            return 0;
    }
    return 0;
}
