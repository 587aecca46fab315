#include "library/documents/CertificateTables.h"

#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "library/pph21/cF113308_A.h"
#include "library/pph22/cF113303.h"
#include "library/pph22/cF113304.h"
#include "library/pph22/cF113305.h"
#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cPPh24.h"

QList<const CertificateForm *> CertificateTables::family(int pasal)
{
    if (pasal == 21)
        return {&cF113301::Form(), &cF113302::Form(), &cF113308_A::Form()};
    if (pasal == 22)
        return {&cF113303::Form(), &cF113304::Form(), &cF113305::Form()};
    if (pasal == 23)
        return {&cF113306::Form(), &cF113307::Form(), &cF113308::Form()};
    if (pasal == 4)
        return {&cF113309::Form(), &cF113310::Form(), &cF113311::Form(),
                &cF113312::Form(), &cF113316::Form(), &cF113317::Form()};
    if (pasal == 15)
        return {&cF113313::Form(), &cF113314::Form(), &cF113315::Form()};
    return {};
}

QList<const CertificateForm *> CertificateTables::family(int pasal, const CertificateForm &own)
{
    QList<const CertificateForm *> forms = family(pasal);
    if (!forms.contains(&own))
        forms << &own;
    return forms;
}


QList<const CertificateForm *> CertificateTables::listedBeside(int pasal)
{
    if (pasal == 15)
        return {&cPPh24::Form()};
    return {};
}
