/*
 * Computes and checks the ninth digit of an NPWP base; both public checks rest on luhnDigit.
 */
#include "library/core/cNPWPValidator.h"

#include "library/core/Digits.h"

int cNPWPValidator::luhnDigit(QStringView digits)
{
    int sum = 0;
    bool doubleIt = true; // the rightmost payload digit is doubled
    for (int i = digits.size() - 1; i >= 0; --i) {
        int d = digits.at(i).digitValue();
        if (doubleIt) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        doubleIt = !doubleIt;
    }
    // "01234567" adds up to 5+6+1+4+6+2+2+0 = 26, which gives 4. The outer remainder turns 10 into
    // 0 when the sum ends in 0.
    return (10 - sum % 10) % 10;
}

QString cNPWPValidator::CekDigitNPWP(const QString &base)
{
    if (base.size() != 9 || !Digits::only(base))
        return QString();
    QString out = base.left(8);
    out += QChar(QLatin1Char('0' + luhnDigit(base.left(8))));
    return out;
}

bool cNPWPValidator::holdsCheckDigit(QStringView base)
{
    return base.size() == 9 && Digits::only(base) && base.at(8).unicode() == u'0' + luhnDigit(base.first(8));
}
