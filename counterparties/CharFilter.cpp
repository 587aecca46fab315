/*
 * Cleans what is typed or pasted into a box by rewriting its whole text after a change and putting
 * the caret back. The dropped or allowed characters travel as plain strings, which the box
 * functions capture by value in a handler on the widget's change signal. That handler lives as
 * long as the box, and a second call on the same box adds another one.
 */
#include "counterparties/CharFilter.h"

#include "common/KeyRules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {
// Both ends of a range count: {42, 43} gives * and +.
QString codes(std::initializer_list<std::pair<int, int>> ranges)
{
    QString s;
    for (const auto &[from, to] : ranges)
        for (int c = from; c <= to; ++c)
            s += QChar(c);
    return s;
}

void keepFiltered(QLineEdit *edit, const std::function<QString(const QString &)> &filter)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, filter](const QString &typed) {
        const QString f = filter(typed);
        if (f == typed)
            return;
        // The caret goes back by the number of characters lost: "AB!C" with the caret at 3 becomes
        // "ABC" with it at 2. Without this, setText would leave it at the end.
        const int pos = qMax(0, edit->cursorPosition() - int(typed.size() - f.size()));
        // setText emits no textEdited, so this handler does not run again.
        edit->setText(f);
        edit->setCursorPosition(qMin(pos, int(f.size())));
    });
}

class SwallowEnter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Only the key code is compared, so Shift+Enter is swallowed too.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

QString CharFilter::textDropped()
{
    return codes({{33, 37}, {39, 39}, {42, 43}, {58, 64}, {91, 96}, {126, 127}});
}

QString CharFilter::nameDropped()
{
    return codes({{33, 44}, {58, 64}, {91, 96}, {123, 127}});
}

QString CharFilter::filtered(const QString &text, const QString &dropped, bool upper)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : KeyRules::withoutControls(text))
        if (!dropped.contains(c))
            out += c;
    return upper ? out.toUpper() : out;
}

QString CharFilter::onlyAllowed(const QString &text, const QString &allowed)
{
    QString out;
    for (const QChar c : text)
        if (allowed.contains(c))
            out += c;
    return out;
}

void CharFilter::text(QLineEdit *edit, const QString &dropped, int maxLength)
{
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    keepFiltered(edit, [dropped](const QString &t) { return filtered(t, dropped, true); });
}

void CharFilter::digits(QLineEdit *edit, const QString &extra, int maxLength)
{
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    const QString allowed = QStringLiteral("0123456789") + extra;
    keepFiltered(edit, [allowed](const QString &t) { return onlyAllowed(t, allowed); });
}

void CharFilter::address(QPlainTextEdit *edit, const QString &dropped, int maxLength)
{
    edit->installEventFilter(new SwallowEnter(edit));
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, dropped, maxLength] {
        const QString t = edit->toPlainText();
        QString f = filtered(t, dropped, true);
        // The limit is applied after filtering, so dropped characters use up none of it.
        if (maxLength > 0 && f.size() > maxLength)
            f.truncate(maxLength);
        if (f == t)
            return;
        QTextCursor c = edit->textCursor();
        const int pos = qMax(0, c.position() - int(t.size() - f.size()));
        // setPlainText emits textChanged, which would start this handler again from inside itself.
        const QSignalBlocker block(edit);
        edit->setPlainText(f);
        c = edit->textCursor();
        c.setPosition(qMin(pos, int(f.size())));
        edit->setTextCursor(c);
    });
}
