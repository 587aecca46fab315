/*
 * Declares the construction certificate as three lines of value, rate and tax, plus a total. Cell
 * names are computed from line and column. The form, the rates of a new record and the
 * recalculation walk the same three lines, so their names agree.
 */
#include "library/pph4/cF113316.h"

namespace {
QString cell(int line, int column)
{
    return QStringLiteral("B%1%2").arg(line).arg(column);
}

CertificateForm makeForm()
{
    CertificateForm f = Pph4Certificate::familyForm("F113316", "06");
    for (int l = 1; l <= 3; ++l)
        f.fields << Pph4Certificate::named(Fields::amount(""), cell(l, 3))
                 << Pph4Certificate::named(Fields::rate(""), cell(l, 4))
                 << Pph4Certificate::named(Fields::amount(""), cell(l, 5));
    f.fields << Fields::derived(Fields::amount("JmlB5")) << Fields::derived(Fields::count("JenisBukti", 1, 3));
    f.kindField = QStringLiteral("JenisBukti");
    f.rules << Pph4Certificate::dateRule();
    for (int l = 1; l <= 3; ++l)
        Pph4Certificate::addRowRules(f, QString::number(l), Pph4Certificate::withheldOrCollected());
    f.rules << Pph4Certificate::completeRule(QStringLiteral("JmlB5"));
    return f;
}
} // namespace

const CertificateForm &cF113316::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113316::cF113316() : Pph4Certificate(Form()) {}

void cF113316::InitNew()
{
    CertificateRecord::InitNew();
    for (int l = 1; l <= 3; ++l)
        putRate(cell(l, 4), tariff(cell(l, 4)));
}

void cF113316::Recalc(int)
{
    qint64 total = 0;
    for (int l = 1; l <= 3; ++l) {
        // Derived before it is added, so the total takes in this line's current tax.
        deriveTax(cell(l, 5), cell(l, 3), cell(l, 4));
        total += amount(cell(l, 5));
    }
    putAmount(QStringLiteral("JmlB5"), total);
}
