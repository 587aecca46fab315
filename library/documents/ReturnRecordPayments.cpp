// The payment forms a return counts and sums.
#include "library/documents/ReturnRecord.h"

#include "library/documents/PaymentPeriod.h"
#include "library/documents/PaymentTotals.h"

namespace {
// Answers how many SSP or PBK sheets a period has and what they sum to. The getters log the call
// and end in read(), which finds the family of the article, asks PaymentPeriod for the period's
// current revision and reads the totals of that revision. The SSP getters take the period as text
// and the article from the return's form, while the PBK getters are given both as numbers.
PaymentTotals::Sum read(const PeriodTotals &t, const QString &npwp, int pasal, int month, int year)
{
    const ReturnFamily &family = PaymentPeriod::ofPasal(pasal);
    return PaymentTotals::read(t, npwp, pasal, month, year, PaymentPeriod::currentRevision(npwp, family, month, year));
}

bool periodOf(const QString &masa, const QString &tahun, int *month, int *year)
{
    bool okM = false, okY = false;
    *month = masa.trimmed().toInt(&okM);
    *year = tahun.trimmed().toInt(&okY);
    // "05" and " 5 " both pass as month 5; "13" or "5a" fails, and the SSP getters then return 0
    // without reading any totals.
    return okM && okY && *month >= 1 && *month <= 12;
}
} // namespace

int ReturnRecord::GetJmlLembarSSP(const QString &npwp, const QString &masa, const QString &tahun) const
{
    note("GetJmlLembarSSP", {npwp, masa, tahun});
    int m = 0, y = 0;
    if (!periodOf(masa, tahun, &m, &y))
        return 0;
    return read(PaymentTotals::ssp(), npwp, PaymentPeriod::ofForm(m_form.kdForm).pasal, m, y).n;
}

qint64 ReturnRecord::GetJumlahSSP(const QString &npwp, const QString &masa, const QString &tahun) const
{
    note("GetJumlahSSP", {npwp, masa, tahun});
    int m = 0, y = 0;
    if (!periodOf(masa, tahun, &m, &y))
        return 0;
    return read(PaymentTotals::ssp(), npwp, PaymentPeriod::ofForm(m_form.kdForm).pasal, m, y).amount;
}

int ReturnRecord::GetJmlLembarPBK(const QString &npwp, int pasal, int masa, int tahun) const
{
    note("GetJmlLembarPBK", {npwp, pasal, masa, tahun});
    return read(PaymentTotals::pbk(), npwp, pasal, masa, tahun).n;
}

qint64 ReturnRecord::GetJumlahPBK(const QString &npwp, int pasal, int masa, int tahun) const
{
    note("GetJumlahPBK", {npwp, pasal, masa, tahun});
    return read(PaymentTotals::pbk(), npwp, pasal, masa, tahun).amount;
}
