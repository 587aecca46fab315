#pragma once
#include <QString>
#include <functional>

class QLineEdit;

// The number boxes of the tariff and net-income windows. While the window is
// editing, a box takes the digits, the comma, Backspace and Enter (Enter in an
// empty box writes "0", then moves on as Tab does); entered, it shows its plain
// number, selected whole; accepted on leaving, its display form. While the
// window is viewing the box is read-only and none of this happens.
namespace NumberBox {
enum Kind {
    Rate,   // percent, "0.00", at most 5 characters
    Bound,  // rupiah, "#,##0", 15 characters while entered, 19 otherwise
    Amount, // rupiah like Bound (the cooperative minimum)
};

// Sets the box up; `editing` tells whether the window is editing.
void attach(QLineEdit *box, Kind kind, std::function<bool()> editing);

// The box's text read as Indonesian text, rounded half up: rates to
// hundredths, bounds and amounts to whole rupiah. ok false for an empty or
// unreadable text.
qint64 value(const QLineEdit *box, Kind kind, bool *ok);
qint64 read(const QString &text, Kind kind, bool *ok);
qint64 readPlaces(const QString &text, int places, bool *ok);
// The display form of a value ("2,50", "25.000.000") and the plain form ("2,5", "25000000").
QString display(qint64 value, Kind kind);
QString plain(qint64 value, Kind kind);
// Puts the box's text into its display form (an unreadable text stays as it is).
void showDisplay(QLineEdit *box, Kind kind);
} // namespace NumberBox
