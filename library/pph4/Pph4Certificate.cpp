#include "Pph4Certificate.h"

CertificateForm Pph4Certificate::familyForm(const char *kdForm, const char *jenisDokumen)
{
    CertificateForm f;
    f.table = f.kdForm = QString::fromLatin1(kdForm);
    f.jenisDokumen = QString::fromLatin1(jenisDokumen);
    f.kdJenisPajak = QStringLiteral("113");
    f.pasal = Pasal;
    f.draftNumber = Draft;
    f.datedFromSetting = true;
    f.fields = Fields::certificateCommon();
    return f;
}
