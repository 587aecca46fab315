#pragma once
#include "library/documents/CertificateLines.h"
#include "library/pph21/cF113201.h"
#include "library/printing/ReturnReportFamily.h"

// The Pasal 21/26 family in the report to the tax office ("TulisLapor21"):
// cF113201 opened and recomputed as the return window shows it, nothing
// saved; D = JmlB185 + JmlB215; the nil test over the gross of the sixteen
// rows; the SSP and PBK of article 21.
struct Pph21Reporting : FamilyReporting<Pph21Reporting, cF113201>
{
    static ReturnReportFamily<cF113201> table();

    // The certificate lines of the family (also the certificate export's):
    // the 52 headers and the line of each form.
    static QStringList certificateHeaders();
    static const QList<CertificateLine> &certificateLines(); // F113301, F113302, F113308_A
};
