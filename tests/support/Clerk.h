#pragma once
// A clerk at the keyboard, for tests that type a whole month: every step sends
// keys to the focused widget (Tab, Backtab, Enter, Escape, Alt+letter, arrows,
// typed text) and waits for what it leads to with a limit. Each step has a name;
// a wait that runs out, a focus that is not where the step expects it, or a
// message box nobody expected fails the test with that name, and nothing waits
// on a person: a dialog still open when its step ran out of time is closed.
//
//   Clerk::Desk desk;                           // message boxes and the watch
//   Clerk::step("Pasal 23: the counterparty");
//   Clerk::tabTo("mskNPWPLT");                  // Tab until the box has the focus
//   Clerk::type("012345678901000");
//   Clerk::onModal("frmInputDataWP", [] { ...; Clerk::alt('O'); });
//   Clerk::enter();
//   QVERIFY(Clerk::window("frmF113306"));       // the focus is in that window
#include "tests/support/Drive.h"

#include <QString>
#include <QStringList>
#include <functional>

class QMainWindow;

namespace Clerk {
// The step being done: its name goes into every failure from now on. A step
// that takes longer than the watch's limit fails by its name.
void step(const QString &name);
QString stepName();
// Fails the test with the step's name and `what`; always false.
bool fail(const QString &what);
// True once the test has failed (a step failed): the caller stops there.
bool failed();

// Message boxes shown for real and answered from the script, file dialogs
// answered from theirs, and the watch over the steps; one per test.
class Desk
{
public:
    explicit Desk(int stepLimitMs = 30000);
    ~Desk();
    Desk(const Desk &) = delete;
    Desk &operator=(const Desk &) = delete;
    Drive::Boxes &boxes() { return m_boxes; }
    // Queues the answer of the next box; `textPart` must occur in its text.
    Desk &answer(MsgResult result, const QString &textPart);
    // Fails (by the step's name) when a box came that nobody expected, or an
    // expected one did not come; false then.
    bool boxesAnswered();

private:
    Drive::Boxes m_boxes;
    int m_seenFailures = 0;
};

// Processes events until `ready` holds; past `ms` the step fails, naming `what`.
bool waitFor(const std::function<bool()> &ready, const QString &what, int ms = 15000);
// The object name of the window the focus is in (a child window of the main
// window, a modal dialog), "" when no window of ours has it.
QString windowName();
// Waits until the focus is in the window of that name.
bool window(const QString &name, int ms = 15000);
// Waits until the control of that name has the focus.
bool focus(const QString &name, int ms = 5000);
// Presses Tab (Backtab) until the control has the focus, at most `limit` times.
bool tabTo(const QString &name, int limit = 80);
bool backtabTo(const QString &name, int limit = 80);

// Keys to the focused widget, each followed by the events it causes.
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void tab(int times = 1);
void backtab(int times = 1);
void enter();
void escape();
void down(int times = 1);
void alt(char letter);
void ctrl(char letter);
void type(const QString &text);
// Alt and the mnemonic of the button of that name, as its caption shows it.
bool press(const QString &button);
// The focus must be on `name`; then the text is typed.
bool typeAt(const QString &name, const QString &text);
// Tab to the box, then type.
bool tabType(const QString &name, const QString &text);

// Opens a menu item of the main window with the keys: Alt and the top menu's
// mnemonic, then Down to each item of the path (Right into a sub-menu) and
// Enter on the last. `path` names the menu actions, top first.
bool menu(QMainWindow *main, const QStringList &path);

// Runs `work` once the modal window of that name is shown and active; the work
// is a step of its own, and a window it leaves open fails it.
void onModal(const QString &name, std::function<void()> work);

// The widget of that name inside the window the focus is in (or anywhere).
QWidget *control(const QString &name);
// Its text (a line box, a label, a combo's current text, a button's caption).
QString text(const QString &name);
} // namespace Clerk
