/*
 * Supplies what the Pasal 22 certificate forms have in common: the form description, the date rule
 * and the completeness rule with its message.
 */
#include "library/pph22/Pph22Certificate.h"

CertificateForm Pph22Certificate::familyForm(const char *kdForm, const char *jenisDokumen)
{
    CertificateForm f = CertificateForm::withCommonFields(
        QString::fromLatin1(kdForm), QString::fromLatin1(jenisDokumen), KdJenisPajak, Pasal, Draft);
    f.datedFromSetting = true;
    return f;
}

CertificateRule Pph22Certificate::dateRule()
{
    return CertificateRules::date(QStringLiteral("Tanggal Bukti Pemungutan Tidak Valid"));
}

QString Pph22Certificate::incomplete(bool collected)
{
    // Both places are filled in one arg() call: with `collected` true the lines read "Nomor Bukti
    // Pungut" and "PPh Yang Dipungut", otherwise "Potong" and "Dipotong".
    return QStringLiteral("*  Nomor Bukti %1 dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap\r\n"
                          "** Jumlah PPh Yang %2 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")
        .arg(collected ? QStringLiteral("Pungut") : QStringLiteral("Potong"),
             collected ? QStringLiteral("Dipungut") : QStringLiteral("Dipotong"));
}

CertificateRule Pph22Certificate::completeRule(const QString &total, bool collected)
{
    // The rule carries its finished message, so `collected` changes the wording only and not what
    // is checked.
    return CertificateRules::complete(total, incomplete(collected));
}
