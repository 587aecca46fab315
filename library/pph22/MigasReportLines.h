#pragma once
#include "library/core/Recordset.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The oil-and-gas payments (SSP) of a period and revision as lines of the
// report file's certificate section, for the Pasal 22 report writer to append
// after its certificates: the final payments first, then the others, each by
// payment date, NTPP and sequence number. Positions: 0 the form code, 1-3 the
// month ("05"), year and revision, 4-6 the party entered (NPWP, name,
// address: the buyer for a collector, the collector otherwise), 7 the NTPP,
// 8 the payment date, 9 the commodity, 13 the gross, 14 the rate of the
// commodity's list ("0,25"), 15 and 37 the PPh, 38 the remark; every other
// position is "" where the section holds a text there (`textPositions`) and
// "0" elsewhere.
namespace MigasReportLines {
inline constexpr int Width = 39;
// The positions other than those above that hold a text in the section.
QSet<int> defaultTextPositions(); // 11, 25, 29, 33: those of the Pasal 22 certificates

// One payment row of DAT_SSP_PPh22 (the current row of `rs`, its columns by
// name) with the positions every payment line shares: 0-8, 13, 15, 37, 38.
QStringList paymentLine(const Recordset &rs, const QString &taxpayer, int width, const QSet<int> &textPositions);

QList<QStringList> records(const QString &npwp, int masa, int tahun, int pembetulan, int width = Width,
                           const QSet<int> &textPositions = defaultTextPositions());
// The same lines (ANSI, CR LF) appended to `out`; returns how many.
int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan, int width = Width,
           const QSet<int> &textPositions = defaultTextPositions());
} // namespace MigasReportLines
