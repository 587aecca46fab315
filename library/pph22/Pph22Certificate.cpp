#include "library/pph22/Pph22Certificate.h"

CertificateForm Pph22Certificate::familyForm(const char *kdForm, const char *jenisDokumen)
{
    CertificateForm f = CertificateForm::withCommonFields(
        QString::fromLatin1(kdForm), QString::fromLatin1(jenisDokumen), KdJenisPajak, Pasal, Draft);
    f.datedFromSetting = true;
    return f;
}
