#pragma once
#include "library/documents/CertificateLines.h"
#include "library/pph22/cF113202.h"
#include "library/printing/ReturnReportFamily.h"

// The Pasal 22 family in the report to the tax office ("TulisLapor22"):
// cF113202 opened and recomputed as the return window shows it, nothing
// saved; D = TotB; the nil test over the value of its eight rows; S the
// article-22 SSPs with the tax the importers and buyers paid; the PBK of
// article 22. A collector's file holds the return in #SPT, the certificates
// in #BP; any other taxpayer's has no return: #SPT without a record, status
// and tax due 0.
struct Pph22Reporting : FamilyReporting<Pph22Reporting, cF113202>
{
    static ReturnReportFamily<cF113202> table();

    // The 39 headers of the certificate line; fields 4 to 6 name the
    // collector or the party collected from by the collector kind.
    static QStringList certificateHeaders(bool collector);
    // The report file's "#BP" lines of the period and revision are the
    // certificates, then the oil-and-gas payments, then the import payments.
    static const QList<CertificateLine> &certificateLines(); // F113303, F113304, F113305
};
