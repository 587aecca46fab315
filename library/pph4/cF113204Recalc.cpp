// The computation of the Pasal 4 ayat (2) return from the running totals of
// the stored certificates, and its certificate count.
#include "library/pph4/cF113204.h"

#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/pph4/Pph4Totals.h"
#include "library/selfpaid/SelfPaidList.h"

namespace {
// Pairs a source of totals with its document type for the certificate count. The pointer is not
// owned, so the object behind it must outlive the static list in forms().
struct Form
{
    const PeriodTotals *totals;
    const char *jenis;
};

// The values stand in the order of the six question marks in Where; a change to one needs the same
// change in the other.
QVariantList keyOf(const DocumentKey &k, const PeriodTotals &t, const char *jenis)
{
    return {k.npwp, t.source, QString::fromLatin1(jenis), k.msPajak, k.thPajak, k.pembetulan};
}

const char *const Where = ("NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                           " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '113'");

// One form's totals of the period and revision; absent columns read 0.
class Totals
{
public:
    // The table name goes into the SQL text because a name cannot be bound as a parameter; the key
    // values are bound. The query runs once here, and each column is then read from its result.
    Totals(cDataGateway &gw, const PeriodTotals &t, const DocumentKey &k, const char *jenis)
        : m_rs(gw.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(t.table(), Where), keyOf(k, t, jenis)))
    {
    }
    qint64 operator[](const char *column) const
    {
        // Without a totals row the column reads 0, so recalc() replaces an earlier amount with 0.
        return m_rs.isEmpty() ? 0 : m_rs.amount(QString::fromLatin1(column));
    }

private:
    Recordset m_rs;
};

// The type codes are repeated in recalc(); both places must agree, or the count and the amounts
// would cover different certificates.
const QList<Form> &forms()
{
    static const QList<Form> f = {{&Pph4Totals::prizes(), "02"},       {&Pph4Totals::deposits(), "03"},
                                  {&Pph4Totals::shares(), "04"},       {&Pph4Totals::rent(), "05"},
                                  {&Pph4Totals::construction(), "06"}, {&Pph4Totals::bonds(), "07"}};
    return f;
}
} // namespace

// Overwrites all thirteen bases and taxes and the total, whatever they held before. The rate cells
// are neither read nor written.
void cF113204::recalc(int)
{
    const DocumentKey &k = key();
    cDataGateway gw;
    const Totals prizes(gw, Pph4Totals::prizes(), k, "02");
    const Totals deposits(gw, Pph4Totals::deposits(), k, "03");
    const Totals shares(gw, Pph4Totals::shares(), k, "04");
    const Totals rent(gw, Pph4Totals::rent(), k, "05");
    const Totals construction(gw, Pph4Totals::construction(), k, "06");
    const Totals bonds(gw, Pph4Totals::bonds(), k, "07");
    using Kind = SelfPaidPayment::Kind;
    const auto selfPaid = [&](Kind kind) {
        return SelfPaidList::sums(SelfPaidPayment::formOf(kind), k.npwp, k.msPajak, k.thPajak, k.pembetulan);
    };
    const SelfPaidList::Sums rentPaid = selfPaid(Kind::Rent), constructionPaid = selfPaid(Kind::Construction);
    const qint64 cells[13][2] = {
        {deposits["RDN3"], deposits["RDN5"]},
        {deposits["RLN3"], deposits["RLN5"]},
        {StoredValue::add(deposits["NDN3"], deposits["NLN3"], sumName(lines().at(2).base)),
         StoredValue::add(deposits["NDN5"], deposits["NLN5"], sumName(lines().at(2).tax))},
        {shares["B13"], shares["B15"]},
        {shares["B23"], shares["B25"]},
        {bonds["Jml"], bonds["PPhFinal"]},
        {prizes["Objek"], prizes["JmlB5"]},
        {rent["Bruto12"], rent["PPh12"]},
        {rentPaid.gross, rentPaid.tax}, // rent the landlord pays itself
        {rent["Bruto3"], rent["PPh3"]},
        {construction["Bruto12"], construction["PPh12"]},
        {constructionPaid.gross, constructionPaid.tax}, // construction the contractor pays itself
        {construction["Bruto3"], construction["PPh3"]},
    };
    StoredValue::AmountSum total(sumName(QStringLiteral("JmlB5")));
    for (int i = 0; i < 13; ++i) {
        set(lines().at(i).base, cells[i][0]);
        set(lines().at(i).tax, cells[i][1]);
        total += cells[i][1];
    }
    set(QStringLiteral("JmlB5"), total.value());
}

int cF113204::GetJmlBuktiPotong(const QString &npwp, int pembetulan, int masa, int tahun) const
{
    note("GetJmlBuktiPotong", {npwp, pembetulan, masa, tahun});
    int n = 0;
    for (const Form &f : forms())
        n += f.totals->count(npwp.trimmed(), QString::fromLatin1(f.jenis), masa, tahun, pembetulan,
                             QStringLiteral("113"));
    return n;
}
