/*
 * Joins a return's listed SSPs with the payments made beside them and gives their sum and their
 * report lines. The constructor settles once which payments beside the list count; ssp() and
 * lines() both use that selection, so the total and the lines agree on them. The return is held by
 * reference and must outlive the object.
 */
#include "library/printing/ReportPayments.h"

#include "library/core/ExchangeText.h"
#include "library/core/StoredValue.h"
#include "library/documents/ReturnRecord.h"
#include "library/printing/ReportFile.h"

#include <QSet>

ReportPayments::ReportPayments(const ReturnRecord &r, int pasal, const QString &npwp, const QString &masa,
                               const QString &tahun, QList<PaidBeside> beside)
    : m_return(r), m_pasal(pasal), m_npwp(npwp), m_masa(masa.trimmed().toInt()), m_tahun(tahun.trimmed().toInt())
{
    m_listSum = r.GetJumlahSSP(npwp, masa, tahun);
    if (beside.isEmpty())
        return;
    // One payment has one NTPP: typed into the SSP list too, or into two
    // lists, it is still the one payment.
    QSet<QString> held;
    for (const SSPRow &s : listed())
        held.insert(s.ntpp.trimmed());
    for (PaidBeside &p : beside) {
        p.ntpp = p.ntpp.trimmed();
        // With "A1" in the list, a payment typed " A1 " is dropped; two payments under the nil
        // NTPP both pass, whatever the set holds.
        if (p.ntpp != cSSP::NTPPNihil && held.contains(p.ntpp))
            continue;
        held.insert(p.ntpp);
        m_taken << p;
    }
}

const SSPRows &ReportPayments::listed() const
{
    // Read at first use and kept: with no payments beside the list, a caller that asks only for
    // the sums never causes this read.
    if (!m_listed)
        m_listed =
            cSSP().DaftarSSP(m_npwp, ExchangeText::month(m_masa) + QString::number(m_tahun), m_return.form().kdForm);
    return *m_listed;
}

qint64 ReportPayments::ssp() const
{
    const DocumentKey &k = m_return.key();
    StoredValue::AmountSum s(
        QStringLiteral("SSP masa pajak %1").arg(StoredValue::periodText(k.msPajak, k.thPajak, k.pembetulan)),
        m_listSum);
    for (const PaidBeside &p : m_taken)
        s += p.amount;
    return s.value();
}

qint64 ReportPayments::pbk() const
{
    return m_return.GetJumlahPBK(m_npwp, m_pasal, m_masa, m_tahun);
}

QList<QStringList> ReportPayments::lines() const
{
    QList<QStringList> out = PaymentLines::ssps(listed(), m_pasal, m_masa, m_tahun);
    for (const PaidBeside &p : m_taken)
        out << PaymentLines::ssp(m_pasal, m_masa, m_tahun, p.ntpp, p.date, p.amount, p.kdMAP, p.kdJnsStr);
    return out + PaymentLines::pbks(m_npwp, m_pasal, m_masa, m_tahun);
}

const QList<PaidBeside> &ReportPayments::taken() const
{
    return m_taken;
}
