#pragma once
#include <QString>

// Exact decimals with two places, held as hundredths (26.66 → 2666); they are
// read by Scaled::readStored and Scaled::readIndonesian.
namespace Decimal {
// "26.66", always two decimals, "." as separator (the stored form).
QString formatHundredths(qint64 hundredths);
} // namespace Decimal
