/*
 * Defines the Pasal 26 certificate from one table of rows, which supplies the fields, the rules,
 * the starting rates and the computed total JMLA5.
 */
#include "library/pph23/cF113308.h"

#include "library/tariffs/Tariffs.h"

namespace {
// A row without a second name has no net-income percentage. Only rows 8 and 9 have one, as on the
// Pasal 26 part of the return.
const Pph23Certificate::Row Rows[] = {
    {"A12", nullptr, "A14", "A15"},    {"A22", nullptr, "A24", "A25"}, {"A32", nullptr, "A34", "A35"},
    {"A42", nullptr, "A44", "A45"},    {"A52", nullptr, "A54", "A55"}, {"A62", nullptr, "A64", "A65"},
    {"A72", nullptr, "A74", "A75"},    {"A82", "A83", "A84", "A85"},   {"A92", "A93", "A94", "A95"},
    {"A102", nullptr, "A104", "A105"},
};
} // namespace

const CertificateForm &cF113308::Form()
{
    static const CertificateForm form = [] {
        // Numbered as article 23: one numbering with the Pasal 23 certificates.
        CertificateForm f = CertificateForm::withCommonFields(QStringLiteral("F113308"), QStringLiteral("05"),
                                                              QStringLiteral("114"), 23, QStringLiteral("-"));
        addRowFields(f, Rows);
        f.fields << Fields::derived(Fields::amount("JMLA5"));
        f.rules << dateRule();
        addRowRules(f, Rows);
        f.rules << completeRule(QStringLiteral("JMLA5"));
        return f;
    }();
    return form;
}

cF113308::cF113308() : Pph23Certificate(Form(), 1) {}

void cF113308::InitNew()
{
    CertificateRecord::InitNew(); // the net-income percentages start at 0
    // The rate cell's name is also the tariff item's name, so renaming a cell would lose its rate.
    // The tariff is looked up under 26, although the form is numbered under 23.
    for (const Row &r : Rows)
        putRate(QString::fromLatin1(r.rate), Tariffs::rate(26, QStringLiteral("F113308"), QString::fromLatin1(r.rate)));
}

void cF113308::Recalc(int)
{
    putAmount(QStringLiteral("JMLA5"), recalcRows(Rows));
}
