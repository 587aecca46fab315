/*
 * Limits what a person can enter in the list windows' boxes. Line edits are corrected after the
 * edit, by rebuilding the text from the accepted characters, so typing and pasting take the same
 * path. A combo box is guarded earlier, by a filter that swallows printable key presses.
 */
#include "common/ListKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
bool keywordRefused(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 33 && u <= 44) || (u >= 58 && u <= 64) || (u >= 91 && u <= 96) || (u >= 123 && u <= 127);
}

// Filters what a person put into the box, keeping the cursor where it was.
template <class Keep> void filterEdits(QLineEdit *edit, Keep keep, bool upper)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, keep, upper](const QString &typed) {
        QString out;
        out.reserve(typed.size());
        const int pos = edit->cursorPosition();
        int cursor = pos;
        for (int i = 0; i < typed.size(); ++i) {
            if (keep(typed.at(i)))
                out += typed.at(i);
            else if (i < pos)
                --cursor;
        }
        if (upper)
            out = out.toUpper();
        if (out == typed)
            return;
        // setText() does not emit textEdited, so this handler is not entered again.
        edit->setText(out);
        edit->setCursorPosition(qBound(0, cursor, int(out.size())));
    });
}

class NoTyping : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(event);
        const QString t = k->text();
        // Enter and Backspace carry control characters and arrows carry no text, so they pass.
        return !t.isEmpty() && t.at(0).isPrint();
    }
};
} // namespace

void ListKeys::keyword(QLineEdit *edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    filterEdits(
        edit, [](QChar c) { return !keywordRefused(c); }, true);
}

void ListKeys::number(QLineEdit *edit, bool comma, int maxLength)
{
    edit->setMaxLength(maxLength);
    filterEdits(
        edit,
        [comma](QChar c) {
            return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (comma && c == QLatin1Char(','));
        },
        false);
}

void ListKeys::noTyping(QComboBox *box)
{
    box->installEventFilter(new NoTyping(box));
}
