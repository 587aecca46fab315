#pragma once
#include "library/documents/CertificateLines.h"
#include "library/pph23/cF113203.h"
#include "library/printing/ReturnReportFamily.h"

// The Pasal 23/26 return in the report to the tax office ("TulisLapor23"):
// its amounts (the tax due of both parts against the period's SSP and PBK of
// article 23) and its report file.
struct Pph23Reporting : FamilyReporting<Pph23Reporting, cF113203>
{
    static ReturnReportFamily<cF113203> table();

    // The certificate lines of the family (56 fields): the headers, and the
    // line of F113306, F113307, F113308 and of the bond attachment F113318.
    static QStringList certificateHeaders();
    static const QList<CertificateLine> &certificateLines();
    // The stored certificates of the period and revision as lines: F113306,
    // F113307, F113308, each by date and number, a certificate's attachment
    // right after it; returns how many lines.
    static int appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan);
};
