#pragma once
#include "library/documents/PeriodTotals.h"

// The running totals of the Pasal 21/26 certificates that the return and the
// certificate list read: the not-final ones by their two routing codes, the
// final and the Pasal 26 ones per period.
namespace Pph21Totals {
const PeriodTotals &notFinal(); // F113301 by Cmb1, Cmb8: rows 1-9 and JmlB6
const PeriodTotals & final();   // F113302: rows 1-2 and JmlB5
const PeriodTotals &pasal26();  // F113308_A
// Schema step: the three tables and their triggers, filled from what is stored.
void migrate(QSqlDatabase db);
// Schema step: the certificates' tax totals JmlB6 and JmlB5 that the list sums.
void listSums(QSqlDatabase db);
} // namespace Pph21Totals
