#pragma once
#include <QString>

// The NPWP check digit: the ninth digit of the base is the Luhn (mod 10) digit
// over the first eight.
class cNPWPValidator
{
public:
    // Returns the base with its ninth character replaced by the check digit of the
    // first eight; a base that is not nine digits comes back as an empty text.
    QString CekDigitNPWP(const QString &base);
    static int luhnDigit(QStringView eightDigits);
    // Whether the base is nine digits whose ninth is the check digit of the
    // first eight (CekDigitNPWP gives it back as it is), without a text made.
    static bool holdsCheckDigit(QStringView base);
};
