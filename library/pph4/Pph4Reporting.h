#pragma once
#include "library/CertificateLines.h"
#include "library/ReturnReporting.h"

// The Pasal 4 ayat (2) family in the report to the tax office: its return's
// amounts and its report file ("TulisLapor4").
namespace Pph4Reporting {
ReturnReporting reporting();

// The return's amounts: cF113204 opened and recomputed, nothing saved;
// D = JmlB5 less what others withheld (6b, 8b), never below 0; nil when D is 0
// and the eleven lines' bases are 0; the SSP and PBK of article 4.
std::unique_ptr<ReturnAmountsBranch> amounts();

// The certificate lines of the six forms (59 fields each), in form order.
QStringList certificateHeaders();
// The report file's "#BP" lines of the period and revision are these, then
// the rent and construction payments the taxpayer paid itself.
const QList<CertificateLine> &certificateLines();
} // namespace Pph4Reporting
