#pragma once
#include <QList>
#include <QString>

// The other services of a Pasal 23/26 period as the stored certificates give
// them: each sub-row 8a to 8c of a stored F113306 of the period and revision
// adds its gross and tax to the service (list digit of the certificate's date,
// code, "00" when empty). Only services with a gross or a tax count; they come
// ordered by digit, then code. Drafts never count.
namespace Pph23Services {
struct Service
{
    int digit = 0;
    QString code;
    qint64 gross = 0, tax = 0;
    // The kind as the return keeps it: the code, from April 2007 on followed by the digit.
    QString kind(int month, int year) const;
};

QList<Service> of(const QString &npwp, int month, int year, int revision);
// The service's net-income percentage in hundredths: TARIF_NETTO of its code
// in the list of its digit; 0 for "00" or a code the list lacks.
qint64 netPercent(const Service &s);
// The name of a stored kind of row 9 (`rowA`: row 9A, which may hold the
// period's generic text): a code looked up in the list of its digit (before
// April 2007 in the period's own list), "00" empty; a kind without a digit at
// its end or a code the list lacks also gives an empty name.
QString describe(const QString &kind, int month, int year, bool rowA);
} // namespace Pph23Services
