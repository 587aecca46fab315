#pragma once
#include "library/documents/PeriodTotals.h"

// The running totals of the Pasal 22 certificates that the return reads, each
// per period and revision, the drafts under "-" left out.
namespace Pph22Totals {
const PeriodTotals &imports();    // F113303: B3a3, B3a5 (API), B3b3, B3b5 (non-API)
const PeriodTotals &industry();   // F113304: Objek (the seven bases), JmlB5
const PeriodTotals &cigarettes(); // F113305: B1, B3
} // namespace Pph22Totals
