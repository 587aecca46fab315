/*
 * Gives the certificate forms that belong to a pasal; 21 is the one number with forms, and other
 * numbers yield an empty list.
 */
#include "CertificateTables.h"

#include "cF113301.h"
#include "cF113302.h"
#include "cF113308_A.h"

QList<const CertificateForm *> CertificateTables::family(int pasal)
{
    if (pasal == 21)
        return {&cF113301::Form(), &cF113302::Form(), &cF113308_A::Form()};
    return {};
}

QList<const CertificateForm *> CertificateTables::family(int pasal, const CertificateForm &own)
{
    QList<const CertificateForm *> forms = family(pasal);
    // Compared by address, so a form already in the family is not listed twice.
    if (!forms.contains(&own))
        forms << &own;
    return forms;
}

