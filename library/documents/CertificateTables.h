#pragma once
#include "library/documents/CertificateForm.h"

#include <QList>
#include <QStringList>

// The certificate forms of each family, by the family's article. A family's
// forms share one numbering: a number is unique among them per taxpayer, tax
// year and revision, and the proposed running number looks at all of them.
namespace CertificateTables {
// The forms of the family of `pasal`; a family not listed yet counts as the
// one form `own`.
QList<const CertificateForm *> family(int pasal, const CertificateForm &own);
QList<const CertificateForm *> family(int pasal);
// The documents a family lists beside its certificates, each numbered on its
// own (the Pasal 24 rows of Pasal 15).
QList<const CertificateForm *> listedBeside(int pasal);

} // namespace CertificateTables
