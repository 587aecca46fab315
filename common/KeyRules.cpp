#include "common/KeyRules.h"

#include "library/core/PlainText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

// Typed characters are filtered as they arrive (the text never holds a refused
// character); whatever else a person puts in (paste, drop, the context menu) is
// caught after the edit: the inserted part is worked out against the text
// before and filtered the same way. Text set by the program is left alone.
namespace {
const QString Forbidden = QStringLiteral(";'*{}");

bool droppedByPaymentText(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 33 && u <= 44) || (u >= 58 && u <= 64) || (u >= 91 && u <= 96) || (u >= 123 && u <= 127);
}

bool hasControl(const QString &text)
{
    return PlainText::hasControl(text);
}

QString filtered(const QString &text, int rules)
{
    if (rules & KeyRules::BlockAll)
        return QString();
    QString out;
    out.reserve(text.size());
    for (const QChar c : hasControl(text) ? KeyRules::withoutControls(text) : text) {
        if ((rules & KeyRules::DigitsOnly) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            continue;
        if ((rules & KeyRules::NoForbidden) && Forbidden.contains(c))
            continue;
        if ((rules & KeyRules::DigitsAndComma) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
            c != QLatin1Char(','))
            continue;
        if ((rules & KeyRules::PaymentText) && droppedByPaymentText(c))
            continue;
        out += c;
    }
    if (rules & (KeyRules::UpperCase | KeyRules::PaymentText))
        out = out.toUpper();
    return out;
}

bool isPrintable(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return !text.isEmpty();
}

// Moves the focus on as the Tab key would.
void focusNext(QWidget *w)
{
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)) {
        // These take Tab as text: walk the focus chain instead.
        for (QWidget *n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
            if ((n->focusPolicy() & Qt::TabFocus) && n->isVisible() && n->isEnabled() && n->window() == w->window() &&
                !n->focusProxy()) {
                n->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        return;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(w, &tab);
}

class RuleFilter : public QObject
{
public:
    RuleFilter(QWidget *target, int rules) : QObject(target), m_rules(rules)
    {
        setObjectName(QStringLiteral("zzKeyRules"));
        m_edit = qobject_cast<QLineEdit *>(target);
        if (m_edit) {
            m_before = m_edit->text();
            connect(m_edit, &QLineEdit::textEdited, this, &RuleFilter::edited);
            connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_before = t; });
        }
        target->installEventFilter(this);
    }
    void setRules(int rules) { m_rules = rules; }
    int rules() const { return m_rules; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        if ((m_rules & KeyRules::EnterAsTab) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNext(static_cast<QWidget *>(watched));
            return true; // never reaches a dialog's default button
        }
        if (!m_edit)
            return false;
        if (k->matches(QKeySequence::Paste) && !m_edit->inputMask().isEmpty() && !m_edit->isReadOnly() &&
            !(m_rules & KeyRules::BlockAll)) {
            // A mask stops taking the pasted text at a control character;
            // it gets the text without them.
            const QString clip = QApplication::clipboard()->text();
            if (!hasControl(clip))
                return false;
            m_edit->insert(KeyRules::withoutControls(clip));
            return true;
        }
        if ((m_rules & KeyRules::BlockAll) && (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete))
            return true;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || !isPrintable(k->text()))
            return false; // Backspace, moves and shortcuts (paste is caught after the edit)
        const QString allowed = filtered(k->text(), m_rules);
        if (allowed == k->text())
            return false;
        if ((m_rules & KeyRules::Beep) && allowed.isEmpty())
            QApplication::beep();
        if (!allowed.isEmpty() && !m_edit->isReadOnly())
            m_edit->insert(allowed);
        return true;
    }

private:
    void edited(const QString &after)
    {
        if (m_rules & KeyRules::BlockAll) {
            restore(m_before, m_edit->cursorPosition());
            return;
        }
        if (m_edit->text() != after) {
            // Another handler of the box has put its own text in already.
            if (hasControl(m_edit->text()))
                keepWithoutControls(m_edit->text(), m_edit->cursorPosition());
            return;
        }
        const QString &before = m_before;
        qsizetype head = 0;
        while (head < before.size() && head < after.size() && before.at(head) == after.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < before.size() - head && tail < after.size() - head &&
               before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
            ++tail;
        const QString inserted = after.mid(head, after.size() - head - tail);
        const QString allowed = filtered(inserted, m_rules);
        const QString text = after.left(head) + allowed + after.right(tail);
        const int cursor = int(head + allowed.size());
        if (hasControl(text))
            keepWithoutControls(text, cursor); // what the box held before goes too
        else if (allowed != inserted)
            restore(text, cursor);
    }

    void keepWithoutControls(const QString &text, int cursor)
    {
        const QString left = KeyRules::withoutControls(text.left(cursor));
        restore(left + KeyRules::withoutControls(text.mid(cursor)), int(left.size()));
    }

    void restore(const QString &text, int cursor)
    {
        m_edit->setText(text);
        m_edit->setCursorPosition(qMin(cursor, int(text.size())));
    }

    int m_rules;
    QLineEdit *m_edit = nullptr;
    QString m_before;
};

RuleFilter *filterOf(const QWidget *w)
{
    return w->findChild<RuleFilter *>(QStringLiteral("zzKeyRules"), Qt::FindDirectChildrenOnly);
}
} // namespace

void KeyRules::apply(QLineEdit *edit, int rules, int maxLength)
{
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    if (RuleFilter *f = filterOf(edit))
        f->setRules(rules);
    else
        new RuleFilter(edit, rules);
}

void KeyRules::enterAsTab(QWidget *widget)
{
    if (RuleFilter *f = filterOf(widget))
        f->setRules(f->rules() | EnterAsTab);
    else
        new RuleFilter(widget, EnterAsTab);
}

int KeyRules::rulesOf(const QWidget *widget)
{
    const RuleFilter *f = widget ? filterOf(widget) : nullptr;
    return f ? f->rules() : None;
}

QString KeyRules::forbiddenCharacters()
{
    return Forbidden;
}

QString KeyRules::withoutControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (!PlainText::isControl(u))
            out += text.at(i);
        else if (u == u'\t' || u == u'\n' || u == u'\r')
            out += QLatin1Char(' ');
        if (u == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i; // CR LF: one line break
    }
    return out;
}

namespace {
// Gives every line edit without rules of its own the control characters'
// filter when it is first shown; a date box's editor is the date box's own.
class ControlGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && !qobject_cast<QAbstractSpinBox *>(edit->parent()) && !filterOf(edit))
            new RuleFilter(edit, KeyRules::None);
        return false;
    }
};
} // namespace

void KeyRules::install()
{
    static ControlGuard *guard = nullptr;
    if (guard)
        return;
    guard = new ControlGuard(qApp);
    qApp->installEventFilter(guard);
}
