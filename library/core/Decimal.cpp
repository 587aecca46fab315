#include "library/core/Decimal.h"

QString Decimal::formatHundredths(qint64 hundredths)
{
    const bool neg = hundredths < 0;
    const qint64 a = neg ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3").arg(neg ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}
