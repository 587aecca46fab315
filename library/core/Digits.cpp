/*
 * Scans the text once, failing on empty text or the first non-digit.
 */
#include "library/core/Digits.h"

bool Digits::only(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
