#pragma once
#include <QString>
#include <QVariant>

// Exact scaled numbers: a value with a fixed number of decimal places held as
// an integer (places 2: 5.25 → 525). Binary floats are read through their
// shortest decimal text, so 0.285 stays 0.285 before it is rounded.
namespace Scaled {
// Reads an integer, a float or a decimal text ("1500", "0,5", "2.456", "-3")
// rounded half up (away from zero) to `places` decimals. ok false for anything
// else, a Null or an empty text included.
qint64 read(const QVariant &value, int places, bool *ok = nullptr);
// The same, a Null or an empty text reading as 0 (what a lookup stores loosely).
qint64 readOr0(const QVariant &value, int places);
// n / d rounded half up (away from zero); d > 0.
qint64 divRound(__int128 n, qint64 d);
// "13200000.00": the stored text of a two-place decimal.
QString text2(qint64 hundredths);
// The stored text with `places` decimals: text(5125, 3) → "5.125".
QString text(qint64 scaled, int places);
} // namespace Scaled
