/*
 * Declares the fields and rules of the rent certificate as a form, and fills in its rate and tax.
 * The form goes to the base class with each record constructed. A new record takes its rate after
 * the base initialisation, and a recalculation hands the tax, the gross rent and the rate to
 * deriveTax.
 */
#include "library/pph4/cF113312.h"

namespace {
CertificateForm makeForm()
{
    CertificateForm f = Pph4Certificate::familyForm("F113312", "05");
    f.fields << Fields::text("Lokasi", 50) << Fields::amount("JmlBruto") << Fields::rate("Tarif")
             << Fields::amount("PPhDiptg") << Fields::derived(Fields::count("JenisBukti", 1, 3));
    f.kindField = QStringLiteral("JenisBukti");
    const QString sewa =
        QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Nilai Sewa");
    // Neither a rent nor a tax is refused as a tax not below the rent.
    const TaxWords words{QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"), sewa, sewa,
                         true};
    f.rules << Pph4Certificate::dateRule()
            << CertificateRules::required(QStringLiteral("Lokasi"), cF113312::noLocation())
            << CertificateRules::rate(QStringLiteral("Tarif"), QStringLiteral("JmlBruto"))
            << CertificateRules::tax(QStringLiteral("JmlBruto"), QStringLiteral("PPhDiptg"), words)
            << Pph4Certificate::completeRule(QStringLiteral("PPhDiptg"));
    return f;
}
} // namespace

const CertificateForm &cF113312::Form()
{
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // constructor outlasts the records.
    static const CertificateForm form = makeForm();
    return form;
}

cF113312::cF113312() : Pph4Certificate(Form()) {}

void cF113312::InitNew()
{
    CertificateRecord::InitNew();
    putRate(QStringLiteral("Tarif"), tariff(QStringLiteral("Tarif")));
}

void cF113312::Recalc(int)
{
    deriveTax(QStringLiteral("PPhDiptg"), QStringLiteral("JmlBruto"), QStringLiteral("Tarif"));
}
