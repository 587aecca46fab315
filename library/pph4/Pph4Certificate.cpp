#include "library/pph4/Pph4Certificate.h"

QString Pph4Certificate::incomplete()
{
    return QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap\n"
                          "** Jumlah PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
}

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
