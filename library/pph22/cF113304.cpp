/*
 * Builds the form of a certificate with seven taxed rows and keeps its rates, taxes and total in
 * step. Fields and rules come from row loops, so they share the names made by cell(), which the
 * record's own methods use too. InitNew puts starting rates into the rate cells, and Recalc
 * derives each tax and sums them into JmlB5.
 */
#include "library/pph22/cF113304.h"

namespace {
CertificateForm makeForm()
{
    CertificateForm f = Pph22Certificate::familyForm("F113304", "03");
    for (int r = 1; r <= cF113304::Rows; ++r) {
        // Column 2 exists for rows 5 to 7 alone, so B12 to B42 are no fields of this form.
        if (r >= 5)
            f.fields << Fields::named(Fields::text("", 50), cF113304::cell(r, 2));
        f.fields << Fields::named(Fields::amount(""), cF113304::cell(r, 3))
                 << Fields::named(Fields::rate(""), cF113304::cell(r, 4))
                 << Fields::named(Fields::amount(""), cF113304::cell(r, 5));
    }
    f.fields << Fields::derived(Fields::amount("JmlB5"));
    using namespace CertificateRules;
    const TaxWords words = TaxWords::of(QStringLiteral("Dipungut"), QStringLiteral("Harga"));
    f.rules << Pph22Certificate::dateRule();
    for (int r = 1; r <= cF113304::Rows; ++r) {
        f.rules << rate(cF113304::cell(r, 4), cF113304::cell(r, 3));
        if (r == 5) // a tax of the further industry names the industry
            f.rules << custom([](const CertificateRecord &c) -> CertificateRefusal {
                const QString name = cF113304::cell(5, 2);
                // An empty name passes while B55 is 0, so an unused row 5 asks for nothing.
                if (text(c, name).isEmpty() && amount(c, cF113304::cell(5, 5)) != 0)
                    return {QStringLiteral("Jenis Industri Harus Diisi"), name};
                return {};
            });
        f.rules << tax(cF113304::cell(r, 3), cF113304::cell(r, 5), words);
    }
    f.rules << Pph22Certificate::completeRule(QStringLiteral("JmlB5"));
    return f;
}
} // namespace

QString cF113304::cell(int row, int column)
{
    return QStringLiteral("B%1%2").arg(row).arg(column);
}

const CertificateForm &cF113304::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113304::cF113304() : Pph22Certificate(Form()) {}

void cF113304::InitNew()
{
    CertificateRecord::InitNew();
    // The four industries and the first sector have a tariff row; the second
    // sector takes the first one's, and the further industry starts at 0.
    for (int r : {1, 2, 3, 4, 6})
        putRate(cell(r, 4), tariff(cell(r, 4)));
    putRate(cell(5, 4), 0);
    putRate(cell(7, 4), tariff(cell(6, 4)));
}

void cF113304::Recalc(int)
{
    qint64 total = 0;
    for (int r = 1; r <= Rows; ++r) {
        deriveTax(cell(r, 5), cell(r, 3), cell(r, 4));
        // Read back from the cell after deriveTax, so the total agrees with what the tax cell
        // holds at this point.
        total += amount(cell(r, 5));
    }
    putAmount(QStringLiteral("JmlB5"), total);
}
