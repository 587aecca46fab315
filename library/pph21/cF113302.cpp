/*
 * Defines the final Pasal 21 certificate with its two income rows and computes their taxes. Row 1
 * takes rate and tax from the severance scale according to its gross; row 2 applies a flat rate
 * that InitNew fills in from the tariffs. Recalc ends by adding both taxes into JmlB5.
 */
#include "library/pph21/cF113302.h"

#include "library/pph21/Pph21Rules.h"

#include "library/core/Scaled.h"

namespace {
CertificateForm makeForm()
{
    CertificateForm f =
        CertificateForm::withCommonFields(QStringLiteral("F113302"), QStringLiteral("03"), QStringLiteral("111"), 21,
                                          QStringLiteral("TempleteKodeNoBukti"));
    f.fields << Fields::amount("B13") << Fields::rate("B14") << Fields::amount("B15") << Fields::amount("B23")
             << Fields::rate("B24") << Fields::amount("B25");
    FieldDef total = Fields::amount("JmlB5");
    total.settable = false;
    f.fields << total;
    using namespace CertificateRules;
    // Row 1's tax follows the severance scale and may be 0.
    f.rules << Pph21Rules::date() << tax("B13", "B15", Pph21Rules::withheld(false, true)) << rate("B24", "B23")
            << tax("B23", "B25", Pph21Rules::withheld(true, true)) << complete(QString(), incompleteIdentity())
            << Pph21Rules::taxOrIncome("JmlB5", {"B13"});
    return f;
}
} // namespace

const CertificateForm &cF113302::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113302::cF113302() : CertificateRecord(Form()) {}

void cF113302::InitNew()
{
    CertificateRecord::InitNew();
    // Row 1 gets no starting rate, since B14 depends on the amount.
    putRate(QStringLiteral("B24"), Tariffs::rate(21, QStringLiteral("F113302"), QStringLiteral("B24")));
}

void cF113302::Recalc(int)
{
    const qint64 severance = amount(QStringLiteral("B13"));
    const bool rate = derive(QStringLiteral("B14"), {QStringLiteral("B13")});
    // Both answers are taken before either cell is written, so storing B14 below cannot change the
    // decision on B15.
    const bool tax = derive(QStringLiteral("B15"), {QStringLiteral("B13"), QStringLiteral("B14")});
    // Loaded only when a cell of row 1 needs it; both uses below rely on this.
    if ((rate || tax) && !m_scale)
        m_scale = Tariffs::scaleSeverance();
    if (rate)
        putRate(QStringLiteral("B14"), Tariffs::marginal(*m_scale, severance));
    if (tax)
        putAmount(QStringLiteral("B15"), Tariffs::tax(*m_scale, severance));
    // Flat rate in hundredths of a percent: 2,000,000 at 1500 is 2,000,000 * 1500 / 10000 =
    // 300,000.
    if (derive(QStringLiteral("B25"), {QStringLiteral("B23"), QStringLiteral("B24")}))
        putAmount(QStringLiteral("B25"),
                  Scaled::divRound(__int128(amount(QStringLiteral("B23"))) * hundredths(QStringLiteral("B24")), 10000));
    putAmount(QStringLiteral("JmlB5"), amount(QStringLiteral("B15")) + amount(QStringLiteral("B25")));
}
