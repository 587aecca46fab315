/*
 * Fills a payment list's header from the taxpayer's profile and the two sums, and makes the bare
 * header row during a payment's save.
 */
#include "library/pph22/cDImporDbyrSdr.h"

#include "library/pph22/ImportPayment.h"

#include "library/documents/StoredPayments.h"

cDImporDbyrSdr::cDImporDbyrSdr()
    : ImportPaymentList({"DImporDbyrSdr", "09", &ImportPayment::selfPaid(), "NOBUKTI, SEQ",
                         StoredPayments::names(QStringLiteral("NoPIB"), false)})
{
}

// The stored header stays unnamed and unused, because the identity comes from the profile.
void cDImporDbyrSdr::fillHeader(QHash<QString, QVariant> &h, const QHash<QString, QVariant> &, qint64 value,
                                qint64 pph) const
{
    const QHash<QString, QVariant> t = taxpayer();
    h.insert(QStringLiteral("NPWP"), t.value(QStringLiteral("NPWP")));
    h.insert(QStringLiteral("NMWP"), t.value(QStringLiteral("NMWP")).toString());
    h.insert(QStringLiteral("ALM"), t.value(QStringLiteral("ALM")).toString());
    h.insert(QStringLiteral("JmlPHSL"), value);
    h.insert(QStringLiteral("JmlPPh"), pph);
}

void cDImporDbyrSdr::post(const QString &npwp, int month, int year, int revision)
{
    // The three nulls take the places of a collector's NPWP, name and address.
    postHeader("DImporDbyrSdr", "09", npwp, month, year, revision, QVariant(), QVariant(), QVariant());
}
