// The computation of the Pasal 22 return, its counts and its payments.
#include "library/pph22/cF113202.h"

#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentPeriod.h"
#include "library/pph22/Pph22Payments.h"
#include "library/pph22/Pph22Totals.h"

namespace {
// One certificate form's running totals of the period and revision.
Recordset totalsOf(cDataGateway &gw, const PeriodTotals &t, const DocumentKey &k, const char *jenis)
{
    // A table name cannot be a bound parameter, so it is put into the text, while the key values
    // are bound in the order of their placeholders. The fixed tax kind is this return's own
    // family.
    return gw.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ?"
                                           " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
                                           " AND KD_JENIS_PAJAK = '112'")
                                .arg(t.table()),
                            {k.npwp, t.source, QString::fromLatin1(jenis), k.msPajak, k.thPajak, k.pembetulan});
}

qint64 sumOf(const Recordset &rs, const char *column)
{
    // A period without stored certificates of a form has no totals row and counts as 0.
    return rs.isEmpty() ? 0 : rs.amount(QString::fromLatin1(column));
}
} // namespace

// Fills the computed cells first and adds the total last, because the total reads the cells back.
// The mode is ignored, so each call recomputes everything.
void cF113202::recalc(int)
{
    // The certificates as they are stored, and the payments collected by
    // others; rows 3 and 5, B11 and the rates are typed.
    const DocumentKey &k = key();
    cDataGateway gw;
    // The document types must match the forms: 03 industry, 04 cigarettes, 02 imports, as in the
    // certificate list.
    const Recordset industry = totalsOf(gw, Pph22Totals::industry(), k, "03");
    const Recordset cigarettes = totalsOf(gw, Pph22Totals::cigarettes(), k, "04");
    const Recordset imports = totalsOf(gw, Pph22Totals::imports(), k, "02");
    const Pph22Payments::Period paid = Pph22Payments::of(k.npwp, k.msPajak, k.thPajak, k.pembetulan);

    set(QStringLiteral("B13"), sumOf(industry, "Objek"));
    set(QStringLiteral("B15"), sumOf(industry, "JmlB5"));
    set(QStringLiteral("B23"), sumOf(cigarettes, "B1"));
    set(QStringLiteral("B25"), sumOf(cigarettes, "B3"));
    // Imports have two sources, certificates and payments: certificates of 1,000 and payments of
    // 400 give 1,400 in B4a3.
    setSum(QStringLiteral("B4a3"), {sumOf(imports, "B3a3"), paid.api.value});
    setSum(QStringLiteral("B4a5"), {sumOf(imports, "B3a5"), paid.api.tax});
    setSum(QStringLiteral("B4b3"), {sumOf(imports, "B3b3"), paid.nonApi.value});
    setSum(QStringLiteral("B4b5"), {sumOf(imports, "B3b5"), paid.nonApi.tax});
    set(QStringLiteral("B6a3"), paid.migasFinal.value);
    set(QStringLiteral("B6a5"), paid.migasFinal.tax);
    set(QStringLiteral("B6b3"), paid.migasNotFinal.value);
    set(QStringLiteral("B6b5"), paid.migasNotFinal.tax);
    // Reading through the cells brings in the typed B35 and B55 as well. With B15 = 100, B35 = 25
    // and the others 0, TotB becomes 125.
    StoredValue::AmountSum total(sumName(QStringLiteral("TotB")));
    for (const char *c : {"B15", "B25", "B35", "B4a5", "B4b5", "B55", "B6a5", "B6b5"})
        total += amount(QString::fromLatin1(c));
    set(QStringLiteral("TotB"), total.value());
}

int cF113202::GetJmlBuktiPotong(const QString &npwp, int masa, int tahun, int pembetulan) const
{
    note("GetJmlBuktiPotong", {npwp, masa, tahun, pembetulan});
    // Counts for the period passed in, which need not be that of the open return.
    return Pph22Payments::of(npwp, masa, tahun, pembetulan).sheets;
}

qint64 cF113202::GetJumlahSSP(const QString &npwp, const QString &masa, const QString &tahun) const
{
    const qint64 ssp = ReturnRecord::GetJumlahSSP(npwp, masa, tahun);
    int m = 0, y = 0;
    // The month is padded to two digits, so "3" and "2007" are parsed as "032007". If the period
    // cannot be parsed, the base class's sum is returned alone.
    if (!PaymentPeriod::parse(
            QStringLiteral("%1%2").arg(masa.trimmed().rightJustified(2, QLatin1Char('0')), tahun.trimmed()), &m, &y))
        return ssp;
    // The open return's revision; another period's current one.
    const bool own = isLoaded() && key().msPajak == m && key().thPajak == y;
    // Payments are looked up by revision, so taking the wrong one would add another revision's
    // tax.
    const int revision =
        own ? key().pembetulan : PaymentPeriod::currentRevision(npwp, PaymentPeriod::ofPasal(22), m, y);
    return StoredValue::add(
        ssp, Pph22Payments::of(npwp, m, y, revision).tax(),
        QStringLiteral("SSP dan pembayaran PPh Pasal 22 masa pajak %1").arg(StoredValue::periodText(m, y, revision)));
}
