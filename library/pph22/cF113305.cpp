/*
 * Defines a certificate with a single taxed line and works out its tax. A new record starts with
 * the tariff in B2, and Recalc derives B3 from B1 and B2. B3 is also the amount given to the
 * completeness rule, so there is no separate total to keep in step.
 */
#include "library/pph22/cF113305.h"

namespace {
CertificateForm makeForm()
{
    CertificateForm f = Pph22Certificate::familyForm("F113305", "04");
    f.fields << Fields::amount("B1") << Fields::rate("B2") << Fields::amount("B3");
    f.rules << Pph22Certificate::dateRule() << CertificateRules::rate(QStringLiteral("B2"), QStringLiteral("B1"))
            << CertificateRules::tax(QStringLiteral("B1"), QStringLiteral("B3"),
                                     TaxWords::of(QStringLiteral("Dipungut"), QStringLiteral("Jumlah Penjualan")))
            << Pph22Certificate::completeRule(QStringLiteral("B3"), true);
    return f;
}
} // namespace

const CertificateForm &cF113305::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113305::cF113305() : Pph22Certificate(Form()) {}

void cF113305::InitNew()
{
    CertificateRecord::InitNew();
    putRate(QStringLiteral("B2"), tariff(QStringLiteral("B2")));
}

void cF113305::Recalc(int)
{
    deriveTax(QStringLiteral("B3"), QStringLiteral("B1"), QStringLiteral("B2"));
}
