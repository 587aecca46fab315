/*
 * Drives the windows under test by keyboard and turns any stall into a failure that names its
 * step. The step name, its running time and a failed flag are shared state: Clerk::step() sets the
 * first two, Clerk::fail() sets the flag, and creating a Desk resets all three. Key functions go
 * through Drive, while the waiting functions process events until a condition holds, the time runs
 * out or the flag is set. Beside them a timer object owned through the Desk checks the running
 * step and closes whatever modal window blocks it. So a Desk has to exist before the first step.
 */
#include "tests/support/Clerk.h"

#include "common/ChildWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
QString g_step;
// Invalid until the first step and again once the Desk is gone; the watch does nothing in that
// state.
QElapsedTimer g_since;
// Ends waits and Tab walks early, so one failure does not cost the full time of each wait after
// it.
bool g_failed = false;

// The window of ours a widget lies in: the nearest child window, else its top level.
QWidget *windowOf(QWidget *w)
{
    // The parents are searched first because a child window embedded in the main window is no top
    // level: window() would give the main window for it.
    for (QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<ChildWindow *>(p))
            return p;
    return w ? w->window() : nullptr;
}

// The caption's letter after "&" (an "&&" is a plain ampersand).
QChar mnemonicOf(const QString &caption)
{
    // Stopping one short of the end ignores a trailing "&". In "A&&B &Cari" the pair at 1 and 2 is
    // skipped, and the "&" at 5 gives 'C'.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toUpper();
        ++i;
    }
    return QChar();
}

// Closes what nobody will answer any more: the topmost modal window.
void closeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QApplication::activePopupWidget();
    // An open menu is a popup, not a modal window, hence the second look before giving up.
    if (!modal)
        return;
    if (auto *c = qobject_cast<ChildWindow *>(modal)) {
        // A child window may refuse to close; hiding it at least takes it off the screen.
        if (!c->closeWindow())
            c->hide();
    } else if (auto *d = qobject_cast<QDialog *>(modal)) {
        d->reject();
    } else {
        modal->close();
    }
}

// The watch: a step that runs past its limit fails by name, and the dialogs
// that hold it are closed until it returns.
class Watch : public QObject
{
public:
    explicit Watch(int limitMs) : m_limit(limitMs)
    {
        // The timer also fires in the nested event loop of a dialog, which is how a step stuck
        // inside one is noticed. A step that blocks without processing events is not.
        m_timer.setInterval(250);
        connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        m_timer.start();
    }

private:
    void check()
    {
        if (!g_since.isValid() || g_since.elapsed() < m_limit)
            return;
        // The failure is reported once, but closing goes on at every tick: of three stacked
        // dialogs the topmost goes first, the next one 250 ms later at the earliest.
        if (!m_reported) {
            m_reported = true;
            Clerk::fail(
                QStringLiteral("did not end within %1 s (a window or a box nobody answers?)").arg(m_limit / 1000));
        }
        closeModal();
    }

    QTimer m_timer;
    int m_limit;
    bool m_reported = false;
};

Watch *g_watch = nullptr;
} // namespace

void Clerk::step(const QString &name)
{
    g_step = name;
    g_since.restart();
}

QString Clerk::stepName()
{
    return g_step;
}

bool Clerk::fail(const QString &what)
{
    g_failed = true;
    // QTest gets this same source position for every failure, so the step name is what tells them
    // apart. qFail() does not leave the caller; callers return the false themselves.
    const QString text = QStringLiteral("step \"%1\": %2").arg(g_step, what);
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
    return false;
}

bool Clerk::failed()
{
    // Also sees failures that did not pass through fail(), such as a QVERIFY in a helper.
    return g_failed || QTest::currentTestFailed();
}

Clerk::Desk::Desk(int stepLimitMs)
{
    g_failed = false;
    g_step.clear();
    g_since.invalidate();
    // There is one watch for the whole program, and the destructor deletes whichever is current,
    // so two Desks must not live at the same time.
    delete g_watch;
    g_watch = new Watch(stepLimitMs);
}

Clerk::Desk::~Desk()
{
    delete g_watch;
    g_watch = nullptr;
    g_since.invalidate();
}

Clerk::Desk &Clerk::Desk::answer(MsgResult result, const QString &textPart)
{
    m_boxes.answer(result, textPart);
    return *this;
}

