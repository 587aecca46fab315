#pragma once
#include "library/CertificateLines.h"
#include "library/ReturnReporting.h"

// The Pasal 23/26 return in the report to the tax office: its amounts (the
// tax due of both parts against the period's SSP and PBK of article 23) and
// its report file ("TulisLapor23").
namespace Pph23Reporting {
std::unique_ptr<ReturnAmountsBranch> amounts();
ReturnReporting reporting();

// The certificate lines of the family (56 fields): the headers, and the line
// of F113306, F113307, F113308 and of the bond attachment F113318.
QStringList certificateHeaders();
const QList<CertificateLine> &certificateLines();
// The stored certificates of the period and revision as lines: F113306,
// F113307, F113308, each by date and number, a certificate's attachment
// right after it; returns how many lines.
int appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan);
} // namespace Pph23Reporting
