#pragma once
#include <QString>
#include <QVariant>

class QLineEdit;

// The number and text boxes of the certificates and their attachments: what a
// box holds, the keys it takes, how it shows a stored value, what it shows
// while it has the focus, the number test made when it is left and the value
// it hands to its record.
namespace CellBoxes {
enum class Kind {
    Amount,       // whole rupiah "#,##0"
    SignedAmount, // the same, below zero shown "(1.234)"
    Rate,         // percent "0,00", below 100
    Rate3,        // percent with three decimals "0,000", below 100
    Percent,      // percent "0,00", up to 100
    Text,
    Plain
};
bool isNumber(Kind k);
bool isAmount(Kind k);
bool isRate(Kind k);
int places(Kind k); // decimals of a rate kind

// The key rules: ; ' * + never; a number box takes digits and the comma, a
// text box drops the listed punctuation and writes capitals. Pasted text
// passes the same rules.
void setKeys(QLineEdit *box, bool numeric);
// A typed decimal ("5,125", "5", "1.500") scaled to `places`; ok false unless it
// is a number of at most `places` decimals. Too large a number reads as the
// largest of its sign, so that the range checks refuse it for what it is.
qint64 read(const QString &text, int places, bool *ok = nullptr);
// A stored value as the box shows it.
QString shown(Kind k, const QVariant &stored);
// The widest text a box of the kind shows, for a box that takes `focusedLength`
// characters while it has the focus (0: as enter() sets it); empty for text.
QString widest(Kind k, int focusedLength = 0);
// The box gets the focus: its number without grouping or trailing zeros, and
// its typing limit (0: 15 for amounts, 5 for rates, 6 for three decimals).
void enter(QLineEdit *box, Kind k, int focusedLength = 0);

enum class Check { Ok, NotNumber, Rate100, Over100 };
// The number test of a box being left (an empty text is no number).
Check check(Kind k, const QString &text);
// Its message box: "Invalid Number Format" or the bound's text.
void refuse(Check c);
// What an accepted box hands to its record.
QVariant value(Kind k, const QString &text);
// A number box left with its value taken, or showing a stored one: the value
// as shown ("20.000.000"), the box's limit wide enough to hold it whole
// (`maxLength` 0: the longest amount), whatever it took while typed in.
void showValue(QLineEdit *box, Kind k, const QVariant &stored, int maxLength = 0);
} // namespace CellBoxes
