#pragma once
#include "CertificateLines.h"
#include "ReturnReporting.h"

// The Pasal 21/26 family in the report to the tax office: its return's
// amounts and its report file ("TulisLapor21").
namespace Pph21Reporting {
ReturnReporting reporting();

// The return's amounts: cF113201 opened and recomputed as the return window
// shows it, nothing saved; D = JmlB185 + JmlB215; the nil test over the gross
// of the sixteen rows; the PBK of article 21.
std::unique_ptr<ReturnAmountsBranch> amounts();

// The certificate lines of the family (also the certificate export's): the
// 52 headers and the line of each form.
QStringList certificateHeaders();
const QList<CertificateLine> &certificateLines(); // F113301, F113302, F113308_A
} // namespace Pph21Reporting
