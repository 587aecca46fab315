#pragma once
#include "library/documents/CertificateLines.h"
#include "library/pph4/cF113204.h"
#include "library/printing/ReturnReportFamily.h"

// The Pasal 4 ayat (2) family in the report to the tax office
// ("TulisLapor4"): cF113204 opened and recomputed, nothing saved; D = JmlB5
// less what others withheld (6b, 8b), never below 0; nil when D is 0 and the
// eleven lines' bases are 0; the SSP and PBK of article 4.
struct Pph4Reporting : FamilyReporting<Pph4Reporting, cF113204>
{
    static ReturnReportFamily<cF113204> table();

    // The certificate lines of the six forms (59 fields each), in form order;
    // the report file's "#BP" lines of the period and revision are these,
    // then the rent and construction payments the taxpayer paid itself.
    static QStringList certificateHeaders();
    static const QList<CertificateLine> &certificateLines();
};
