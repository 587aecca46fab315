#pragma once
#include <QString>

class QLineEdit;

// A number box of every window holds what fits its length (an amount's
// fifteen digits, an NTPP's sixteen, a rate's five characters) and refuses the
// rest out loud, never cutting it:
//  - a digit typed into a full box is not taken: the box keeps what it held
//    and a notice under it says how long it may be, once (the digits typed
//    after it only beep);
//  - a figure pasted (Ctrl+V, Shift+Insert, the context menu, the middle
//    button, a drop) is taken as the box's key rules keep it, or refused whole
//    when that does not fit, with the same notice.
// A number box is a line box with a length whose keys take digits and no
// letters (a key rule or a validator of its own); a masked box is none.
namespace NumberLength {
// Starts watching the number boxes (once; every child window asks for it).
void install();
bool isNumberBox(const QLineEdit *box);
// What the notice says of a digit typed, or a figure pasted, that does not fit.
QString typedRefusal(int length);
QString pastedRefusal(int length);
} // namespace NumberLength
