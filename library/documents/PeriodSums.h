#pragma once
#include <QString>

// The sums of a family's period: its running totals, its return's rows and
// its lists' sums. A save or an import that would take one past fifteen
// digits is refused before it commits (StoredValue::SumTooLarge), as the SSP
// and PBK sums are. (Defined with the catalogue, which knows each family's
// totals, return and lists.)
namespace PeriodSums {
// Throws StoredValue::SumTooLarge naming the first sum of the period that
// passes fifteen digits. Reads only, a handful of rows: every total of the
// period, the stored return recomputed in memory; the lists are opened only
// when the totals together pass fifteen digits, every list summing what the
// totals hold.
void require(int pasal, const QString &npwp, int masa, int tahun, int pembetulan);
} // namespace PeriodSums
