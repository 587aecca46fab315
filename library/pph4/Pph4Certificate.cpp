/*
 * Supplies the parts from which the forms of this family are put together: the common form, the
 * rules and their message texts. A form starts from familyForm, and its checks are then appended
 * to the form's rules.
 */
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

CertificateRule Pph4Certificate::dateRule()
{
    return CertificateRules::date(QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
}

CertificateRule Pph4Certificate::completeRule(const QString &total)
{
    return CertificateRules::complete(total, incomplete());
}

TaxWords Pph4Certificate::withheldOrCollected()
{
    TaxWords w = TaxWords::of(QStringLiteral("Dipotong/Dipungut"), QStringLiteral("Jumlah Nilai Bruto"));
    w.notBelowGross += QLatin1Char(' ');
    return w;
}

// Row "1" gives gross B13, rate B14 and tax B15. The rate rule is added before the tax rule, and
// both go after the rules already in `f`.
void Pph4Certificate::addRowRules(CertificateForm &f, const QString &row, const TaxWords &words)
{
    const QString b = QStringLiteral("B") + row;
    f.rules << CertificateRules::rate(b + QLatin1Char('4'), b + QLatin1Char('3'))
            << CertificateRules::tax(b + QLatin1Char('3'), b + QLatin1Char('5'), words);
}
