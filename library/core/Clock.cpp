/*
 * Holds one replaceable moment; while it is invalid, now() reads the system clock, and today()
 * follows now().
 */
#include "library/core/Clock.h"

namespace {
QDateTime &fixed()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDateTime Clock::now()
{
    return fixed().isValid() ? fixed() : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::set(const QDateTime &moment)
{
    fixed() = moment;
}

void Clock::reset()
{
    fixed() = QDateTime();
}
