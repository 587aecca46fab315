#pragma once
#include "library/pph22/MigasReportLines.h"

// The import payments (SSP) of a period and revision as lines of the report
// file's certificate section, after the oil-and-gas payments: those collected
// by banks and appointed treasurers first, then the self-paid ones, each by
// payment date, NTPP and sequence number. Positions as the oil-and-gas lines,
// with 4-6 the party entered (the importer for a collector, the collector
// otherwise; empty for a self-paid payment), 9 empty, 14 "0", 38 the remark
// or the import declaration's number.
namespace ImportReportLines {
QList<QStringList> records(const QString &npwp, int masa, int tahun, int pembetulan,
                           int width = MigasReportLines::Width,
                           const QSet<int> &textPositions = MigasReportLines::defaultTextPositions());
int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan,
           int width = MigasReportLines::Width,
           const QSet<int> &textPositions = MigasReportLines::defaultTextPositions());
} // namespace ImportReportLines
