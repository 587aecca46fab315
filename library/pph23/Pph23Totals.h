#pragma once
#include "library/documents/PeriodTotals.h"

#include <QSqlDatabase>

// The running totals of the Pasal 23/26 certificates that the return and the
// certificate list read, per period and revision, the drafts under "-" left
// out; each with its count N.
namespace Pph23Totals {
// F113306 by the codes of the three other services and the certificate date:
// every gross and tax column, JMLA6.
const PeriodTotals &pasal23();
const PeriodTotals &pasal23Final(); // F113307: JMLPHSL, PPHDIPTG
const PeriodTotals &pasal26();      // F113308: every gross and tax column, JMLA5
void migrate(QSqlDatabase db);
// Schema step: the certificates' tax totals JMLA6 and JMLA5 that the list sums.
void listSums(QSqlDatabase db);
} // namespace Pph23Totals
