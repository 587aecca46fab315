#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// Key rules as reusable filters on line edits; they cover pasted text as well
// as typed keys.
namespace KeyRules {
enum Rule {
    None = 0,
    DigitsOnly = 1,   // only 0-9 (Backspace always works)
    UpperCase = 2,    // letters become capitals
    NoForbidden = 4,  // the characters ; ' * { } are discarded
    EnterAsTab = 8,   // Enter moves the focus to the next control
    BlockAll = 16,    // every typed character is discarded
};
void apply(QLineEdit *edit, int rules, int maxLength = 0);
void enterAsTab(QWidget *widget); // for controls other than line edits (pickers, lists)
QString forbiddenCharacters();    // ";'*{}"
} // namespace KeyRules
