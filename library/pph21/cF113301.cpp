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
    for (const char *row : {"1", "3", "4", "5", "6", "7", "8"}) {
        const QByteArray r(row);
        f.fields << Fields::amount(QByteArray("B" + r + "3").constData())
                 << Fields::rate(QByteArray("B" + r + "5").constData())
                 << Fields::amount(QByteArray("B" + r + "6").constData());
    }
    f.fields << Fields::amount("B93") << Fields::percent("B94") << Fields::rate("B95") << Fields::amount("B96");
    FieldDef total = Fields::amount("JmlB6");
    total.settable = false;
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
    if (!m_scale)
        m_scale = Tariffs::scale17();
    return *m_scale;
}

void cF113301::InitNew()
{
    CertificateRecord::InitNew();
    putRate(QStringLiteral("B15"), Tariffs::rate(21, QStringLiteral("F113301"), QStringLiteral("B15")));
    putRate(QStringLiteral("B95"), Tariffs::rate(21, QStringLiteral("F113301"), QStringLiteral("B95")));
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
    return Pph21::ptkpTax(in, hundredths(QStringLiteral("B15")), scale());
}

qint64 cF113301::statusPtkp(const QString &statusCell, const QString &dependantsCell) const
{
    if (!GetTanggal().isValid())
        return 0;
    const PtkpTables::Ptkp p = PtkpTables::ptkpAt(GetTanggal());
    return Pph21::ptkpStatus(p.ptkp, p.tanggungan, count(dependantsCell), count(statusCell));
}

namespace {
// The cells of the rows on the Pasal 17 scale (prizes, insurance agents,
// peddlers) and the tax cells the total adds, named once.
struct ScaleRow
{
    QString gross, rate, tax;
};
const ScaleRow ScaleRows[] = {{QStringLiteral("B33"), QStringLiteral("B35"), QStringLiteral("B36")},
                              {QStringLiteral("B43"), QStringLiteral("B45"), QStringLiteral("B46")},
                              {QStringLiteral("B53"), QStringLiteral("B55"), QStringLiteral("B56")}};
const QString TaxCells[] = {QStringLiteral("B16"), QStringLiteral("B36"), QStringLiteral("B46"), QStringLiteral("B56"),
                            QStringLiteral("B66"), QStringLiteral("B76"), QStringLiteral("B86"), QStringLiteral("B96")};
} // namespace

void cF113301::Recalc(int)
{
    // Prizes, insurance agents, peddlers: the Pasal 17 scale on the gross.
    for (const ScaleRow &row : ScaleRows) {
        if (derive(row.rate, {row.gross}))
            putRate(row.rate, Tariffs::marginal(scale(), amount(row.gross)));
        if (derive(row.tax, {row.gross, row.rate}))
            putAmount(row.tax, Tariffs::tax(scale(), amount(row.gross)));
    }
    // MLM distributors and row 7: the rate of their base; the tax is the dialog's.
    if (derive(QStringLiteral("B65"), {QStringLiteral("B63"), QStringLiteral("OPTPTKP6"), QStringLiteral("JMLTNGGN6"),
                                       QStringLiteral("Dtp")})) {
        Pph21::PtkpInput in;
        in.row = Pph21::RowMlm;
        in.gross = amount(QStringLiteral("B63"));
        if (in.gross > 0) // no income: no allowance to look up
            in.statusPtkp = statusPtkp(QStringLiteral("OPTPTKP6"), QStringLiteral("JMLTNGGN6"));
        putRate(QStringLiteral("B65"), Pph21::ptkpRowRate(in, scale()));
    }
    if (derive(QStringLiteral("B85"), {QStringLiteral("B83"), QStringLiteral("Cmb8"), QStringLiteral("OPTPTKP8"),
                                       QStringLiteral("JMLTNGGN8"), QStringLiteral("Dtp")})) {
        Pph21::PtkpInput in;
        in.row = Pph21::RowHonorary;
        in.kind = GetCmb8();
        in.gross = amount(QStringLiteral("B83"));
        if (in.kind == 0 && in.gross > 0)
            in.statusPtkp = statusPtkp(QStringLiteral("OPTPTKP8"), QStringLiteral("JMLTNGGN8"));
        putRate(QStringLiteral("B85"), Pph21::ptkpRowRate(in, scale()));
    }
    // Experts: gross × net estimate × rate.
    if (derive(QStringLiteral("B96"), {QStringLiteral("B93"), QStringLiteral("B94"), QStringLiteral("B95")})) {
        const __int128 p = __int128(amount(QStringLiteral("B93"))) * hundredths(QStringLiteral("B94")) *
                           hundredths(QStringLiteral("B95"));
        putAmount(QStringLiteral("B96"), Scaled::divRound(p, 100000000));
    }
    qint64 total = 0;
    for (const QString &t : TaxCells)
        total += amount(t);
    putAmount(QStringLiteral("JmlB6"), total);
}
