#pragma once
#include "library/documents/CertificateRules.h"

// The words the Pasal 21/26 certificates refuse in.
namespace Pph21Rules {
// The date in the period.
CertificateRule date();
// A tax against its gross: "PPh Yang Dipotong …" (with `checkZero` a gross
// taxed 0 or less is refused too; `blank`: the text ends in a blank).
TaxWords withheld(bool checkZero, bool blank);
// "Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!":
// no tax, and no income in a row that may go without one.
QString noTax();
// Refused as `noTax` while the total and every cell of `grossWithoutTax` are 0.
CertificateRule taxOrIncome(const QString &total, const QStringList &grossWithoutTax);
} // namespace Pph21Rules
