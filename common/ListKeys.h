#pragma once

class QComboBox;
class QLineEdit;

// The keys the list windows' boxes take, typed or pasted alike. Text the
// program sets is left alone.
namespace ListKeys {
// A keyword box: the characters with codes 33-44, 58-64, 91-96 and 123-127 are
// refused, letters become capitals; blanks, digits and - . / go through.
void keyword(QLineEdit *edit, int maxLength);
// A number box: digits only, and the comma where `comma` is set.
void number(QLineEdit *edit, bool comma, int maxLength);
// A list to choose from whose typed characters are all discarded (Enter and
// the moving keys still work).
void noTyping(QComboBox *box);
} // namespace ListKeys
