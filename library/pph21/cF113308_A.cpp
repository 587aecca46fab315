/*
 * Defines the Pasal 26 certificate: three income rows of the same shape, each with gross, rate and
 * tax. The cell names are put together from the row digits, so fields, rules, starting rates and
 * calculation run through the same list. Recalc multiplies gross by rate in each row and totals
 * the taxes in JmlA5.
 */
#include "library/pph21/cF113308_A.h"

#include "library/pph21/Pph21Rules.h"

#include "library/core/Scaled.h"
#include "library/tariffs/Tariffs.h"

namespace {
// Row 5 stands for A52 (gross), A54 (rate) and A55 (tax). The certificate list adds A52, A62 and
// A72 by name, so a new row has to be added there too.
const char *const Rows[] = {"5", "6", "7"};

CertificateForm makeForm()
{
    CertificateForm f =
        CertificateForm::withCommonFields(QStringLiteral("F113308_A"), QStringLiteral("04"), QStringLiteral("111"), 21,
                                          QStringLiteral("TempleteKodeNoBukti"));
    for (const char *row : Rows) {
        const QByteArray r(row);
        f.fields << Fields::amount(QByteArray("A" + r + "2").constData())
                 << Fields::rate(QByteArray("A" + r + "4").constData())
                 << Fields::amount(QByteArray("A" + r + "5").constData());
    }
    FieldDef total = Fields::amount("JmlA5");
    total.settable = false;
    f.fields << total;
    f.rules << Pph21Rules::date();
    for (const char *row : Rows) {
        const QString a = QLatin1String("A") + QLatin1String(row);
        f.rules << CertificateRules::rate(a + QLatin1Char('4'), a + QLatin1Char('2'))
                << CertificateRules::tax(a + QLatin1Char('2'), a + QLatin1Char('5'), Pph21Rules::withheld(true, true));
    }
    f.rules << CertificateRules::complete(QStringLiteral("JmlA5"), CertificateRules::incompleteWithTax());
    return f;
}
} // namespace

const CertificateForm &cF113308_A::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113308_A::cF113308_A() : CertificateRecord(Form()) {}

void cF113308_A::InitNew()
{
    CertificateRecord::InitNew();
    // The article 26 rates are kept under the Pasal 23/26 certificate's cells.
    for (const char *row : Rows) {
        const QString cell = QLatin1String("A") + QLatin1String(row) + QLatin1Char('4');
        // One name serves as lookup key and target: the rate kept for A54 goes into A54.
        putRate(cell, Tariffs::rate(26, QStringLiteral("F113308"), cell));
    }
}

void cF113308_A::Recalc(int)
{
    qint64 total = 0;
    for (const char *row : Rows) {
        const QString g = QLatin1String("A") + QLatin1String(row) + QLatin1Char('2');
        const QString r = QLatin1String("A") + QLatin1String(row) + QLatin1Char('4');
        const QString t = QLatin1String("A") + QLatin1String(row) + QLatin1Char('5');
        // The 128-bit product keeps large amounts from overflowing: 1,000,000 at 2000 hundredths
        // is 2,000,000,000 / 10000 = 200,000.
        if (derive(t, {g, r}))
            putAmount(t, Scaled::divRound(__int128(amount(g)) * hundredths(r), 10000));
        // Outside the condition, so a tax that was not derived this time still counts.
        total += amount(t);
    }
    putAmount(QStringLiteral("JmlA5"), total);
}
