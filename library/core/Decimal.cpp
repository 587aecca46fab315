/*
 * Renders a count of hundredths as text by handing it to Scaled::text2.
 */
#include "library/core/Decimal.h"

#include "library/core/Scaled.h"

QString Decimal::formatHundredths(qint64 hundredths)
{
    return Scaled::text2(hundredths);
}
