#include "library/pph22/Pph22Certificate.h"

CertificateForm Pph22Certificate::familyForm(const char *kdForm, const char *jenisDokumen)
{
    CertificateForm f;
    f.table = f.kdForm = QString::fromLatin1(kdForm);
    f.jenisDokumen = QString::fromLatin1(jenisDokumen);
    f.kdJenisPajak = KdJenisPajak;
    f.pasal = Pasal;
    f.draftNumber = Draft;
    f.datedFromSetting = true;
    f.fields = Fields::certificateCommon();
    return f;
}
