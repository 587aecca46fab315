#include "common/DateBoxes.h"

#include "common/DateEntry.h"
#include "common/MsgBox.h"
#include "common/TypedChanges.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <optional>

// How it works: the digits and separators typed into a date box whose parts
// are all typed as digits never reach the box. They go into a DateEntry, whose
// text the box's editor shows as it is, without the box reading it (its own
// reading takes each part against the parts shown beside it and lets a
// separator typed after a full part eat the next one). Whenever the entry as
// it stands is a date, the box takes it, so that the window follows the typing
// as it did. Any other key, a click, the wheel or the focus leaving ends the
// entry: the date it reads is the box's, or it is refused and the box goes
// back to the date it held before the first digit.
//
// The focus leaving is checked with the window's own check of the box, by the
// field validation (Validation asks `typing` and `readTyped`), so that a
// refused date keeps the focus and the click that was on its way elsewhere
// does not act. A move that validation does not check is read just after it.
namespace {
QDateTimeEdit *dateBoxOf(QObject *o)
{
    if (auto *d = qobject_cast<QDateTimeEdit *>(o))
        return d;
    if (qobject_cast<QLineEdit *>(o))
        return qobject_cast<QDateTimeEdit *>(o->parent());
    return nullptr;
}

QLineEdit *editorOf(const QDateTimeEdit *box)
{
    return box->findChild<QLineEdit *>();
}

bool plain(const QKeyEvent *e)
{
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isDigit(const QKeyEvent *e)
{
    const QString t = e->text();
    return plain(e) && t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9');
}

bool isLetter(const QKeyEvent *e)
{
    const QString t = e->text();
    return plain(e) && t.size() == 1 && t.at(0).isLetter();
}

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

bool takesTyping(const QDateTimeEdit *box)
{
    return box->isEnabled() && !box->isReadOnly() && editorOf(box);
}

DateLayout layoutOf(const QDateTimeEdit *box)
{
    return DateLayout(box->displayFormat(), box->locale());
}

// The part the digits typed go into: the first one with the whole date
// selected, else the one the cursor or the selection stands in; -1 at the
// end of the date.
int firstPart(QDateTimeEdit *box, const DateLayout &layout)
{
    const QLineEdit *line = editorOf(box);
    const QString text = line->text();
    if (line->hasSelectedText() && line->selectedText() == text)
        return 0;
    const QStringList parts = layout.texts(box->date());
    if (layout.join(parts) != text)
        return qBound(0, box->currentSectionIndex(), layout.count() - 1);
    return layout.partAt(parts, line->hasSelectedText() ? line->selectionStart() : line->cursorPosition());
}

void selectPart(QDateTimeEdit *box, int part)
{
    box->setCurrentSectionIndex(part);
    box->setSelectedSection(box->sectionAt(part));
}

// How a refused date is told: not at all (its box is gone), by its message,
// or by its message with the focus held in the box.
enum class Say { Nothing, Message, MessageAndFocus };

class Watch : public QObject
{
public:
    explicit Watch(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

    bool typing(const QWidget *w) const { return m_entry && m_box && m_box == w; }

    // The entry read as its box is left.
    bool read()
    {
        if (!m_entry)
            return true;
        if (!m_box) {
            m_entry.reset();
            return true;
        }
        return finish(Say::Message); // the validation holds the focus
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_entry && !m_box)
            m_entry.reset(); // its box is gone
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent *>(event));
        case QEvent::ShortcutOverride:
            return shortcutOverride(watched, static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m_entry && watched->isWidgetType() && !finish(Say::MessageAndFocus))
                return swallow(event);
            break;
        case QEvent::Wheel:
            if (m_entry && inBox(watched) && !finish(Say::MessageAndFocus))
                return swallow(event);
            break;
        case QEvent::MouseButtonRelease:
            if (qobject_cast<QLineEdit *>(watched))
                if (QDateTimeEdit *box = dateBoxOf(watched); box && box->isEnabled() && !box->isReadOnly())
                    selectClickedPart(box);
            break;
        case QEvent::FocusIn:
            if (m_entry && dateBoxOf(watched) == m_box)
                show(); // back from a box or another window: the typing as it was
            break;
        case QEvent::FocusOut:
            if (m_entry && dateBoxOf(watched) == m_box)
                leftBox();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool swallow(QEvent *event)
    {
        event->accept();
        return true;
    }

    bool inBox(QObject *o) const
    {
        return m_box && o->isWidgetType() && (o == m_box || m_box->isAncestorOf(static_cast<QWidget *>(o)));
    }

    bool keyPress(QObject *watched, QKeyEvent *e)
    {
        QDateTimeEdit *box = dateBoxOf(watched);
        if (m_swallowKey) {
            m_swallowKey = false;
            if (box)
                return true;
        }
        if (!box || !takesTyping(box) || isModifier(e->key()))
            return false;
        const DateLayout layout = layoutOf(box);
        if (!layout.typable()) {
            if (isDigit(e))
                startInFirstPart(box);
            return false;
        }
        if (m_entry && (m_box != box || editorOf(box)->text() != m_shown))
            m_entry.reset(); // the box was given another date meanwhile
        const QString t = e->text();
        const bool digit = isDigit(e);
        const bool separator = plain(e) && t.size() == 1 && layout.isSeparator(t.at(0));
        if (!m_entry) {
            if (separator)
                return true; // nothing typed to close: a separator never skips a part
            if (!digit && !isLetter(e))
                return false;
            const int first = firstPart(box, layout);
            if (!digit && (first < 0 || !layout.named(first)))
                return false;
            if (first < 0) { // the date is typed whole: the digit has no place
                QApplication::beep();
                return true;
            }
            m_box = box;
            m_entry.emplace(layout, box->date(), first);
            TypedChanges::touch(box); // the keys it takes reach no other watcher of the typing
        }
        if (digit || namesMonth(e)) {
            if (!(digit ? m_entry->digit(t.at(0)) : m_entry->letter(t.at(0))))
                QApplication::beep();
            typed();
            return true;
        }
        if (separator) {
            m_entry->separator();
            typed();
            return true;
        }
        if (e->key() == Qt::Key_Backspace && plain(e)) {
            m_entry->backspace();
            if (m_entry->empty())
                dropEntry();
            else
                typed();
            return true;
        }
        return !finish(Say::MessageAndFocus); // any other key: the date typed is read first
    }

    // A key that may be a shortcut (Alt+S for "&Simpan") reads the date typed
    // before it acts; refused, the key does nothing.
    bool shortcutOverride(QObject *watched, QKeyEvent *e)
    {
        m_swallowKey = false;
        if (!m_entry || dateBoxOf(watched) != m_box || isModifier(e->key()) || e->key() == Qt::Key_Backspace)
            return false;
        const QString t = e->text();
        if (isDigit(e) || namesMonth(e) || (plain(e) && t.size() == 1 && layoutOf(m_box).isSeparator(t.at(0))))
            return false;
        if (finish(Say::MessageAndFocus))
            return false;
        m_swallowKey = true;
        return swallow(e);
    }

    // A letter of the month's name, the entry standing in a month shown by its name.
    bool namesMonth(const QKeyEvent *e) const
    {
        return isLetter(e) && m_entry && !m_entry->complete() && layoutOf(m_box).named(m_entry->current());
    }

    // After each key: the box takes the date as soon as the entry reads as one.
    void typed()
    {
        QPointer<QDateTimeEdit> box = m_box;
        const DateEntry::Reading r = m_entry->read(box->minimumDate(), box->maximumDate());
        if (r.date.isValid() && r.date != box->date()) {
            box->setDate(r.date);
            if (!box || !m_entry || box->date() != r.date) { // the window answered with a date of its own
                m_entry.reset();
                return;
            }
        }
        if (m_entry->complete())
            finish(Say::MessageAndFocus);
        else
            show();
    }

    // The editor shows the entry as it is typed, the box not reading it.
    void show()
    {
        QLineEdit *line = editorOf(m_box);
        // Showing its own text, the box follows the part typed next; showing
        // digits it cannot read yet, it must not read them.
        const DateLayout layout = layoutOf(m_box);
        std::optional<QSignalBlocker> blockLine;
        if (line->text() != m_entry->text() || m_entry->text() != layout.join(layout.texts(m_box->date()))) {
            blockLine.emplace(line);
            const QValidator *validator = line->validator();
            line->setValidator(nullptr);
            line->setText(m_entry->text());
            line->setValidator(validator);
        }
        m_box->setCurrentSectionIndex(qMin(m_entry->current(), m_box->sectionCount() - 1));
        const DateLayout::Span s = m_entry->selection();
        if (s.length > 0)
            line->setSelection(s.start, s.length);
        else
            line->setCursorPosition(s.start);
        m_shown = line->text();
    }

    void dropEntry()
    {
        const DateEntry entry = *m_entry;
        m_entry.reset();
        m_box->setDate(entry.start());
        selectPart(m_box, entry.first());
    }

    // Ends the entry: its date is the box's, or it is refused and the box goes
    // back to the date it held. False when refused.
    bool finish(Say say)
    {
        const DateEntry entry = *m_entry;
        m_entry.reset();
        QPointer<QDateTimeEdit> box = m_box;
        if (!box)
            return true;
        const DateEntry::Reading r = entry.read(box->minimumDate(), box->maximumDate());
        if (r.date.isValid()) {
            box->setDate(r.date); // the box's own text again, also for the date it held
            if (box && entry.complete()) {
                box->setCurrentSectionIndex(box->sectionCount() - 1);
                editorOf(box)->setCursorPosition(int(editorOf(box)->text().size()));
            } else if (box) {
                selectPart(box, entry.current());
            }
            return true;
        }
        box->setDate(entry.start());
        if (say == Say::Nothing)
            return false;
        MsgBox(r.refusal, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        if (say == Say::MessageAndFocus && box && box->isVisible() && box->isEnabled()) {
            if (!box->hasFocus())
                box->setFocus(Qt::OtherFocusReason);
            selectPart(box, entry.first());
        }
        return false;
    }

    // The focus left the box with the entry unread. The field validation reads
    // it when it checks the move; a move it does not check (to a button that
    // does not validate, another window, a box closing) is read here after it.
    void leftBox()
    {
        QMetaObject::invokeMethod(
            this,
            [this, box = m_box] {
                if (!m_entry || m_box != box || !box || box->hasFocus())
                    return;
                QWidget *focus = QApplication::focusWidget();
                if (!focus) // the window lost the activation: the typing waits for its return
                    return;
                const bool shown = box->isVisible();
                finish(!shown ? Say::Nothing : focus->window() == box->window() ? Say::MessageAndFocus : Say::Message);
            },
            Qt::QueuedConnection);
    }

    // After the click has put the cursor in a part (a drag that selected text
    // keeps its selection).
    static void selectClickedPart(QDateTimeEdit *box)
    {
        QPointer<QDateTimeEdit> b = box;
        QMetaObject::invokeMethod(
            box,
            [b] {
                QLineEdit *line = b ? b->findChild<QLineEdit *>() : nullptr;
                if (line && line->hasFocus() && !line->hasSelectedText() &&
                    b->currentSection() != QDateTimeEdit::NoSection)
                    b->setSelectedSection(b->currentSection());
            },
            Qt::QueuedConnection);
    }

    static void startInFirstPart(QDateTimeEdit *box)
    {
        QLineEdit *line = box->findChild<QLineEdit *>();
        if (!line || box->sectionCount() < 2 || line->selectedText() != line->text() || line->text().isEmpty())
            return;
        box->setCurrentSectionIndex(0);
        box->setSelectedSection(box->sectionAt(0));
    }

    QPointer<QDateTimeEdit> m_box;
    std::optional<DateEntry> m_entry;
    QString m_shown;           // what the editor showed of the entry
    bool m_swallowKey = false; // the key of a refused shortcut
};

Watch &watch()
{
    static Watch *w = new Watch(qApp);
    return *w;
}
} // namespace

void DateBoxes::install()
{
    watch();
}

bool DateBoxes::typing(const QWidget *box)
{
    return box && watch().typing(box);
}

bool DateBoxes::readTyped(QWidget *box)
{
    return !typing(box) || watch().read();
}
