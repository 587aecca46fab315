#pragma once
// Driving a shown window as a person does, for tests of window rules.
//
//   FakeHost host;                       // main window with its client area
//   Drive::Boxes boxes;                  // message boxes shown for real, answered from the script
//   auto *w = new frmX;  Drive::show(w); // shown, active, events settled
//   Drive::typeIn(Drive::find(w, "txtFld(2)"), "7");  // click into the box, select all, type
//   boxes.answer(MsgResult::Ok, "Telah Dipakai");
//   Drive::tab();                        // Tab from the focused control; its leave check runs
//   QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
//   Drive::whenShown("frmInputDataWP", [](QWidget *dlg) { ...; Drive::alt('O'); }); // a modal opened later
//   Drive::click(Drive::find(w, "cmdSimpan"));
//   QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
//
// Every step sends real key or mouse events to the focused widget or the named
// control and then lets the event loop settle (activation handed back after a
// box or a dialog closed, queued work). Nothing calls a window's handler.
#include "common/MsgBox.h"

#include <QDate>
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>

namespace Drive {
// A script whose boxes are shown for real and answered by a click on their
// button: the focus and activation changes of a box happen as for a person.
class Boxes : public MsgBoxScript
{
public:
    Boxes() : MsgBoxScript(Mode::Shown) {}
    QString failureText() const { return failures().join(QLatin1Char('|')); }
};

// Shows a window (a ChildWindow inside the main window's client area, or a
// top-level widget) and waits until it is active; then events are settled.
void show(QWidget *window);
// Lets queued work and the hand-over of the activation happen.
void settle();

QWidget *focused();
// The object name of the focused widget (of its named ancestor for the inner
// editor of a date box or a combo), "" when nothing has the focus.
QString focusName();
QWidget *activeWindow();

// Keys go to the focused widget (the active window when nothing has the focus).
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void tab(int times = 1);
void backtab(int times = 1);
void enter();
void escape();
// An accelerator such as Alt+O for "&OK" (a letter or a digit).
void alt(char letter);
// Types text into the focused widget.
void type(const QString &text);
// Clicks into a box, selects its whole text with Ctrl+A and types the text.
void typeIn(QWidget *box, const QString &text);
// Types a date into a date box with a numeric display format, day first
// ("dd/MM/yyyy"): a click into the day, the day selected with Shift+Right,
// then the digits of day, month and year, a month shown by its name typed as
// the box names it (each part moves on by itself when it is full). Gets the
// focus first when the box has not got it.
void typeDate(QWidget *dateBox, const QDate &date);
// A left click in the middle of the control (or at pos).
void click(QWidget *control, QPoint pos = QPoint());

// Presses the mouse on a button and lets it go outside: the button takes the
// focus (the box left is checked) and is not clicked.
void pressAndSlideOff(QWidget *button);

// A child by its object name; null (and a test failure) when there is none.
QWidget *find(QWidget *root, const QString &name);
template <class T> T *find(QWidget *root, const QString &name)
{
    QWidget *w = find(root, name);
    T *t = qobject_cast<T *>(w);
    if (w && !t)
        QTest::qFail(qPrintable(QStringLiteral("%1 is not of the expected kind").arg(name)), __FILE__, __LINE__);
    return t;
}

// Runs work once the next window of that object name is shown and active
// (a modal dialog opened by a click, inside the dialog's own loop). A dialog
// the work left open is closed afterwards and the test fails.
void whenShown(const QString &windowName, std::function<void(QWidget *)> work);
} // namespace Drive
