#pragma once
#include <QString>
#include <functional>

class QWidget;
class QAbstractButton;

// Validation on leaving a field: a field's validator runs when the focus leaves
// it for a control that causes validation; a refused field keeps the focus.
// Buttons marked as not validating (Close, Help, pickers) skip it when they are
// reached to be used (a click, their mnemonic); Tab or Enter onto one checks
// the field as any other move does. A button that
// acts (Save, Print) first validates the field being left: connect it with
// onAction so its handler runs only when that field accepts.
namespace Validation {
void setValidator(QWidget *field, std::function<bool()> validate);
void setCausesValidation(QWidget *control, bool causes); // default: true
// Runs the validator of the field that has the focus (or lost it to the control
// now being used); true when there is none or it accepts.
bool validatePending();
void onAction(QAbstractButton *button, std::function<void()> handler);
// A button pressed from the keyboard (its Alt+letter, Enter on it): the field
// being left is checked first, as a click on the button would check it (unless
// the button causes no validation), and the button is clicked when the field
// accepts and the button is enabled by then, without a second check. True when
// it was clicked.
bool pressByKey(QAbstractButton *button);
// Runs the validator of the field `control` belongs to as if it were being
// left now, wherever the focus is (a message box may hold it); a refusal
// sends the focus back to it. True when there is none or it accepts.
bool validateField(QWidget *control);
// Starts watching the focus (it starts by itself with the first validator):
// Tab or Shift+Tab from a box that takes typing passes over the locked boxes
// (the read-only look) to the next one that is not locked.
void watchFocus();
} // namespace Validation
