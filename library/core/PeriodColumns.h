#pragma once
#include <QString>

// The columns that place a stored row in a taxpayer's period and revision,
// under the names most tables give them; a table that names them otherwise
// sets its own.
struct PeriodColumns
{
    QString npwpColumn = QStringLiteral("NPWP");
    QString monthColumn = QStringLiteral("MS_PAJAK");
    QString yearColumn = QStringLiteral("TH_PAJAK");
    QString revisionColumn = QStringLiteral("KD_PEMBETULAN_KE");

    void setPeriodColumns(const QString &npwp, const QString &month, const QString &year, const QString &revision)
    {
        npwpColumn = npwp;
        monthColumn = month;
        yearColumn = year;
        revisionColumn = revision;
    }
};
