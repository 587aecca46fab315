#include "common/Validation.h"

#include "common/ChildWindow.h"
#include "common/DateBoxes.h"
#include "common/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QList>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

// How it works: the application's focus changes are watched. When the focus
// leaves a field that has a validator for a control of the same window that
// causes validation, the validator runs; a refusal puts the focus back on the
// field and remembers the control that was refused, so that the click that was
// on its way to it is swallowed and an acting button does not run its handler.
//
// A validator may open a modal dialog (the quick add behind an NPWP check):
// only focus moves inside the window whose validator is running are its own
// doing; the dialog's fields are checked as in any other window.
//
// A refused field holds the focus until the person types or clicks in its
// window again: the window system gives the focus back to a window once a
// message box over it has closed, and that must land in the refused field,
// not in the control the refused move was heading for.
//
// A field whose move away was cut short by a box that took the activation (a
// notice shown as the next control was entered) is checked when the focus
// comes back to another control of its window.
//
// A field left by Tab whose check changed the tab stops (a nil NPWP opens the
// name box for typing) hands the focus to the tab stop that follows it now.
namespace {
const char *const NoValidationProperty = "zzCausesNoValidation";

// The window a field belongs to: its child window, dialog or top-level window.
QWidget *windowOf(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<ChildWindow *>(p) || p->isWindow())
            return p;
    return nullptr;
}

bool takesTabFocus(QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisibleTo(w->window()) && w->isEnabled() &&
           w->isVisible();
}

class Validator : public QObject
{
public:
    static Validator &instance()
    {
        static Validator *v = new Validator(qApp);
        return *v;
    }

    void set(QWidget *field, std::function<bool()> validate)
    {
        if (!validate) {
            m_validators.remove(field);
            return;
        }
        if (!m_validators.contains(field))
            connect(field, &QObject::destroyed, this, [this, field] { m_validators.remove(field); });
        m_validators.insert(field, std::move(validate));
    }

    // The field (the widget itself or the nearest ancestor inside its window)
    // that has a validator, or a date being typed that it has not read yet.
    QWidget *fieldOf(QWidget *w) const
    {
        for (QWidget *p = w; p; p = p->parentWidget()) {
            if (m_validators.contains(p) || DateBoxes::typing(p))
                return p;
            if (qobject_cast<ChildWindow *>(p) || p->isWindow())
                break;
        }
        return nullptr;
    }

    // A date typed into the field is read first; the validator checks the
    // date read.
    bool run(QWidget *field)
    {
        const auto it = m_validators.constFind(field);
        const bool typing = DateBoxes::typing(field);
        if (it == m_validators.constEnd() && !typing)
            return true;
        const std::function<bool()> validate =
            it == m_validators.constEnd() ? nullptr : it.value(); // it may replace itself
        if (field == m_held)
            m_held = nullptr; // checked again: a refusal holds it anew
        QPointer<QWidget> window = windowOf(field);
        m_running.append(window);
        bool accepted = DateBoxes::readTyped(field);
        if (accepted && validate && !Trap([&] { accepted = validate(); }))
            accepted = false;
        m_running.removeOne(window);
        m_running.removeAll(nullptr);
        return accepted;
    }

    void putBack(QWidget *field)
    {
        if (!field->isVisible() || !field->isEnabled() || QApplication::focusWidget() == field)
            return;
        m_restoring = true;
        field->setFocus(Qt::OtherFocusReason);
        m_restoring = false;
    }

    void refuse(QWidget *field, QWidget *target)
    {
        putBack(field);
        m_refusedTarget = target;
        m_held = field;
    }

    bool validatePending()
    {
        if (m_refusedTarget) { // the field refused this very control a moment ago
            m_refusedTarget = nullptr;
            return false;
        }
        QWidget *focus = QApplication::focusWidget();
        QWidget *field = focus ? fieldOf(focus) : nullptr;
        if (!field || (m_passed && field == m_passed))
            return true;
        if (run(field))
            return true;
        putBack(field);
        m_held = field;
        return false;
    }

