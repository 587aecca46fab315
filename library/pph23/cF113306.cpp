/*
 * Defines the Pasal 23 certificate: its fields, its checks, its starting rates and its total of
 * tax. The Rows table drives most of it, as Form creates fields and rules from it and Recalc
 * computes from it, so a change to a row reaches all three. InitNew fills a new record with the
 * current tariffs, and Recalc puts the sum into JMLA6.
 */
#include "library/pph23/cF113306.h"

#include "library/pph23/Pph23Services.h"

#include "library/tariffs/Tariffs.h"

namespace {
// Rows 1 to 5 taxed on the gross; 6, 7 and the three other services on the
// net income.
const Pph23Certificate::Row Rows[] = {
    {"A13", nullptr, "A15", "A16"},   {"A23", nullptr, "A25", "A26"},   {"A33", nullptr, "A35", "A36"},
    {"A43", nullptr, "A45", "A46"},   {"A53", nullptr, "A55", "A56"},   {"A63", "A64", "A65", "A66"},
    {"A73", "A74", "A75", "A76"},     {"A8a3", "A8a4", "A8a5", "A8a6"}, {"A8b3", "A8b4", "A8b5", "A8b6"},
    {"A8c3", "A8c4", "A8c5", "A8c6"},
};
// Code i belongs to Rows[7 + i], a pairing the rule in Form relies on: A8b2 goes with the tax cell
// A8b6.
const char *const ServiceCodes[] = {"A8a2", "A8b2", "A8c2"};
} // namespace

const CertificateForm &cF113306::Form()
{
    static const CertificateForm form = [] {
        CertificateForm f = CertificateForm::withCommonFields(QStringLiteral("F113306"), QStringLiteral("03"),
                                                              QStringLiteral("114"), 23, QStringLiteral("-"));
        for (const char *code : ServiceCodes)
            f.fields << Fields::code(code, 2);
        addRowFields(f, Rows);
        // Derived because Recalc computes the total.
        f.fields << Fields::derived(Fields::amount("JMLA6"));
        f.rules << dateRule();
        addRowRules(f, Rows);
        // A tax of another service names the service.
        f.rules << CertificateRules::custom([](const CertificateRecord &r) -> CertificateRefusal {
            for (int i = 0; i < 3; ++i) {
                const QString code = QString::fromLatin1(ServiceCodes[i]);
                const QString chosen = CertificateRules::text(r, code);
                // "00" is what InitNew stores, so it counts as nothing chosen. A service without
                // tax may keep it.
                if (CertificateRules::amount(r, QString::fromLatin1(Rows[7 + i].tax)) > 0 &&
                    (chosen.isEmpty() || chosen == QLatin1String("00")))
                    return {QStringLiteral("Jenis Jasa Harus Diisi"), code};
            }
            return {};
        });
        f.rules << completeRule(QStringLiteral("JMLA6"));
        return f;
    }();
    return form;
}

cF113306::cF113306() : Pph23Certificate(Form(), 0) {}

void cF113306::InitNew()
{
    CertificateRecord::InitNew();
    for (const char *item : {"A15", "A25", "A35", "A45", "A55", "A65", "A75"})
        putRate(QString::fromLatin1(item), Tariffs::rate(23, QStringLiteral("F113306"), QString::fromLatin1(item)));
    // One tariff item serves all three services, so their rate cells have no items of their own.
    const qint64 others = Tariffs::rate(23, QStringLiteral("F113306"), QStringLiteral("A85"));
    for (const char *item : {"A8a5", "A8b5", "A8c5"})
        putRate(QString::fromLatin1(item), others);
    for (const char *code : ServiceCodes)
        put(QString::fromLatin1(code), QStringLiteral("00"));
}

void cF113306::Recalc(int)
{
    putAmount(QStringLiteral("JMLA6"), recalcRows(Rows));
}

// Any text other than the two tested gets the PER-178 caption, including an empty one.
QString cF113306::servicesCaption(const QString &regulation)
{
    if (regulation == QLatin1String("KEP170"))
        return QStringLiteral("Jasa lain ex. SK Norvadi No. KEP-170/QV./2002 :");
    if (regulation == QLatin1String("PER70"))
        return QStringLiteral("Jasa lain ex. PER Norvadi No. PER-70/QV./2007 :");
    return QStringLiteral("Jasa lain ex. PER Norvadi No. PER-178/QV./2006 :");
}

// Asks the same list that the return uses for rows 9A to 9C, so both agree on whether a period has
// other services.
bool cF113306::CekJasaLain(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan) const
{
    return !Pph23Services::of(npwp, masa, tahun, pembetulan).isEmpty();
}
