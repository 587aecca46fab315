#include "library/printing/ReturnAmounts.h"

#include "library/core/StoredValue.h"

ReturnAmounts ReturnAmounts::compute(ReturnAmountsBranch &branch, const QString &npwp, int masa, int tahun,
                                     int pembetulan, const QString &masaText, const QString &tahunText)
{
    ReturnAmounts a;
    branch.open(npwp, masa, tahun, pembetulan);
    a.taxDue = branch.taxDue();
    // A tax due other than 0 never makes a nil return.
    if (a.taxDue == 0 && branch.nilLines())
        a.status = 0;
    a.ssp = branch.ssp(npwp, masaText, tahunText);
    a.pbk = branch.pbk(npwp, masa, tahun);
    // Whole rupiah: the difference needs no rounding; each step is checked.
    const QString what =
        QStringLiteral("pembayaran masa pajak %1").arg(StoredValue::periodText(masa, tahun, pembetulan));
    StoredValue::AmountSum paid(what, a.ssp);
    paid += a.pbk;
    StoredValue::AmountSum total(
        QStringLiteral("kurang bayar masa pajak %1").arg(StoredValue::periodText(masa, tahun, pembetulan)), a.taxDue);
    total -= paid.value();
    a.total = total.value();
    a.reportable = a.total <= 0;
    return a;
}
