#pragma once
#include <QString>

// Moving the taxpayer to another tax office: characters 10 to 12 of the NPWP
// are the office's code (KD_KPP); the base number and the last three
// characters stay. Documents stored before the move keep the old NPWP, which
// KPP_HISTORY remembers for copying their revisions later.
namespace TaxOfficeMove {
QString officeCode(const QString &npwp);
QString movedNpwp(const QString &npwp, const QString &kdKpp);
// The office's name from KPP; false when the code is not registered.
bool lookupOffice(const QString &kdKpp, QString *name = nullptr);
// In one transaction: the PROFILE row of npwp gets the new NPWP and NPPKP, its
// invoice series code ends with the new office code and NKKPP names the new
// office; the NPWP from before the move goes into KPP_HISTORY. Throws, with
// nothing written, unless exactly one PROFILE row changes. Returns the new NPWP.
QString apply(const QString &npwp, const QString &kdKpp);
} // namespace TaxOfficeMove
