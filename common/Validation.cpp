#include "Validation.h"

#include "ChildWindow.h"
#include "Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>

// How it works: the application's focus changes are watched. When the focus
// leaves a field that has a validator for a control of the same window that
// causes validation, the validator runs; a refusal puts the focus back on the
// field and remembers the control that was refused, so that the click that was
// on its way to it is swallowed and an acting button does not run its handler.
namespace {
const char *const NoValidationProperty = "zzCausesNoValidation";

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
    // that has a validator.
    QWidget *fieldOf(QWidget *w) const
    {
        for (QWidget *p = w; p; p = p->parentWidget()) {
            if (m_validators.contains(p))
                return p;
            if (qobject_cast<ChildWindow *>(p) || p->isWindow())
                break;
        }
        return nullptr;
    }

    bool run(QWidget *field)
    {
        const auto it = m_validators.constFind(field);
        if (it == m_validators.constEnd())
            return true;
        const std::function<bool()> validate = it.value(); // the validator may replace itself
        bool accepted = false;
        m_running = true;
        if (!Trap([&] { accepted = validate(); }))
            accepted = false;
        m_running = false;
        return accepted;
    }

    void refuse(QWidget *field, QWidget *target)
    {
        m_restoring = true;
        if (field->isVisible() && field->isEnabled())
            field->setFocus(Qt::OtherFocusReason);
        m_restoring = false;
        m_refusedTarget = target;
    }

    bool validatePending()
    {
        if (m_refusedTarget) { // the field refused this very control a moment ago
            m_refusedTarget = nullptr;
            return false;
        }
        QWidget *focus = QApplication::focusWidget();
        QWidget *field = focus ? fieldOf(focus) : nullptr;
        if (!field)
            return true;
        if (run(field))
            return true;
        if (field->isVisible() && field->isEnabled() && QApplication::focusWidget() != field) {
            m_restoring = true;
            field->setFocus(Qt::OtherFocusReason);
            m_restoring = false;
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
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

    static QWidget *windowOf(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (qobject_cast<ChildWindow *>(p) || p->isWindow())
                return p;
        return nullptr;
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

    void focusChanged(QWidget *old, QWidget *now)
    {
        if (m_restoring || m_running || !old || !now)
            return;
        m_refusedTarget = nullptr;
        QWidget *field = fieldOf(old);
        if (!field || field == now || field->isAncestorOf(now))
            return;
        // Only a move inside the same window validates: a message box, another
        // window or a closing window is no reason to hold the field.
        if (windowOf(field) != windowOf(now) || !causesValidation(now))
            return;
        if (!run(field))
            refuse(field, now);
    }

    QHash<QWidget *, std::function<bool()>> m_validators;
    QPointer<QWidget> m_refusedTarget;
    bool m_restoring = false;
    bool m_running = false;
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

void Validation::onAction(QAbstractButton *button, std::function<void()> handler)
{
    Validator::instance(); // watching starts before the first click
    QObject::connect(button, &QAbstractButton::clicked, button, [h = std::move(handler)] {
        if (Validator::instance().validatePending())
            Trap(h);
    });
}
