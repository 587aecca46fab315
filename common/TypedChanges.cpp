#include "common/TypedChanges.h"

#include "common/ChildWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace {
const char *const NoDataProperty = "zzHoldsNoData";

// A number as a box shows it ("1.500.000", "(1.560)", "2,50") or while it is
// typed ("1500000", "2,5") reads the same; anything else is its text.
QString canonical(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(\\(?)(-?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d*))?\\)?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch())
        return QLatin1Char('t') + text;
    QString fraction = m.captured(4);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const bool negative = !m.captured(1).isEmpty() || !m.captured(2).isEmpty();
    return QStringLiteral("n%1%2,%3")
        .arg(negative ? QStringLiteral("-") : QString(), m.captured(3).remove(QLatin1Char('.')), fraction);
}

QString valueOf(QWidget *w)
{
    if (auto *d = qobject_cast<QDateTimeEdit *>(w))
        return d->dateTime().toString(Qt::ISODate);
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return QString::number(c->currentIndex()) + QLatin1Char('|') + c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return canonical(e->text());
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    return QString();
}

bool readOnly(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->isReadOnly();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->isReadOnly();
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return t->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->isReadOnly();
    return false;
}

// A control that holds a value on its own (a box inside a date box or a
// combo, and a calendar or list that pops up from one, count as that box).
bool holdsValue(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
        return true;
    auto *b = qobject_cast<QAbstractButton *>(w);
    return b && b->isCheckable();
}

// The control of a window that an input event for `receiver` uses (null when
// it uses none that holds the window's data), and that window's record (null
// outside every window).
QWidget *controlOf(QWidget *receiver, TypedChanges **changes)
{
    QWidget *found = nullptr;
    bool noData = false;
    *changes = nullptr;
    for (QWidget *p = receiver; p; p = p->parentWidget()) {
        if (auto *w = qobject_cast<ChildWindow *>(p)) {
            *changes = w->typedChanges();
            return noData ? nullptr : found;
        }
        if (p->property(NoDataProperty).toBool())
            noData = true;
        if (qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p))
            found = p; // the outermost: a date box, not the year box of its calendar
        else if (!found && holdsValue(p))
            found = p;
    }
    return nullptr;
}

bool usesValue(const QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        return !(k->modifiers() & Qt::AltModifier) && !(k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35);
    }
}

// Watches the input of the whole application for the windows' records.
class InputWatch : public QObject
{
public:
    static void install()
    {
        static InputWatch *watch = nullptr;
        if (!watch && qApp) {
            watch = new InputWatch(qApp);
            qApp->installEventFilter(watch);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool use = false;
        switch (event->type()) {
        case QEvent::KeyPress:
            use = usesValue(static_cast<QKeyEvent *>(event));
            break;
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Drop:
            use = true;
            break;
        case QEvent::FocusIn:
            if (watched->isWidgetType()) {
                TypedChanges *changes = nullptr;
                auto *w = static_cast<QWidget *>(watched);
                QWidget *control = controlOf(w, &changes);
                if (changes)
                    changes->focused(control ? control : w, static_cast<QFocusEvent *>(event)->reason());
            }
            break;
        default:
            break;
        }
        if (use && watched->isWidgetType()) {
            TypedChanges *changes = nullptr;
            if (QWidget *control = controlOf(static_cast<QWidget *>(watched), &changes); control && changes)
                changes->used(control);
        }
        return false;
    }

private:
    using QObject::QObject;
};
} // namespace

TypedChanges::TypedChanges(QWidget *window) : QObject(window), m_window(window)
{
    InputWatch::install();
}

bool TypedChanges::any() const
{
    if (m_noted)
        return true;
    for (const Used &u : m_used)
        if (u.control && valueOf(u.control) != u.before)
            return true;
    return false;
}

void TypedChanges::clear()
{
    m_used.clear();
    m_noted = false;
}

void TypedChanges::used(QWidget *control)
{
    if (readOnly(control) || !control->isEnabled())
        return;
    for (const Used &u : std::as_const(m_used))
        if (u.control == control)
            return; // its value before the first use stays the one compared
    m_used.append({control, valueOf(control)});
}

void TypedChanges::focused(QWidget *control, Qt::FocusReason reason)
{
    if (control == m_focus)
        return; // given back (a message box closed over it)
    m_previous = m_focus;
    m_focus = control;
    m_reason = reason;
}

QWidget *TypedChanges::workingFocus() const
{
    QWidget *f = QApplication::focusWidget();
    if (!f || !m_window->isAncestorOf(f))
        return m_focus;
    // A button that a click or its key took the focus to (Tutup): where the
    // person was before it.
    const bool taken = m_reason == Qt::MouseFocusReason || m_reason == Qt::ShortcutFocusReason;
    if (f == m_focus && qobject_cast<QAbstractButton *>(f) && taken && m_previous && m_previous->isVisible() &&
        m_previous->isEnabled())
        return m_previous;
    return f;
}

void TypedChanges::touch(QWidget *control)
{
    // The window's record, when the control is one of its data controls.
    TypedChanges *changes = nullptr;
    if (QWidget *c = controlOf(control, &changes); c && changes) {
        for (const Used &u : std::as_const(changes->m_used))
            if (u.control == c)
                return;
        changes->m_used.append({c, valueOf(c)});
    }
}

void TypedChanges::exclude(QWidget *control)
{
    control->setProperty(NoDataProperty, true);
}