bool Clerk::Desk::boxesAnswered()
{
    const QStringList f = m_boxes.failures();
    // The box script's failures accumulate; only those past the count already seen are new. With 2
    // seen and 3 in the list, mid(2) reports just the third. Boxes still pending are left for the
    // next call in that case.
    if (f.size() > m_seenFailures) {
        const QStringList fresh = f.mid(m_seenFailures);
        m_seenFailures = int(f.size());
        return fail(QStringLiteral("unexpected box: ") + fresh.join(QLatin1String(" | ")));
    }
    if (m_boxes.pending() > 0) {
        // Read before clear() empties the queue. The seen count is then taken afresh, so a later
        // call starts from the list as it stands after clearing.
        const int n = m_boxes.pending();
        m_boxes.clear();
        m_seenFailures = int(m_boxes.failures().size());
        return fail(QStringLiteral("%1 expected box(es) never came").arg(n));
    }
    return true;
}

namespace {
bool waitUntil(const std::function<bool()> &ready, int ms)
{
    QDeadlineTimer deadline(ms);
    Drive::settle();
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of 0.
    while (!ready()) {
        if (deadline.hasExpired() || g_failed)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}
} // namespace

bool Clerk::waitFor(const std::function<bool()> &ready, const QString &what, int ms)
{
    return waitUntil(ready, ms) || fail(QStringLiteral("waited %1 ms for %2").arg(ms).arg(what));
}

QString Clerk::windowName()
{
    QWidget *f = QApplication::focusWidget();
    // A modal window without a focused control still counts as the current window.
    if (!f)
        f = QApplication::activeModalWidget();
    QWidget *w = windowOf(f);
    return w ? w->objectName() : QString();
}

bool Clerk::window(const QString &name, int ms)
{
    // The message is built only after the wait has ended, so it shows where the focus finally was.
    return waitUntil([&] { return windowName() == name; }, ms) ||
           fail(QStringLiteral("waited %1 ms for the window %2; the focus is in \"%3\" on \"%4\"")
                    .arg(ms)
                    .arg(name, windowName(), Drive::focusName()));
}

bool Clerk::focus(const QString &name, int ms)
{
    return waitUntil([&] { return Drive::focusName() == name; }, ms) ||
           fail(QStringLiteral("waited %1 ms for the focus on %2; it is on \"%3\" in \"%4\"")
                    .arg(ms)
                    .arg(name, Drive::focusName(), windowName()));
}

namespace {
bool moveTo(const QString &name, int limit, bool back)
{
    QStringList seen;
    for (int i = 0; i <= limit; ++i) {
        // Checked before a key is sent: a control that already has the focus costs no Tab. The
        // names passed are kept for the failure message.
        if (Drive::focusName() == name)
            return true;
        seen << Drive::focusName();
        if (back)
            Clerk::backtab();
        else
            Clerk::tab();
        if (g_failed)
            return false;
    }
    return Clerk::fail(QStringLiteral("%1 never reached %2; passed %3")
                           .arg(back ? QStringLiteral("Backtab") : QStringLiteral("Tab"), name, seen.join(',')));
}
} // namespace

bool Clerk::tabTo(const QString &name, int limit)
{
    return moveTo(name, limit, false);
}

bool Clerk::backtabTo(const QString &name, int limit)
{
    return moveTo(name, limit, true);
}

void Clerk::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Drive::key(key, modifiers);
}

void Clerk::tab(int times)
{
    Drive::tab(times);
}

void Clerk::backtab(int times)
{
    Drive::backtab(times);
}

void Clerk::enter()
{
    Drive::enter();
}

void Clerk::escape()
{
    Drive::escape();
}

void Clerk::down(int times)
{
    for (int i = 0; i < times; ++i)
        Drive::key(Qt::Key_Down);
}

void Clerk::alt(char letter)
{
    const QChar c = QChar::fromLatin1(letter).toUpper();
    // Letters are left to Drive::alt(); digits are sent here, '3' becoming Qt::Key_0 + 3, that is
    // Qt::Key_3.
    if (!c.isDigit()) {
        Drive::alt(letter);
        return;
    }
    // Taken before the key, which may close this window or activate another. The buttons are held
    // by QPointer because the key's effects may delete them during the wait.
    QWidget *window = QApplication::activeWindow();
    Drive::key(Qt::Key(Qt::Key_0 + (c.unicode() - '0')), Qt::AltModifier);
    if (!window)
        return;
    // An accelerator presses its control and lets it go a moment later.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        buttons << b;
    for (const QPointer<QAbstractButton> &p : buttons)
        if (p && p->isDown())
            (void)QTest::qWaitFor([p] { return !p || !p->isDown(); }, 2000);
    Drive::settle();
}

void Clerk::ctrl(char letter)
{
    // Works for letters only: 's' gives 'S' - 'A' = 18, and Qt::Key_A + 18 is Qt::Key_S.
    Drive::key(Qt::Key(Qt::Key_A + (QChar::fromLatin1(letter).toUpper().unicode() - 'A')), Qt::ControlModifier);
}

void Clerk::type(const QString &text)
{
    Drive::type(text);
}

