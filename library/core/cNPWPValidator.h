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
    static int luhnDigit(const QString &eightDigits);
};
