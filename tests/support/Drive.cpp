/*
 * Plays a person at the keyboard and mouse: key and click events go to real widgets, and the event
 * loop is then drained so that focus, activation and queued work are up to date before the next
 * step. Keys have no fixed receiver; keyTarget() picks it anew for each call, so a Tab followed by
 * type() writes wherever the Tab led. The typing helpers are built from click(), key() and type().
 * Work for a modal dialog has to be registered with whenShown() before the step that opens it,
 * because that step does not return until the dialog closes.
 */
#include "tests/support/Drive.h"

#include "tests/support/Desk.h"

#include "common/ChildWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

namespace {
QWidget *keyTarget()
{
    if (QWidget *f = QApplication::focusWidget())
        return f;
    if (QWidget *a = QApplication::activeWindow())
        return a;
    return nullptr;
}

// A one-shot filter on the whole application, owned by nobody. It stays installed until a window
// of its name is shown and then deletes itself from the queued call.
class ShownWatch : public QObject
{
public:
    ShownWatch(QString name, std::function<void(QWidget *)> work) : m_name(std::move(name)), m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The object name is compared at the moment of the Show event, so a window has to be named
        // before it is shown.
        if (event->type() != QEvent::Show || !watched->isWidgetType() || watched->objectName() != m_name)
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow())
            return false;
        // Taken off before the work is queued, so a second Show of the same window cannot start
        // the work twice.
        qApp->removeEventFilter(this);
        run(QPointer<QWidget>(w));
        return false;
    }

private:
    // The work runs from the dialog's own loop once no hand-over of the
    // activation is waiting lower on the stack.
    void run(QPointer<QWidget> window)
    {
        // A modal dialog gets its Show event before its own loop starts; queuing defers the work
        // into that loop. The context is qApp and the work and name are copied, so deleting the
        // watcher neither cancels the call nor takes away what it needs.
        QMetaObject::invokeMethod(
            qApp,
            [window, work = m_work, name = m_name, self = this] {
                // Working now would nest inside the hand-over's wait and hold it up. Queuing again
                // and returning lets that wait finish first.
                if (window && Desk::busy()) {
                    self->run(window);
                    return;
                }
                delete self;
                if (!window)
                    return;
                Drive::settle();
                if (window && !window->isActiveWindow()) {
                    // A busy X server hands the activation over late: wait
                    // for it as an event (returns as soon as it came).
                    window->activateWindow();
                    (void)QTest::qWaitForWindowActive(window, 20000);
                    Drive::settle();
                }
                // Settling and waiting run events that may destroy the window, so the pointer is
                // tested again before the work gets it.
                if (!window)
                    return;
                work(window);
                Drive::settle();
                // A modal dialog left open would keep its loop running and the test would hang in
                // the step that opened it. The failure is recorded first, then the close lets that
                // step return.
                if (window && window->isVisible()) {
                    QTest::qFail(qPrintable(name + QStringLiteral(" was left open")), __FILE__, __LINE__);
                    if (auto *c = qobject_cast<ChildWindow *>(window.data()))
                        c->closeWindow();
                    else
                        window->close();
                }
            },
            Qt::QueuedConnection);
    }

    QString m_name;
    std::function<void(QWidget *)> m_work;
};

} // namespace

void Drive::settle()
{
    Desk::settle();
    // Plain event processing can leave deleteLater() objects alive when it runs in a nested loop,
    // so they are destroyed here explicitly. A window that goes this way may queue another
    // hand-over, hence the second Desk::settle().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Desk::settle();
}

void Drive::show(QWidget *window)
{
    if (auto *c = qobject_cast<ChildWindow *>(window))
        c->showChild();
    else
        window->show();
    settle();
    // A child window in the client area is not a top-level window; activation is asked of the one
    // that contains it.
    QWidget *top = window->window();
    if (!top->isActiveWindow()) {
        top->activateWindow();
        (void)QTest::qWaitForWindowActive(top, 20000); // an event wait: returns once active
    }
    settle();
}

QWidget *Drive::focused()
{
    return QApplication::focusWidget();
}

QString Drive::focusName()
{
    // Names starting with "qt_" belong to Qt's inner editors. For a focused "qt_spinbox_lineedit"
    // the walk goes on to the date box around it and gives that name.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString();
}

QWidget *Drive::activeWindow()
{
    return QApplication::activeWindow();
}

