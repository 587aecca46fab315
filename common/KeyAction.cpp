/*
 * Runs a given action when a certain key is pressed in a widget or window. The Enter and Tab
 * functions share an event filter that compares the key with a list, while Escape goes through a
 * shortcut. Filter and shortcut are children of the widget, so they live as long as it does and
 * the caller keeps nothing.
 */
#include "common/KeyAction.h"

#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QShortcut>
#include <QWidget>

namespace {
class KeyActionFilter : public QObject
{
public:
    KeyActionFilter(QWidget *widget, QList<int> keys, std::function<void()> action)
        : QObject(widget), m_keys(std::move(keys)), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && m_keys.contains(static_cast<QKeyEvent *>(event)->key())) {
            m_action();
            // True ends the delivery, so the widget never sees the key.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<int> m_keys;
    std::function<void()> m_action;
};
} // namespace

void KeyAction::onEnter(QWidget *widget, std::function<void()> action)
{
    new KeyActionFilter(widget, {Qt::Key_Return, Qt::Key_Enter}, std::move(action));
}

void KeyAction::onEnterOrTab(QWidget *widget, std::function<void()> action)
{
    new KeyActionFilter(widget, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}, std::move(action));
}

void KeyAction::onEscape(QWidget *window, std::function<void()> action)
{
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window,
                     std::move(action));
}
