#pragma once
#include <QString>

class QLineEdit;

// Boxes wide enough for the widest value they show: an amount of fifteen
// digits with its groups, a whole NPWP, a rate.
namespace BoxWidth {
// The widest whole amount of `digits` digits as it is shown, below zero too
// ("-999.999.999.999.999"); in brackets ("(999.999.999.999.999)") for a box
// that shows a value below zero so.
QString amount(int digits = 15, bool bracketed = false);
// The longest text a box of whole amounts of `digits` digits shows, in either
// form below zero: its limit once it is left, so that no value it is given is
// cut ("#,##0" of fifteen digits with its sign or brackets).
int amountLength(int digits = 15);
QString npwp(); // "99.999.999.9-999.999"
// Widens the box (never narrows it) so that `widest` shows whole inside it.
void fit(QLineEdit *box, const QString &widest);
// A box of whole amounts: right-aligned and wide enough for `digits` digits.
void amountBox(QLineEdit *box, int digits = 15, bool bracketed = false);
} // namespace BoxWidth
