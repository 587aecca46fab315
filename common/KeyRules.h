#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// Key rules as reusable filters on line edits; they cover pasted text as well
// as typed keys.
//
// No box keeps a control character: text pasted, dropped or put in through
// the context menu into any line edit (a plain box, an NPWP's masked box, a
// grid's cell, a combo box's) loses them as it arrives, each tab and line
// break becoming one blank, and an edit takes out those a box held before (a
// text stored by an older program). A line edit without rules of its own gets
// this when it is first shown (install()).
namespace KeyRules {
enum Rule {
    None = 0,
    DigitsOnly = 1,      // only 0-9 (Backspace always works)
    UpperCase = 2,       // letters become capitals
    NoForbidden = 4,     // the characters ; ' * { } are discarded
    EnterAsTab = 8,      // Enter moves the focus to the next control
    BlockAll = 16,       // every typed character is discarded
    DigitsAndComma = 32, // only 0-9 and the decimal comma
    // The payment forms' text rule: the characters of codes 33-44, 58-64, 91-96
    // and 123-127 are discarded, the rest arrive in upper case.
    PaymentText = 64,
    Beep = 128, // a refused key beeps
};
// Sets the edit's rules (replacing rules set before) and, when maxLength > 0,
// its maximum length. Text the program sets with setText() is not filtered.
void apply(QLineEdit *edit, int rules, int maxLength = 0);
// Adds Enter-as-Tab to any control (pickers, lists, date boxes), keeping the
// rules it has.
void enterAsTab(QWidget *widget);
// The rules set on a control (None when it has none).
int rulesOf(const QWidget *widget);
QString forbiddenCharacters(); // ";'*{}"
// The text as a box keeps it: each line break (CR LF, CR or LF) and tab one
// blank, every other control character (C0, DEL and C1) dropped.
QString withoutControls(const QString &text);
// Starts keeping control characters out of every line edit (once; every
// child window asks for it, and so does the start of the program).
void install();
} // namespace KeyRules
