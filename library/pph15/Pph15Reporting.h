#pragma once
#include "library/documents/CertificateLines.h"
#include "library/pph15/cF113205.h"
#include "library/printing/ReturnReportFamily.h"

// The Pasal 15 family in the report to the tax office ("TulisLapor15"):
// cF113205 opened and recomputed, nothing saved; D = JmlB5 plus the trade
// office's payments less what others withheld (4b), never below 0; nil when
// D is 0, the eight lines are 0 and the trade office paid nothing; the SSP
// and PBK of article 15.
struct Pph15Reporting : FamilyReporting<Pph15Reporting, cF113205>
{
    static ReturnReportFamily<cF113205> table();

    // The lines of the three certificates and of the Pasal 24 rows (15 fields
    // each); the report file's "#BP" lines of the period and revision are
    // these, then the self-paid foreign shipping and airline payments.
    static QStringList certificateHeaders();
    static const QList<CertificateLine> &certificateLines();
};
