#pragma once
#include <QKeySequence>
#include <QList>

class QWidget;

// The keys every window answers the same way, whatever control has the focus:
//  - Alt+letter is the window's own: it presses the control of the window that
//    shows that mnemonic before the main window's menu bar may take it (a
//    button is pressed at once, a label's box or a tab gets the focus). A
//    disabled button is pressed once the box being left has passed its check,
//    if that check enabled it; otherwise nothing happens. An Alt+letter the
//    child window holding the focus does not show does nothing at all, nor
//    does Alt alone: the main window's menu bar never takes them, and the
//    focus stays in the box.
//  - A letter typed with Alt never reaches a box as text (with Ctrl it never
//    does by itself).
//  - Enter on a focused button presses it, as Space does.
//  - Space on the current row of a list whose rows have check boxes ticks the
//    row's box as a click on the row does (the window's own click step, or
//    the box itself where the person ticks it).
namespace WindowKeys {
// Starts answering the keys (once; every child window asks for it).
void install();

// A control of a window that answers an Alt+letter: a button, a label that
// names its box, a titled group, or one tab of a tab bar.
struct Mnemonic
{
    QWidget *control = nullptr;
    int tab = -1; // the tab's index when control is a tab bar
    QKeySequence keys;
};
// The mnemonics the window shows now (hidden controls have none), in the
// window's own controls only (not those of a dialog opened over it).
QList<Mnemonic> shown(QWidget *window);
} // namespace WindowKeys
