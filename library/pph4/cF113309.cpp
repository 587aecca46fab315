/*
 * Describes, checks and computes a certificate with six prize rows. makeForm() builds the fields
 * and rules once, and all records share that form. InitNew() gives the six rows one rate, and
 * Recalc() derives each row's tax before adding it to JmlB5. Cell names are made from row and
 * column, so row 2, column 5 is B25.
 */
#include "library/pph4/cF113309.h"

namespace {
QString cell(int row, int column)
{
    return QStringLiteral("B%1%2").arg(row).arg(column);
}

CertificateForm makeForm()
{
    CertificateForm f = Pph4Certificate::familyForm("F113309", "02");
    for (int r = 1; r <= 6; ++r) {
        f.fields << Pph4Certificate::named(Fields::text("", 50), cell(r, 2))
                 << Pph4Certificate::named(Fields::amount(""), cell(r, 3))
                 << Pph4Certificate::named(Fields::rate(""), cell(r, 4))
                 << Pph4Certificate::named(Fields::amount(""), cell(r, 5));
    }
    f.fields << Fields::derived(Fields::amount("JmlB5"));
    // Every prize taxed names its kind; then each row's rate and tax.
    f.rules << Pph4Certificate::dateRule()
            << CertificateRules::custom([](const CertificateRecord &r) -> CertificateRefusal {
                   // The names made once: the rule is asked certificate after certificate.
                   static const QStringList kinds = {cell(1, 2), cell(2, 2), cell(3, 2),
                                                     cell(4, 2), cell(5, 2), cell(6, 2)};
                   static const QStringList taxes = {cell(1, 5), cell(2, 5), cell(3, 5),
                                                     cell(4, 5), cell(5, 5), cell(6, 5)};
                   // Stops at the first row taxed without a kind and returns that row's cell name
                   // with the message. With B32 empty and B35 at 250,000 it names B32; an empty
                   // kind with a tax of 0 passes.
                   for (qsizetype row = 0; row < kinds.size(); ++row)
                       if (CertificateRules::text(r, kinds.at(row)).isEmpty() &&
                           CertificateRules::amount(r, taxes.at(row)) > 0)
                           return {cF113309::noKind(), kinds.at(row)};
                   return {};
               });
    // These rules come after the kind rule, and the completeness rule comes last.
    for (int r = 1; r <= 6; ++r)
        Pph4Certificate::addRowRules(f, QString::number(r), Pph4Certificate::withheldOrCollected());
    f.rules << Pph4Certificate::completeRule(QStringLiteral("JmlB5"));
    return f;
}
} // namespace

const CertificateForm &cF113309::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113309::cF113309() : Pph4Certificate(Form()) {}

void cF113309::InitNew()
{
    CertificateRecord::InitNew();
    // One prize rate, kept under the first row's item.
    const qint64 rate = tariff(QStringLiteral("B14"));
    for (int r = 1; r <= 6; ++r)
        putRate(cell(r, 4), rate);
}

void cF113309::Recalc(int)
{
    qint64 total = 0;
    for (int r = 1; r <= 6; ++r) {
        // The tax is derived first and then read back from its cell, so the total is the sum of
        // what the rows hold.
        deriveTax(cell(r, 5), cell(r, 3), cell(r, 4));
        total += amount(cell(r, 5));
    }
    putAmount(QStringLiteral("JmlB5"), total);
}
