// The computation of the Pasal 15 return from the running totals of the
// stored certificates and Pasal 24 rows, and its certificate count.
#include "library/pph15/cF113205.h"

#include "library/pph15/Pph15Totals.h"
#include "library/selfpaid/SelfPaidList.h"

#include "library/core/StoredValue.h"

// Takes no notice of the mode: each run sets all amounts anew from the totals and leaves the rate
// cells as they are.
void cF113205::recalc(int)
{
    const DocumentKey &k = key();
    const Pph15Totals::Period p = Pph15Totals::read(k.npwp, k.msPajak, k.thPajak, k.pembetulan);
    const auto put = [this](const char *cell, qint64 v) { set(QString::fromLatin1(cell), v); };
    const Pph15Totals::Sums none;
    // A kind without certificates is missing from the totals and reads as zero sums, so its cells
    // become 0 instead of keeping an old amount.
    const Pph15Totals::Sums s1 = p.shipping.value(1, none), s2 = p.shipping.value(2, none),
                            s3 = p.shipping.value(3, none);
    const Pph15Totals::Sums f1 = p.foreign.value(1, none), f2 = p.foreign.value(2, none);
    StoredValue::AmountSum shippingOther(sumName(QStringLiteral("B2D5"))),
        foreignOtherGross(sumName(QStringLiteral("B4B3"))), foreignOtherTax(sumName(QStringLiteral("B4B5")));
    // Kinds 1 to 3 have rows of their own; the tax of any other kind, 0 included, was withheld by
    // others and goes to B2D5.
    for (auto it = p.shipping.cbegin(); it != p.shipping.cend(); ++it)
        if (it.key() < 1 || it.key() > 3)
            shippingOther += it.value().tax;
    for (auto it = p.foreign.cbegin(); it != p.foreign.cend(); ++it)
        if (it.key() < 1 || it.key() > 2) {
            foreignOtherGross += it.value().gross;
            foreignOtherTax += it.value().tax;
        }
    put("B13", s1.gross);
    put("B15", s1.tax);
    put("B2A3", s2.gross);
    put("B2A5", s2.tax);
    put("B2B3", s3.gross);
    put("B2B5", s3.tax);
    put("B2C5", p.credit);
    put("B2D5", shippingOther);
    // What the taxpayer pays itself on row 2; below zero the credit exceeds it.
    StoredValue::AmountSum b2d1(sumName(QStringLiteral("B2D1")), s2.tax);
    // With taxes of 100 and 50, a credit of 30 and 200 withheld by others, B2D1 becomes -80.
    b2d1 += s3.tax;
    b2d1 -= p.credit;
    b2d1 -= shippingOther;
    put("B2D1", b2d1);
    put("B33", f1.gross);
    put("B35", f1.tax);
    // Row 4a: the certificates the taxpayer paid itself and its self-paid
    // foreign shipping and airline payments.
    const SelfPaidList::Sums paid = SelfPaidList::sums(SelfPaidPayment::formOf(SelfPaidPayment::Kind::Shipping), k.npwp,
                                                       k.msPajak, k.thPajak, k.pembetulan);
    // The sum of both sources is what the cell holds, so B4A3 can exceed the gross of the kind 2
    // certificates.
    setSum(QStringLiteral("B4A3"), {f2.gross, paid.gross});
    setSum(QStringLiteral("B4A5"), {f2.tax, paid.tax});
    put("B4B3", foreignOtherGross);
    put("B4B5", foreignOtherTax);
    put("B53", p.airline.gross);
    put("B55", p.airline.tax);
    // A negative B2D1 enters as 0, so the -80 above does not reduce the other rows' tax. The tax
    // withheld by others on row 4b is part of this total, while that of row 2 counts only through
    // B2D1.
    setSum(QStringLiteral("JmlB5"),
           {s1.tax, std::max<qint64>(0, b2d1), f1.tax, f2.tax, paid.tax, foreignOtherTax, p.airline.tax});
}

int cF113205::GetJmlBuktiPotong(const QString &npwp, int pembetulan, int masa, int tahun) const
{
    note("GetJmlBuktiPotong", {npwp, pembetulan, masa, tahun});
    // Pph15Totals::read takes the revision last, unlike this method.
    return Pph15Totals::read(npwp, masa, tahun, pembetulan).certificates();
}
