#pragma once
#include <QDate>
#include <QDateTime>

// The program's clock: today and the time of day as every window and writer
// reads them. Tests set it to a fixed moment; otherwise it is the system's.
namespace Clock {
QDateTime now();
QDate today();
// From now on the clock stands at `moment` (an invalid one: the system's again).
void set(const QDateTime &moment);
void reset();
} // namespace Clock
