#pragma once
#include "library/documents/PeriodTotals.h"

// The running totals of the Pasal 4 ayat (2) certificates that the return and
// the certificate list read, each per period and revision, drafts under "-"
// left out. Amounts by kind are columns of their own, so a certificate's kind
// never has to be a key.
namespace Pph4Totals {
const PeriodTotals &prizes(); // F113309: Objek (rows 1–6), JmlB5
// F113310 deposits: by residency (R resident, N non-resident) DN3/DN5 placed
// in the country, LN3/LN5 abroad (rows 1a–3 by their LN flag, rows 4–6 in the
// country); Objek (every row's gross) and JmlB5.
const PeriodTotals &deposits();
const PeriodTotals &shares(); // F113311: B13, B15, B23, B25
// F113312: Bruto12/PPh12 kinds 1, 2; Bruto3/PPh3 kind 3; BrutoNot3/PPhNot3
// every kind but 3.
const PeriodTotals &rent();
const PeriodTotals &construction(); // F113316: the same over B13 + B23 + B33 and JmlB5
const PeriodTotals &bonds();        // F113317: Jml (never below 0), PPhFinal
QList<const PeriodTotals *> all();
void install(QSqlDatabase db);
// Schema step: the sums of the certificate list beside the return's.
void listSums(QSqlDatabase db);
} // namespace Pph4Totals