bool Clerk::press(const QString &button)
{
    // A missing control and one that is not a button both give null here and share the message.
    auto *b = qobject_cast<QAbstractButton *>(control(button));
    if (!b)
        return fail(QStringLiteral("no button %1 in \"%2\"").arg(button, windowName()));
    const QChar letter = mnemonicOf(b->text());
    if (letter.isNull())
        return fail(QStringLiteral("the button %1 (\"%2\") has no mnemonic").arg(button, b->text()));
    alt(char(letter.toLatin1()));
    // True means the keys were sent, not that the button reacted; the caller waits for the result.
    return true;
}

bool Clerk::typeAt(const QString &name, const QString &text)
{
    // Checked first, since the keys would otherwise land in whatever box has the focus.
    if (Drive::focusName() != name)
        return fail(QStringLiteral("to type \"%1\" into %2, the focus is on \"%3\" in \"%4\"")
                        .arg(text, name, Drive::focusName(), windowName()));
    type(text);
    return true;
}

bool Clerk::tabType(const QString &name, const QString &text)
{
    return tabTo(name) && typeAt(name, text);
}

bool Clerk::menu(QMainWindow *main, const QStringList &path)
{
    // The one false return here that does not fail the step.
    if (path.isEmpty())
        return false;
    QAction *top = nullptr;
    for (QAction *a : main->menuBar()->actions())
        if (a->menu() && a->menu()->objectName() == path.first())
            top = a;
    if (!top)
        return fail(QStringLiteral("no top menu %1").arg(path.first()));
    const QChar letter = mnemonicOf(top->text());
    if (letter.isNull())
        return fail(QStringLiteral("the menu %1 has no mnemonic").arg(top->text()));
    // mnemonicOf() gives upper case, which matches the Qt::Key codes of the letters A to Z.
    QTest::keyClick(main, Qt::Key(letter.unicode()), Qt::AltModifier);
    QMenu *menu = top->menu();
    // For a path A, B, C: Alt opens A, Down finds B, Right opens it, Down finds C, Return triggers
    // it. A path of one name only opens the top menu.
    for (int i = 1; i < path.size(); ++i) {
        if (!waitFor([menu] { return menu->isVisible(); }, QStringLiteral("the menu %1 open").arg(menu->objectName()),
                     5000))
            return false;
        const QString item = path.at(i);
        QAction *target = nullptr;
        for (QAction *a : menu->actions())
            if (a->objectName() == item)
                target = a;
        // Down would never stop on such an item, so it is named here instead of after a full
        // round.
        if (!target || !target->isEnabled() || !target->isVisible())
            return fail(QStringLiteral("the menu item %1 is missing or disabled").arg(item));
        // Down walks the enabled items in order; it wraps after the last.
        for (int n = 0; menu->activeAction() != target; ++n) {
            // Separators count in size(), so the bound allows more than one full round.
            if (n > menu->actions().size() + 1)
                return fail(QStringLiteral("Down never reached %1").arg(item));
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (QMenu *sub = target->menu()) {
            QTest::keyClick(menu, Qt::Key_Right);
            menu = sub;
        } else {
            QTest::keyClick(menu, Qt::Key_Return);
        }
    }
    Drive::settle();
    return true;
}

void Clerk::onModal(const QString &name, std::function<void()> work)
{
    // Taken when the handler is registered, not when the window appears. Both step() calls restart
    // the clock: the work gets a full limit of its own, and the outer step a new one afterwards.
    const QString outer = g_step;
    Drive::whenShown(name, [name, outer, work = std::move(work)](QWidget *) {
        step(outer + QStringLiteral(" / ") + name);
        // After a failure the work is skipped, so nothing here answers the window.
        if (!failed())
            work();
        step(outer);
    });
}

QWidget *Clerk::control(const QString &name)
{
    QWidget *f = QApplication::focusWidget();
    // The focused window comes first because several open windows may hold controls of the same
    // name. Inside it a hidden control is found too; elsewhere only a visible one counts.
    if (QWidget *w = windowOf(f)) {
        if (w->objectName() == name)
            return w;
        if (QWidget *c = w->findChild<QWidget *>(name))
            return c;
    }
    for (QWidget *top : QApplication::topLevelWidgets())
        if (QWidget *c = top->objectName() == name ? top : top->findChild<QWidget *>(name); c && c->isVisible())
            return c;
    return nullptr;
}

QString Clerk::text(const QString &name)
{
    QWidget *w = control(name);
    if (!w) {
        // Only a missing control fails the step; a widget of a kind not handled below gives an
        // empty text without failing. Label and button texts come back raw, with their "&".
        fail(QStringLiteral("no control %1").arg(name));
        return QString();
    }
    if (auto *l = qobject_cast<QLineEdit *>(w))
        return l->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    return QString();
}
