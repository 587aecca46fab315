#pragma once
#include <QString>

// Exact decimals with two places, held as hundredths (26.66 → 2666).
namespace Decimal {
// Accepts "26.66", "26,66", "20", "-1.5"; ok false for anything else.
qint64 parseHundredths(const QString &text, bool *ok = nullptr);
// "26.66", always two decimals, "." as separator (the stored form).
QString formatHundredths(qint64 hundredths);
} // namespace Decimal
