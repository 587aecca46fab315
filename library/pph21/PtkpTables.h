#pragma once
#include <QDate>
#include <QString>

class Recordset;

// The PTKP periods (SETTING_PTKP_PPH_MASA) and the provincial minimum-wage
// periods (SETTING_UMP_PPH_MASA). Amounts are stored as two-place decimal text
// ("972604.80"), dates as ISO calendar days ("2008-01-01").
namespace PtkpTables {

struct Ptkp
{
    bool found = false;
    qint64 ptkp = 0;       // whole rupiah per year, for the taxpayer himself
    qint64 tanggungan = 0; // whole rupiah per year, per dependant
};

// The period with start <= date <= end by calendar day; several: the latest
// start, then the highest code. An invalid date finds nothing.
Recordset ptkpRows(const QDate &date);
Recordset umpRows(const QDate &date);
// The amounts of ptkpRows, rounded half up to whole rupiah; nothing found or
// Null reads as 0.
Ptkp ptkpAt(const QDate &date);
// UMP_PER_BULAN of umpRows in hundredths of a rupiah; 0 when none.
qint64 umpAt(const QDate &date);

} // namespace PtkpTables
