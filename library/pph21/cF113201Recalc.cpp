// The computation of the Pasal 21/26 return and its attachment counts.
#include "library/pph21/cF113201.h"

#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/Pph21Totals.h"

#include <array>

namespace {
// The running totals of one certificate form in the period and revision: the
// key columns in the order of the totals' key.
QString periodWhere()
{
    return QStringLiteral("NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                          " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '111'");
}

QVariantList periodValues(const DocumentKey &k, const char *form, const char *jenis)
{
    return {k.npwp, QString::fromLatin1(form), QString::fromLatin1(jenis), k.msPajak, k.thPajak, k.pembetulan};
}

struct Sum
{
    qint64 gross = 0, tax = 0;
};
} // namespace

void cF113201::recalc(int)
{
    // Return rows 3..14 and final rows 1..2 (as 15, 16) from the certificates as
    // they are stored; rows 1 and 2 and the counts are typed.
    std::array<Sum, 17> rows{};
    const DocumentKey &k = key();
    cDataGateway gw;
    // The running totals of the period: the not-final certificates by their
    // routing codes. A code out of range goes where the return takes it: Cmb1
    // to row 3, Cmb8 to row 13.
    Recordset a = gw.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(Pph21Totals::notFinal().table(), periodWhere()),
        periodValues(k, "F113301", "02"));
    auto add = [&](Recordset &rs, int row, const char *g, const char *t) {
        Sum &r = rows[size_t(row)];
        r.gross = StoredValue::add(r.gross, rs.amount(QString::fromLatin1(g)), sumName(grossCell(row)));
        r.tax = StoredValue::add(r.tax, rs.amount(QString::fromLatin1(t)), sumName(taxCell(row)));
    };
    for (a.MoveFirst(); !a.IsEOF(); a.MoveNext()) {
        const int cmb1 = a.value(QStringLiteral("Cmb1")).toInt();
        const int cmb8 = a.value(QStringLiteral("Cmb8")).toInt();
        add(a, cmb1 == 1 ? 4 : cmb1 == 2 ? 5 : 3, "B13", "B16");
        add(a, 13, "B33", "B36");
        add(a, 9, "B43", "B46");
        add(a, 10, "B53", "B56");
        add(a, 11, "B63", "B66");
        add(a, 8, "B73", "B76");
        add(a, cmb8 == 0 ? 6 : cmb8 == 1 ? 7 : 13, "B83", "B86");
        add(a, 12, "B93", "B96");
    }
    Recordset f =
        gw.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(Pph21Totals::final().table(), periodWhere()),
                         periodValues(k, "F113302", "03"));
    for (f.MoveFirst(); !f.IsEOF(); f.MoveNext()) {
        add(f, 15, "B13", "B15");
        add(f, 16, "B23", "B25");
    }
    Recordset p =
        gw.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(Pph21Totals::pasal26().table(), periodWhere()),
                         periodValues(k, "F113308_A", "04"));
    for (p.MoveFirst(); !p.IsEOF(); p.MoveNext())
        add(p, 14, "A5", "JmlA5");

    for (int row = 3; row <= 16; ++row) {
        set(grossCell(row), rows[row].gross);
        set(taxCell(row), rows[row].tax);
    }
    StoredValue::AmountSum gross(sumName(QStringLiteral("JmlB164"))), tax(sumName(QStringLiteral("JmlB165")));
    for (int row = 1; row <= 14; ++row) {
        gross += amount(grossCell(row));
        tax += amount(taxCell(row));
    }
    set(QStringLiteral("JmlB164"), gross.value());
    set(QStringLiteral("JmlB165"), tax.value());
    // An overpayment larger than the tax leaves a negative amount: carried on.
    StoredValue::AmountSum due(sumName(QStringLiteral("JmlB185")), tax.value());
    due -= amount(QStringLiteral("JmlB175"));
    set(QStringLiteral("JmlB185"), due.value());
    setSum(QStringLiteral("JmlB214"), {amount(grossCell(15)), amount(grossCell(16))});
    setSum(QStringLiteral("JmlB215"), {amount(taxCell(15)), amount(taxCell(16))});
}

int cF113201::GetJmlBuktiPotong(const QString &npwp, int pembetulan, int masa, int tahun) const
{
    note("GetJmlBuktiPotong", {npwp, pembetulan, masa, tahun});
    // The running totals count the stored certificates, drafts left out.
    const QString n = npwp.trimmed(), family = QStringLiteral("111");
    return Pph21Totals::notFinal().count(n, QStringLiteral("02"), masa, tahun, pembetulan, family) +
           Pph21Totals::final().count(n, QStringLiteral("03"), masa, tahun, pembetulan, family) +
           Pph21Totals::pasal26().count(n, QStringLiteral("04"), masa, tahun, pembetulan, family);
}
