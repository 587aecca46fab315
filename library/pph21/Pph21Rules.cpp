/*
 * Builds the refusal rules and wordings that the Pasal 21/26 certificates share, on top of the
 * general certificate rules.
 */
#include "library/pph21/Pph21Rules.h"

CertificateRule Pph21Rules::date()
{
    return CertificateRules::date(QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
}

TaxWords Pph21Rules::withheld(bool checkZero, bool blank)
{
    return TaxWords::of(QStringLiteral("Dipotong"),
                        QStringLiteral("Jumlah Penghasilan Bruto") + (blank ? QStringLiteral(" ") : QString()),
                        checkZero);
}

QString Pph21Rules::noTax()
{
    return QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!");
}

CertificateRule Pph21Rules::taxOrIncome(const QString &total, const QStringList &grossWithoutTax)
{
    // Captured by value, because the rule runs after this call has returned. A total of 0 passes
    // as soon as one listed gross is not 0: with 500000 in such a row the certificate is accepted.
    return CertificateRules::custom([total, grossWithoutTax](const CertificateRecord &r) -> CertificateRefusal {
        if (CertificateRules::amount(r, total) != 0)
            return {};
        for (const QString &g : grossWithoutTax)
            if (CertificateRules::amount(r, g) != 0)
                return {};
        return {noTax(), QString(), true};
    });
}