void Drive::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *t = keyTarget();
    if (!t) {
        QTest::qFail("no window is active for the key", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(t, key, modifiers);
    settle();
}

void Drive::tab(int times)
{
    for (int i = 0; i < times; ++i)
        key(Qt::Key_Tab);
}

void Drive::backtab(int times)
{
    for (int i = 0; i < times; ++i)
        key(Qt::Key_Backtab, Qt::ShiftModifier);
}

void Drive::enter()
{
    key(Qt::Key_Return);
}

void Drive::escape()
{
    key(Qt::Key_Escape);
}

void Drive::alt(char letter)
{
    QPointer<QWidget> window = QApplication::activeWindow(); // the key may close it
    const char16_t c = QChar::fromLatin1(letter).toUpper().unicode();
    // Only letters and digits map to a key: 'o' becomes 'O', which is 14 after 'A', giving Key_A +
    // 14 = Key_O; '7' gives Key_0 + 7.
    key(c >= '0' && c <= '9' ? Qt::Key(Qt::Key_0 + (c - '0')) : Qt::Key(Qt::Key_A + (c - 'A')), Qt::AltModifier);
    // An accelerator presses its button and lets it go a moment later: the
    // click happens then.
    if (!window)
        return;
    // The click may close the window: its buttons are watched, not held.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        buttons << b;
    for (const QPointer<QAbstractButton> &p : buttons)
        if (p && p->isDown())
            (void)QTest::qWaitFor([p] { return !p || !p->isDown(); }, 2000);
    settle();
}

void Drive::type(const QString &text)
{
    QWidget *t = keyTarget();
    if (!t) {
        QTest::qFail("no window is active for typing", __FILE__, __LINE__);
        return;
    }
    QTest::keyClicks(t, text);
    settle();
}

void Drive::typeIn(QWidget *box, const QString &text)
{
    click(box);
    // A spin box or a combo may hand the focus to its inner editor, so a focused descendant counts
    // as the box too.
    if (QApplication::focusWidget() != box && !box->isAncestorOf(QApplication::focusWidget()))
        return; // the click was refused: the focus stays where a check holds it
    key(Qt::Key_A, Qt::ControlModifier);
    // Typing an empty text sends no key and would leave the selected text standing, so Delete
    // clears it.
    if (text.isEmpty())
        key(Qt::Key_Delete);
    else
        type(text);
}

// A null pos means the middle, so the exact corner (0, 0) cannot be asked for. A given pos is
// taken in the control's own coordinates.
void Drive::click(QWidget *control, QPoint pos)
{
    if (!control) {
        QTest::qFail("no control to click", __FILE__, __LINE__);
        return;
    }
    QWidget *target = control;
    // The middle of a spin or date box is its inner line editor, which would get a person's click
    // there.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(control); spin && pos.isNull())
        target = spin->findChild<QWidget *>(QStringLiteral("qt_spinbox_lineedit"));
    if (!target)
        target = control;
    if (pos.isNull()) {
        pos = target->rect().center();
        // A check or an option button takes a click on its box and caption
        // only, however wide its layout makes it.
        auto *b = qobject_cast<QAbstractButton *>(target);
        // For a check box laid out 300 wide whose click area is the left 80, the click lands near
        // x 40; the middle at 150 would miss it.
        if (b && (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            o.rect = b->rect();
            pos = b->style()
                      ->subElementRect(qobject_cast<QCheckBox *>(b) ? QStyle::SE_CheckBoxClickRect
                                                                    : QStyle::SE_RadioButtonClickRect,
                                       &o, b)
                      .center();
        }
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pos);
    settle();
}

void Drive::typeDate(QWidget *dateBox, const QDate &date)
{
    auto *edit = qobject_cast<QDateTimeEdit *>(dateBox);
    if (!edit) {
        QTest::qFail("not a date box", __FILE__, __LINE__);
        return;
    }
    QWidget *line = edit->findChild<QLineEdit *>();
    click(line ? line : edit, QPoint(3, edit->height() / 2));
    if (!edit->hasFocus() && !edit->isAncestorOf(QApplication::focusWidget()))
        return; // the click was refused: the focus stays where a check holds it
    // The two Shift+Right steps select two characters from the start, which relies on a display
    // format that begins with a two-digit day.
    key(Qt::Key_Home);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    // Separators are dropped because the box steps over them by itself: "dd/MM/yyyy" becomes
    // "ddMMyyyy", and 5 March 2024 is typed as "05032024".
    QString digits = edit->displayFormat();
    digits.remove(QRegularExpression(QStringLiteral("[^dMy]")));
    type(edit->locale().toString(date, digits)); // a month by its name as the box names it
}

void Drive::pressAndSlideOff(QWidget *button)
{
    if (!button) {
        QTest::qFail("no button", __FILE__, __LINE__);
        return;
    }
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    settle();
    // The point is relative to the button, so -20, -20 lies above and left of it and the release
    // does not count as a click.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    settle();
}

QWidget *Drive::find(QWidget *root, const QString &name)
{
    // findChild() looks at descendants only, so the root's own name is compared first. A null root
    // ends as a recorded failure and a null result.
    QWidget *w = root ? (root->objectName() == name ? root : root->findChild<QWidget *>(name)) : nullptr;
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    return w;
}

void Drive::whenShown(const QString &windowName, std::function<void(QWidget *)> work)
{
    new ShownWatch(windowName, std::move(work));
}
