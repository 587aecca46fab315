/*
 * Defines the not-final Pasal 21 certificate and computes its rates, taxes and total. Form()
 * builds the fields and rules once, and computed() looks up the places of the cells once, so that
 * Recalc need not search for them by name. On the scale rows Recalc derives the rate before the
 * tax that lists it as a source, and it adds the total last. For the rows that depend on the PTKP
 * it sets no tax: GetPPhPTKP returns that amount to its caller without storing it.
 */
#include "library/pph21/cF113301.h"

#include "library/core/Scaled.h"
#include "library/pph21/Pph21Computation.h"
#include "library/pph21/Pph21Rules.h"
#include "library/pph21/PtkpTables.h"

namespace {
CertificateForm makeForm()
{
    CertificateForm f =
        CertificateForm::withCommonFields(QStringLiteral("F113301"), QStringLiteral("02"), QStringLiteral("111"), 21,
                                          QStringLiteral("TempleteKodeNoBukti"));
    // Row 1 gives B13, B15 and B16: gross, rate and tax. The B9 row stands apart because it has
    // the extra percentage B94.
    for (const char *row : {"1", "3", "4", "5", "6", "7", "8"}) {
        const QByteArray r(row);
        f.fields << Fields::amount(QByteArray("B" + r + "3").constData())
                 << Fields::rate(QByteArray("B" + r + "5").constData())
                 << Fields::amount(QByteArray("B" + r + "6").constData());
    }
    f.fields << Fields::amount("B93") << Fields::percent("B94") << Fields::rate("B95") << Fields::amount("B96");
    FieldDef total = Fields::amount("JmlB6");
    // Callers cannot set the total; Recalc sums it from the eight tax cells.
    total.settable = false;
    // The return routes by these codes: Cmb1 0, 1, 2 lead to its rows 3, 4, 5 and Cmb8 0, 1, 2 to
    // its rows 6, 7, 13.
    f.fields << total << Fields::count("Cmb1", 0, 2) << Fields::count("Cmb8", 0, 2);
    for (const char *c : {"OPTPTKP1", "OPTPTKP6", "OPTPTKP8"})
        f.fields << Fields::count(c, 0, 4);
    for (const char *c : {"JMLTNGGN1", "JMLTNGGN6", "JMLTNGGN8"})
        f.fields << Fields::count(c, 0, 9999);
    f.fields << Fields::count("JMLHARIKERJA", 0, 31);
    using namespace CertificateRules;
    using Pph21Rules::withheld;
    // Rows 1, 5 and 7 take their tax from the PTKP computation, which may be 0.
    f.rules << Pph21Rules::date() << tax("B13", "B16", withheld(false, false))
            << tax("B33", "B36", withheld(true, true)) << tax("B43", "B46", withheld(true, false))
            << tax("B53", "B56", withheld(true, false)) << tax("B63", "B66", withheld(false, false))
            << rate("B75", "B73") << tax("B73", "B76", withheld(true, false))
            << tax("B83", "B86", withheld(false, false)) << rate("B94", "B93") << rate("B95", "B93")
            << tax("B93", "B96", withheld(true, false)) << complete(QString(), incompleteIdentity())
            << Pph21Rules::taxOrIncome("JmlB6", {"B13", "B63", "B83"});
    return f;
}
} // namespace

const CertificateForm &cF113301::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113301::cF113301() : CertificateRecord(Form()) {}

const Tariffs::Scale &cF113301::scale()
{
    // Loaded on first need and kept with the record, so later recalculations use the same scale.
    if (!m_scale)
        m_scale = Tariffs::scale17();
    return *m_scale;
}

void cF113301::InitNew()
{
    CertificateRecord::InitNew();
    putRate(QStringLiteral("B15"), Tariffs::rate(21, QStringLiteral("F113301"), QStringLiteral("B15")));
    putRate(QStringLiteral("B95"), Tariffs::rate(21, QStringLiteral("F113301"), QStringLiteral("B95")));
    // Hundredths of a percent: 5000 is 50.00 %, the share of the gross that Recalc takes as net.
    putRate(QStringLiteral("B94"), 5000);
}

qint64 cF113301::GetPTKPStatus(qint64 ptkp, qint64 ptkpTanggungan, int dependants, int status) const
{
    return Pph21::ptkpStatus(ptkp, ptkpTanggungan, dependants, status);
}

qint64 cF113301::GetPPhPTKP(qint64 statusPtkp, qint64 gross, qint64 ump, int days, int row, int kind, qint64 ptkp)
{
    const Pph21::PtkpInput in{
        .statusPtkp = statusPtkp, .gross = gross, .ump = ump, .days = days, .row = row, .kind = kind, .ptkp = ptkp};
    // B15 is read from the record, so the result depends on the rate now in that cell as well as
    // on the arguments.
    return Pph21::ptkpTax(in, hundredths(QStringLiteral("B15")), scale());
}

qint64 cF113301::statusPtkp(const QString &statusCell, const QString &dependantsCell) const
{
    // The allowance is chosen by the certificate date; without a valid date there is none to look
    // up and 0 is returned.
    if (!GetTanggal().isValid())
        return 0;
    const PtkpTables::Ptkp p = PtkpTables::ptkpAt(GetTanggal());
    // ptkpStatus takes the dependants before the status, the reverse of this method's own
    // parameters.
    return Pph21::ptkpStatus(p.ptkp, p.tanggungan, count(dependantsCell), count(statusCell));
}

