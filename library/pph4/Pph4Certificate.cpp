#include "library/pph4/Pph4Certificate.h"

QString Pph4Certificate::incomplete()
{
    return QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap\n"
                          "** Jumlah PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
}

CertificateForm Pph4Certificate::familyForm(const char *kdForm, const char *jenisDokumen)
{
    CertificateForm f = CertificateForm::withCommonFields(
        QString::fromLatin1(kdForm), QString::fromLatin1(jenisDokumen), QStringLiteral("113"), Pasal, Draft);
    f.datedFromSetting = true;
    return f;
}
