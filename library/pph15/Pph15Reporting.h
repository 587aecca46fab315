#pragma once
#include "library/CertificateLines.h"
#include "library/ReturnReporting.h"

// The Pasal 15 family in the report to the tax office: its return's amounts
// and its report file ("TulisLapor15").
namespace Pph15Reporting {
ReturnReporting reporting();

// The return's amounts: cF113205 opened and recomputed, nothing saved; D =
// JmlB5 plus the trade office's payments less what others withheld (4b),
// never below 0; nil when D is 0, the eight lines are 0 and the trade office
// paid nothing; the SSP and PBK of article 15.
std::unique_ptr<ReturnAmountsBranch> amounts();

// The lines of the three certificates and of the Pasal 24 rows (15 fields each).
QStringList certificateHeaders();
// The report file's "#BP" lines of the period and revision are these, then
// the self-paid foreign shipping and airline payments.
const QList<CertificateLine> &certificateLines();
} // namespace Pph15Reporting
