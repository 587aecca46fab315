/*
 * Defines the import certificate from one table of eleven lines, each with a base, a rate and a
 * tax. The fields, the rules, the starting rates and the recalculation all loop over that table,
 * so a line added there reaches all four. Only the two lines flagged pph count towards JmlB5. The
 * form is built from the lines, so makeLines must not ask for the form.
 */
#include "library/pph22/cF113303.h"

namespace {
QString b(int n)
{
    return QStringLiteral("B%1").arg(n);
}

QList<cF113303::Line> makeLines()
{
    // Value added tax, then the eight luxury-goods lines at their statutory
    // rates (the eighth has none), then the two import lines.
    const struct
    {
        const char *label;
        // Rates are in hundredths of a percent: 1000 is 10 % and 7500 is 75 %.
        qint64 start;
    } taxes[] = {{"10 %", 1000}, {"10 %", 1000}, {"20 %", 2000}, {"30 %", 3000}, {"40 %", 4000},
                 {"50 %", 5000}, {"60 %", 6000}, {"75 %", 7500}, {"", 0}};
    QList<cF113303::Line> lines;
    // Each line takes three consecutive numbers: the first is B1, B2 and B3, the ninth B25, B26
    // and B27.
    int n = 1;
    for (const auto &t : taxes) {
        lines << cF113303::Line{b(n), b(n + 1), b(n + 2), QString::fromUtf8(t.label), t.start, false};
        n += 3;
    }
    // The start rate of 0 is not used for these two lines, as InitNew takes the tariff when the
    // last flag is true.
    lines << cF113303::Line{QStringLiteral("B3a3"),
                            QStringLiteral("B3a4"),
                            QStringLiteral("B3a5"),
                            QStringLiteral("2,5 %"),
                            0,
                            true}
          << cF113303::Line{QStringLiteral("B3b3"),
                            QStringLiteral("B3b4"),
                            QStringLiteral("B3b5"),
                            QStringLiteral("7,5 %"),
                            0,
                            true};
    return lines;
}

CertificateForm makeForm()
{
    CertificateForm f = Pph22Certificate::familyForm("F113303", "02");
    f.fields << Fields::text("JnsBrg", 50) << Fields::amount("BykBrg") << Fields::text("SatBrg", 50)
             << Fields::amount("Nil_Impor");
    for (const cF113303::Line &l : cF113303::Lines())
        f.fields << Fields::named(Fields::amount(""), l.base) << Fields::named(Fields::rate(""), l.rate)
                 << Fields::named(Fields::amount(""), l.tax);
    f.fields << Fields::derived(Fields::amount("JmlB5"));
    using namespace CertificateRules;
    // The lambda below captures both names by value, because the rule lives on in the form after
    // this function returns.
    const QString quantity = QStringLiteral("BykBrg"), unit = QStringLiteral("SatBrg");
    // The goods: a kind is counted, a counted good has its unit, and a good
    // with its unit its import value.
    f.rules << Pph22Certificate::dateRule()
            << custom([quantity, unit](const CertificateRecord &r) -> CertificateRefusal {
                   // The first refusal wins. A named good with count 0 is refused on the quantity,
                   // a count of 5 without a unit on the unit; a unit alone, with no kind and count
                   // 0, passes.
                   const qint64 count = amount(r, quantity);
                   if (!text(r, QStringLiteral("JnsBrg")).isEmpty() && count <= 0)
                       return {QStringLiteral("Data Jumlah/Banyak Barang Harus Lebih Besar Dari Nol"), quantity};
                   if (text(r, unit).isEmpty() && count > 0)
                       return {QStringLiteral("Data Satuan Barang Harus Diisi"), unit};
                   if (!text(r, unit).isEmpty() && count > 0 && amount(r, QStringLiteral("Nil_Impor")) <= 0)
                       return {QStringLiteral("Data Nilai Impor Harus Diisi"), QStringLiteral("Nil_Impor")};
                   return {};
               });
    const TaxWords words = TaxWords::of(QStringLiteral("Dipungut"), QStringLiteral("Nilai Impor "));
    for (const cF113303::Line &l : cF113303::Lines())
        f.rules << rate(l.rate, l.base) << tax(l.base, l.tax, words);
    f.rules << Pph22Certificate::completeRule(QStringLiteral("JmlB5"));
    return f;
}
} // namespace

const QList<cF113303::Line> &cF113303::Lines()
{
    static const QList<Line> lines = makeLines();
    return lines;
}

const CertificateForm &cF113303::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113303::cF113303() : Pph22Certificate(Form()) {}

void cF113303::InitNew()
{
    CertificateRecord::InitNew();
    // Income tax lines start at the current tariff, the others at the fixed rate from the table.
    for (const Line &l : Lines())
        putRate(l.rate, l.pph ? tariff(l.rate) : l.start);
}

void cF113303::Recalc(int)
{
    qint64 total = 0;
    for (const Line &l : Lines()) {
        // The tax must be derived before it is added, or the total would use the previous one.
        deriveTax(l.tax, l.base, l.rate);
        // With B3a5 = 250 and B3b5 = 75 the total is 325, whatever the nine other lines hold.
        if (l.pph)
            total += amount(l.tax);
    }
    putAmount(QStringLiteral("JmlB5"), total);
}