    bool pressByKey(QAbstractButton *button)
    {
        QPointer<QAbstractButton> b(button);
        m_refusedTarget = nullptr; // a new keystroke starts afresh
        QPointer<QWidget> passed;
        if (causesValidation(button)) {
            if (!validatePending())
                return false;
            QWidget *focus = QApplication::focusWidget();
            passed = focus ? fieldOf(focus) : nullptr;
        }
        if (!b || !b->isEnabled() || !b->isVisible())
            return false;
        m_passed = passed;
        b->click();
        m_passed = nullptr;
        return true;
    }

    bool validateField(QWidget *control)
    {
        QWidget *field = fieldOf(control);
        if (!field || run(field))
            return true;
        putBack(field);
        m_held = field;
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched->isWidgetType())
                personActs(static_cast<QWidget *>(watched), event);
            // The focus moved (and was refused) before the press reaches its
            // widget: the press itself must not act.
            if (m_refusedTarget && watched->isWidgetType()) {
                auto *w = static_cast<QWidget *>(watched);
                if (w == m_refusedTarget || m_refusedTarget->isAncestorOf(w)) {
                    m_refusedTarget = nullptr;
                    return true;
                }
                m_refusedTarget = nullptr;
            }
            break;
        case QEvent::KeyPress:
            m_refusedTarget = nullptr; // a new keystroke starts afresh
            if (watched->isWidgetType())
                personActs(static_cast<QWidget *>(watched), event);
            break;
        case QEvent::FocusIn:
            m_focusReason = static_cast<QFocusEvent *>(event)->reason();
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit Validator(QObject *parent) : QObject(parent)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &Validator::focusChanged);
    }

    // Typing or clicking in the refused field's own window releases its hold
    // (a message box answered over it does not).
    void personActs(QWidget *receiver, QEvent *event)
    {
        if (m_held && event->spontaneous() && receiver->window() == m_held->window())
            m_held = nullptr;
    }

    bool isRunningIn(QWidget *window) const
    {
        for (const QPointer<QWidget> &w : m_running)
            if (w == window)
                return true;
        return false;
    }

    static bool causesValidation(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget()) {
            if (p->property(NoValidationProperty).toBool())
                return false;
            if (qobject_cast<ChildWindow *>(p) || p->isWindow())
                break;
        }
        return true;
    }

    // The tab stop that follows (or precedes) the field inside its window now.
    static QWidget *tabStopAfter(QWidget *field, bool forward)
    {
        QWidget *window = windowOf(field);
        for (QWidget *w = forward ? field->nextInFocusChain() : field->previousInFocusChain(); w && w != field;
             w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if (windowOf(w) == window && !field->isAncestorOf(w) && takesTabFocus(w))
                return w;
        }
        return nullptr;
    }

    void focusChanged(QWidget *old, QWidget *now)
    {
        if (m_restoring)
            return;
        if (!now) {
            // The focus left a field for no widget: a box opened while the
            // move was under way (a notice shown as the next box was entered)
            // took the activation. The field is checked when the focus comes
            // back to another control of its window.
            if (old && !isRunningIn(windowOf(old)))
                if (QWidget *field = fieldOf(old))
                    m_unchecked = field;
            return;
        }
        // A focus move nobody asked for (the window system handing the focus
        // back after a box) does not take it from a refused field.
        const bool byPerson = m_focusReason == Qt::MouseFocusReason || m_focusReason == Qt::TabFocusReason ||
                              m_focusReason == Qt::BacktabFocusReason || m_focusReason == Qt::ShortcutFocusReason;
        if (m_held && !byPerson && now != m_held && !m_held->isAncestorOf(now) && windowOf(now) == windowOf(m_held)) {
            putBack(m_held);
            return;
        }
        const QPointer<QWidget> unchecked = std::exchange(m_unchecked, nullptr);
        if (!old) {
            if (unchecked && leftFor(unchecked, now))
                leave(unchecked, now);
            return;
        }
        if (isRunningIn(windowOf(old)))
            return;
        m_refusedTarget = nullptr;
        if (passOverLocked(old, now))
            return;
        QWidget *field = fieldOf(old);
        if (!field || field == now || field->isAncestorOf(now))
            return;
        // Only a move inside the same window validates: a message box, another
        // window or a closing window is no reason to hold the field.
        if (windowOf(field) != windowOf(now))
            return;
        // A control that does not validate skips the check only when the
        // person went to it to use it (a click, its mnemonic): Tab or Enter
        // onto it checks the field as any other move does.
        const bool toUse = m_focusReason == Qt::MouseFocusReason || m_focusReason == Qt::ShortcutFocusReason;
        if (!causesValidation(now) && toUse)
            return;
        leave(field, now);
    }

    // `field` was left for `now`, a control of its own window outside it.
    static bool leftFor(QWidget *field, QWidget *now)
    {
        return field != now && !field->isAncestorOf(now) && windowOf(field) == windowOf(now) && field->isVisible() &&
               field->isEnabled();
    }

    // The check of a field the focus left for `now`.
    void leave(QWidget *field, QWidget *now)
    {
        const bool byTab = m_focusReason == Qt::TabFocusReason || m_focusReason == Qt::BacktabFocusReason;
        m_held = nullptr;
        const bool forward = m_focusReason == Qt::TabFocusReason;
        QPointer<QWidget> target = now;
        QPointer<QWidget> stopBefore = byTab ? tabStopAfter(field, forward) : nullptr;
        if (!run(field)) {
            refuse(field, now);
            return;
        }
        // Left by Tab: when the check opened or closed tab stops after the
        // field, the focus goes to the one that follows it now.
        if (byTab && target && QApplication::focusWidget() == target) {
            QWidget *next = tabStopAfter(field, forward);
            if (next && next != stopBefore && next != target)
                next->setFocus(m_focusReason);
        }
    }

    static bool locked(QWidget *w) { return Look::isReadOnlyLook(w); }

    // The first tab stop after `from` in that direction that is not locked.
    static QWidget *unlockedStop(QWidget *from, bool forward)
    {
        QWidget *window = windowOf(from);
        for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
             w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
            if (windowOf(w) == window && takesTabFocus(w) && !locked(w))
                return w;
        return nullptr;
    }

    // Tab from a box that takes typing onto a locked one goes on to the next
    // box that is not locked; the box left is checked first. (Among locked boxes
    // only, a window shown for reading, Tab goes from one to the next.)
    bool passOverLocked(QWidget *old, QWidget *now)
    {
        const bool byTab = m_focusReason == Qt::TabFocusReason || m_focusReason == Qt::BacktabFocusReason;
        if (!byTab || !locked(now) || locked(old) || windowOf(old) != windowOf(now))
            return false;
        QWidget *field = fieldOf(old);
        if (field && !field->isAncestorOf(now) && causesValidation(now)) {
            m_held = nullptr;
            if (!run(field)) {
                refuse(field, now);
                return true;
            }
        }
        if (QApplication::focusWidget() != now)
            return true; // the check sent the focus elsewhere
        if (QWidget *next = unlockedStop(now, m_focusReason == Qt::TabFocusReason); next && next != now) {
            const Qt::FocusReason reason = m_focusReason;
            m_restoring = true;
            next->setFocus(reason);
            m_restoring = false;
        }
        return true;
    }

    QHash<QWidget *, std::function<bool()>> m_validators;
    QPointer<QWidget> m_refusedTarget;
    QPointer<QWidget> m_held;           // a refused field that keeps the focus
    QPointer<QWidget> m_passed;         // checked just now for the button being pressed by its key
    QPointer<QWidget> m_unchecked;      // left while a box took the activation
    QList<QPointer<QWidget>> m_running; // windows whose validator is running
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason;
    bool m_restoring = false;
};
} // namespace

void Validation::setValidator(QWidget *field, std::function<bool()> validate)
{
    Validator::instance().set(field, std::move(validate));
}

void Validation::setCausesValidation(QWidget *control, bool causes)
{
    control->setProperty(NoValidationProperty, !causes);
}

bool Validation::validatePending()
{
    return Validator::instance().validatePending();
}

bool Validation::validateField(QWidget *control)
{
    return !control || Validator::instance().validateField(control);
}

void Validation::watchFocus()
{
    Validator::instance();
}

bool Validation::pressByKey(QAbstractButton *button)
{
    return Validator::instance().pressByKey(button);
}

void Validation::onAction(QAbstractButton *button, std::function<void()> handler)
{
    Validator::instance(); // watching starts before the first click
    QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)] {
        if (Validator::instance().validatePending())
            Trap(h);
    });
}