namespace {
// The cells the computation reads and writes, by their places among the
// form's fields, found once.
struct Computed
{
    // Holds places in the field list, not amounts.
    struct ScaleRow
    {
        int gross, rate, tax;
    };
    // Prizes, insurance agents, peddlers: the rows on the Pasal 17 scale.
    ScaleRow scaleRows[3];
    int b63, b65, opt6, dependants6, b83, b85, cmb8, opt8, dependants8, dtp, b93, b94, b95, b96, total;
    int taxes[8]; // the tax cells the total adds
};

const Computed &computed()
{
    static const Computed c = [] {
        const CertificateForm &f = cF113301::Form();
        // Places are found by name, so fields may be reordered in makeForm without a change here.
        const auto at = [&f](const char *name) { return f.slotOf(QString::fromLatin1(name)); };
        Computed c{};
        const char *const scale[3][3] = {{"B33", "B35", "B36"}, {"B43", "B45", "B46"}, {"B53", "B55", "B56"}};
        for (int i = 0; i < 3; ++i)
            c.scaleRows[i] = {at(scale[i][0]), at(scale[i][1]), at(scale[i][2])};
        c.b63 = at("B63");
        c.b65 = at("B65");
        c.opt6 = at("OPTPTKP6");
        c.dependants6 = at("JMLTNGGN6");
        c.b83 = at("B83");
        c.b85 = at("B85");
        c.cmb8 = at("Cmb8");
        c.opt8 = at("OPTPTKP8");
        c.dependants8 = at("JMLTNGGN8");
        c.dtp = at("Dtp");
        c.b93 = at("B93");
        c.b94 = at("B94");
        c.b95 = at("B95");
        c.b96 = at("B96");
        c.total = at("JmlB6");
        // A new tax cell has to be listed here, with the array size and loop bound raised, to
        // count in JmlB6.
        const char *const taxes[8] = {"B16", "B36", "B46", "B56", "B66", "B76", "B86", "B96"};
        for (int i = 0; i < 8; ++i)
            c.taxes[i] = at(taxes[i]);
        return c;
    }();
    return c;
}
} // namespace

void cF113301::Recalc(int)
{
    const Computed &c = computed();
    // Prizes, insurance agents, peddlers: the Pasal 17 scale on the gross.
    for (const Computed::ScaleRow &row : c.scaleRows) {
        if (deriveAt(row.rate, {row.gross}))
            putRateAt(row.rate, Tariffs::marginal(scale(), amountAt(row.gross)));
        // The tax comes from the scale and the whole gross; the rate cell is a source for deriveAt
        // but no factor in the amount.
        if (deriveAt(row.tax, {row.gross, row.rate}))
            putAmountAt(row.tax, Tariffs::tax(scale(), amountAt(row.gross)));
    }
    // MLM distributors and row 7: the rate of their base; the tax is the dialog's.
    if (deriveAt(c.b65, {c.b63, c.opt6, c.dependants6, c.dtp})) {
        Pph21::PtkpInput in;
        in.row = Pph21::RowMlm;
        in.gross = amountAt(c.b63);
        if (in.gross > 0) // no income: no allowance to look up
            in.statusPtkp = statusPtkp(QStringLiteral("OPTPTKP6"), QStringLiteral("JMLTNGGN6"));
        putRateAt(c.b65, Pph21::ptkpRowRate(in, scale()));
    }
    if (deriveAt(c.b85, {c.b83, c.cmb8, c.opt8, c.dependants8, c.dtp})) {
        Pph21::PtkpInput in;
        in.row = Pph21::RowHonorary;
        // The kind is set before the test below because only kind 0 needs an allowance; 1 and 2
        // leave statusPtkp at its default.
        in.kind = GetCmb8();
        in.gross = amountAt(c.b83);
        if (in.kind == 0 && in.gross > 0)
            in.statusPtkp = statusPtkp(QStringLiteral("OPTPTKP8"), QStringLiteral("JMLTNGGN8"));
        putRateAt(c.b85, Pph21::ptkpRowRate(in, scale()));
    }
    // Experts: gross × net estimate × rate.
    if (deriveAt(c.b96, {c.b93, c.b94, c.b95})) {
        // Both percentages are in hundredths, hence the divisor 10000 * 10000. Example: 10,000,000
        // * 5000 * 1500 / 100000000 = 750,000. At those rates the product would exceed 64 bits
        // from a gross of about 1.23 trillion, so it is built in 128 bits and rounded once at the
        // end.
        const __int128 p = __int128(amountAt(c.b93)) * hundredthsAt(c.b94) * hundredthsAt(c.b95);
        putAmountAt(c.b96, Scaled::divRound(p, 100000000));
    }
    // Summed after the derivations above and over all eight cells, so taxes not computed here,
    // such as B16 and B66, count as well.
    qint64 total = 0;
    for (const int t : c.taxes)
        total += amountAt(t);
    putAmountAt(c.total, total);
}
