#include "common/WindowKeys.h"

#include "common/ChildWindow.h"
#include "common/MainWindowHost.h"
#include "common/Validation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

// How it works: one filter on the application sees every key before any
// control or shortcut does. An Alt+letter first comes as a shortcut override
// to the focused control: when the window holding the focus has a control with
// that mnemonic, the override is taken, so that no shortcut of the main window
// (its menu bar) gets the key, and the key press that follows presses the
// control. Without one, a child window's key is taken all the same and does
// nothing; the key of a window that is no child window (the main window
// itself, a dialog) goes on as before.
namespace {
bool isMnemonicKey(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    const int key = k->key();
    return mods == Qt::AltModifier &&
           ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

QKeySequence pressed(const QKeyEvent *k)
{
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(k->key())));
}

// The child window a key belongs to: the one holding the focus, or the active
// child of the main window while the focus is on none of its controls.
ChildWindow *windowOfKeys()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(focus))
        return qobject_cast<ChildWindow *>(sub->widget());
    for (QWidget *p = focus; p; p = p->parentWidget()) {
        if (auto *c = qobject_cast<ChildWindow *>(p))
            return c;
        if (p->isWindow())
            break;
    }
    MainWindowHost *host = mainWindowHost();
    QWidget *active = focus ? focus->window() : QApplication::activeWindow();
    if (!host || !active || active != host->mainWidget() || !host->mdiArea())
        return nullptr;
    QMdiSubWindow *sub = host->mdiArea()->activeSubWindow();
    return sub ? qobject_cast<ChildWindow *>(sub->widget()) : nullptr;
}

// A control of the window itself: not of a dialog or another child window
// inside it.
bool ownControl(QWidget *w, QWidget *window)
{
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<ChildWindow *>(p))
            return false;
    return !w->isWindow();
}

bool takesText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    return qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w);
}

bool isPrintable(const QString &text)
{
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    return !text.isEmpty();
}

