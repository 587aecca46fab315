#pragma once
#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// How the certificate import reads the texts of a line. Every test works on
// the trimmed field. A number is written the Indonesian way: "." groups digits
// by three, "," starts the decimals, an exponent may follow ("1.500.000",
// "15,00", "1,5E+07"); "2.5" and "15.00" are no numbers. A number is held
// exactly, as its digits and a power of ten, so no test depends on binary
// floats; more than 30 digits or an exponent beyond ±30 is no number.
namespace ImportText {
struct Number
{
    bool negative = false;
    // Without leading or trailing zeros (those go into the exponent); none for
    // zero. At most 30.
    char digits[30] = {};
    int count = 0;
    int exponent = 0; // value = digits × 10^exponent

    bool isZero() const { return count == 0; }
    // Negative, zero or positive as the value compares with k.
    int compare(qint64 k) const;
    bool isWhole() const;
    // The value rounded to `places` decimals and scaled (places 2: 5,25 → 525):
    // half to even when `halfEven`, else half away from zero. Empty past 18
    // digits once scaled (rounded, too).
    std::optional<qint64> scaled(int places, bool halfEven = false) const;
    // The whole-number value, a half going to the even neighbour.
    std::optional<qint64> whole() const { return scaled(0, true); }
};

std::optional<Number> number(QStringView text);
inline bool isNumeric(QStringView text)
{
    return number(text).has_value();
}
// The numeric value equals one of the codes (exactly: "01" is 1, "1,5" none).
bool isCode(QStringView text, std::initializer_list<int> codes);
// d/M/yyyy, a real calendar day; invalid otherwise.
QDate date(QStringView text);
// Digits 0–9 only, not empty.
bool digitsOnly(QStringView text);
// The sequence number a Pasal 24 line's number field names: a whole number
// above 0 of at most 18 digits; none for any other text (the store then
// gives the line the next sequence).
std::optional<qint64> pph24Seq(const QString &trimmed);
} // namespace ImportText
