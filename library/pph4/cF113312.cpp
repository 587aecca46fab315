#include "library/pph4/cF113312.h"

namespace {
CertificateForm makeForm()
{
    CertificateForm f = Pph4Certificate::familyForm("F113312", "05");
    f.fields << Fields::text("Lokasi", 50) << Fields::amount("JmlBruto") << Fields::rate("Tarif")
             << Fields::amount("PPhDiptg") << Fields::derived(Fields::count("JenisBukti", 1, 3));
    f.kindField = QStringLiteral("JenisBukti");
    return f;
}
} // namespace

const CertificateForm &cF113312::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113312::cF113312() : Pph4Certificate(Form()) {}

QString cF113312::refusal() const
{
    return get(QStringLiteral("Lokasi")).toString().trimmed().isEmpty() ? noLocation() : QString();
}

void cF113312::InitNew()
{
    CertificateRecord::InitNew();
    putRate(QStringLiteral("Tarif"), tariff(QStringLiteral("Tarif")));
}

void cF113312::Recalc(int)
{
    deriveTax(QStringLiteral("PPhDiptg"), QStringLiteral("JmlBruto"), QStringLiteral("Tarif"));
}