QWidget *firstTabStop(QWidget *inside)
{
    for (QWidget *w : inside->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

// The column of the row's check box, -1 when the row has none.
int checkColumn(const QAbstractItemModel *model, const QModelIndex &at)
{
    for (int c = 0; c < model->columnCount(at.parent()); ++c)
        if (model->index(at.row(), c, at.parent()).data(Qt::CheckStateRole).isValid())
            return c;
    return -1;
}

// Space on the current row of a list with check boxes: the click on the row
// the window answers, or the tick of a box the person ticks himself; false
// when the row has no box.
bool tickCurrentRow(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    const QModelIndex current = view->currentIndex();
    if (!model || !current.isValid() || !view->isEnabled())
        return false;
    const int column = checkColumn(model, current);
    if (column < 0)
        return false;
    const QModelIndex box = model->index(current.row(), column, current.parent());
    if (model->flags(box) & Qt::ItemIsUserCheckable) {
        const bool checked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model->setData(box, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    emit view->clicked(box);
    return true;
}

// Presses the control as its mnemonic does; false when nothing happened.
bool press(const WindowKeys::Mnemonic &m)
{
    if (auto *b = qobject_cast<QAbstractButton *>(m.control)) {
        QPointer<QAbstractButton> pressedButton(b);
        if (!Validation::pressByKey(b))
            return false;
        // An option or a check box takes the focus with its key, as a click
        // gives it; a push button leaves the focus where it was.
        if (pressedButton && pressedButton->isCheckable() && !qobject_cast<QPushButton *>(b) &&
            pressedButton->isVisible() && pressedButton->isEnabled())
            pressedButton->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (!m.control->isEnabled())
        return false;
    if (auto *label = qobject_cast<QLabel *>(m.control)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
    } else if (auto *bar = qobject_cast<QTabBar *>(m.control)) {
        bar->setCurrentIndex(m.tab);
        bar->setFocus(Qt::ShortcutFocusReason);
    } else if (auto *group = qobject_cast<QGroupBox *>(m.control)) {
        if (group->isCheckable())
            group->setChecked(!group->isChecked());
        else if (QWidget *first = firstTabStop(group))
            first->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

class KeysFilter : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        auto *receiver = static_cast<QWidget *>(watched);
        // Alt alone does not take the keys to the main window's menu bar either.
        if (type == QEvent::ShortcutOverride && k->key() == Qt::Key_Alt && windowOfKeys()) {
            k->accept();
            return true;
        }
        if (isMnemonicKey(k)) {
            if (answerMnemonic(k, type == QEvent::KeyPress) || windowOfKeys()) {
                k->accept();
                return true;
            }
        }
        if (type != QEvent::KeyPress)
            return false;
        // Alt with a letter is a command, never text for the box (a box
        // takes no text with Ctrl of itself; Ctrl+Alt may be AltGr, which
        // types).
        const Qt::KeyboardModifiers held = k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        if ((held == Qt::AltModifier || held == Qt::MetaModifier) && isPrintable(k->text()) && takesText(receiver)) {
            k->accept();
            return true;
        }
        if (k->key() == Qt::Key_Space && !(k->modifiers() & ~Qt::KeypadModifier) &&
            receiver == QApplication::focusWidget()) {
            if (auto *view = qobject_cast<QAbstractItemView *>(receiver); view && tickCurrentRow(view)) {
                k->accept();
                return true;
            }
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier) &&
            receiver == QApplication::focusWidget() &&
            (qobject_cast<QPushButton *>(receiver) || qobject_cast<QToolButton *>(receiver)) &&
            !qobject_cast<QDialog *>(receiver->window())) {
            Validation::pressByKey(static_cast<QAbstractButton *>(receiver));
            k->accept();
            return true;
        }
        return false;
    }

private:
    // True when the window holding the focus owns the key; on the key press
    // itself, the control is pressed.
    static bool answerMnemonic(const QKeyEvent *k, bool act)
    {
        ChildWindow *window = windowOfKeys();
        if (!window)
            return false;
        const QKeySequence keys = pressed(k);
        QList<WindowKeys::Mnemonic> enabled, disabled;
        for (const WindowKeys::Mnemonic &m : WindowKeys::shown(window))
            if (m.keys == keys)
                (m.control->isEnabled() ? enabled : disabled) << m;
        if (enabled.isEmpty() && disabled.isEmpty())
            return false;
        if (!act)
            return true;
        if (enabled.size() == 1) {
            press(enabled.first());
        } else if (enabled.size() > 1) {
            // Two controls with one mnemonic: each press moves the focus on
            // to the next of them, pressing none.
            qsizetype next = 0;
            for (qsizetype i = 0; i < enabled.size(); ++i)
                if (enabled.at(i).control->hasFocus())
                    next = (i + 1) % enabled.size();
            enabled.at(next).control->setFocus(Qt::ShortcutFocusReason);
        } else if (qobject_cast<QAbstractButton *>(disabled.first().control)) {
            press(disabled.first());
        }
        return true;
    }
};
} // namespace

void WindowKeys::install()
{
    static KeysFilter *filter = nullptr;
    if (filter)
        return;
    filter = new KeysFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

QList<WindowKeys::Mnemonic> WindowKeys::shown(QWidget *window)
{
    QList<Mnemonic> list;
    auto add = [&](QWidget *control, const QString &text, int tab = -1) {
        const QKeySequence keys = QKeySequence::mnemonic(text);
        if (!keys.isEmpty())
            list << Mnemonic{control, tab, keys};
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || !ownControl(w, window))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            add(b, b->text());
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->buddy() && label->textFormat() != Qt::RichText)
                add(label, label->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            add(group, group->title());
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i) && bar->isTabEnabled(i))
                    add(bar, bar->tabText(i), i);
        }
    }
    return list;
}
