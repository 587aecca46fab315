#pragma once
#include "library/documents/PeriodTotals.h"

#include <QMap>
#include <QString>

// The running totals of the Pasal 15 documents per period and revision,
// drafts under "-" left out: the certificates of F113313 and F113314 by their
// kind JENIS_BUKTI, those of F113315, and the Pasal 24 rows.
namespace Pph15Totals {
const PeriodTotals &shipping(); // F113313: JmlBruto, PPhDiptg by JENIS_BUKTI
const PeriodTotals &foreign();  // F113314: the same
const PeriodTotals &airline();  // F113315: JmlBruto, PPhDiptg
const PeriodTotals &credits();  // PPH24: JmlBruto, JmlPjkLN, PPh24
void install(QSqlDatabase db);

struct Sums
{
    qint64 gross = 0, tax = 0;
    int count = 0;
};
// What the period and revision hold.
struct Period
{
    QMap<int, Sums> shipping, foreign; // by kind (a kind out of range under its value, an empty one under 0)
    Sums airline;
    int credits = 0;
    qint64 creditGross = 0, foreignTax = 0, credit = 0;

    // Side 0 (another party withheld) and side 1 (the taxpayer withheld).
    Sums side(int s) const;
    int certificates() const; // stored certificates of the three forms
};
Period read(const QString &npwp, int masa, int tahun, int pembetulan);
} // namespace Pph15Totals
