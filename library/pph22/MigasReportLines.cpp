/*
 * Turns a period's oil-and-gas payments into report lines. records runs one query, has paymentLine
 * fill the positions shared with the import lines, and adds the commodity and the rate; append
 * writes the lines out.
 */
#include "library/pph22/MigasReportLines.h"

#include "library/pph22/MigasPayment.h"

#include "library/core/ExchangeText.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

namespace MigasReportLines {

QSet<int> defaultTextPositions()
{
    return {11, 25, 29, 33};
}

// Needs a width of at least 39, as position 38 is written without a check, and a taxpayer already
// trimmed, as only the stored NPWP is trimmed here before the two are compared.
QStringList paymentLine(const Recordset &rs, const QString &taxpayer, int width, const QSet<int> &textPositions)
{
    const auto v = [&](const char *f) { return rs.value(QString::fromLatin1(f)); };
    QStringList line;
    // Each position gets its filler first and the known ones are overwritten after: with the
    // default set, 11 starts as "" and 12 as "0". A text position at or beyond width has no
    // effect.
    for (int i = 0; i < width; ++i)
        line << (textPositions.contains(i) ? QString() : QStringLiteral("0"));
    // The party entered: the other party than the taxpayer.
    const bool collector = v("NPWP_PMG").toString().trimmed() == taxpayer;
    line[0] = ExchangeText::text(v("KD_FORM"));
    line[1] = ExchangeText::month(v("MS_PAJAK").toInt());
    line[2] = ExchangeText::text(v("TH_PAJAK"));
    line[3] = ExchangeText::text(v("KD_PEMBETULAN_KE"));
    line[4] = ExchangeText::text(collector ? v("NPWPLT") : v("NPWP_PMG"));
    line[5] = ExchangeText::text(collector ? v("NMWPLT") : v("NAMA_PMG"));
    line[6] = ExchangeText::text(collector ? v("ALMLT") : v("ALAMAT_PMG"));
    line[7] = ExchangeText::text(v("NOBUKTI"));
    line[8] = ExchangeText::date(v("TGL_PUNGUT"));
    line[13] = ExchangeText::amount(v("JMLBRUTO"));
    line[15] = line[37] = ExchangeText::amount(v("PPH"));
    line[38] = ExchangeText::text(v("KETERANGAN"));
    return line;
}

QList<QStringList> records(const QString &npwp, int masa, int tahun, int pembetulan, int width,
                           const QSet<int> &textPositions)
{
    if (width < Width)
        throw LibraryError(QStringLiteral("Baris SSP migas memerlukan %1 kolom").arg(Width));
    const QString taxpayer = npwp.trimmed();
    cDataGateway gw;
    // The rate is fetched from the header row of the commodity's list by a subquery, so a payment
    // whose header is missing is still reported, with a null TARIF. The final form is bound twice,
    // for the IN list and for the sort.
    Recordset rs = gw.OpenRecordset(
        QStringLiteral(
            "SELECT p.KD_FORM, p.MS_PAJAK, p.TH_PAJAK, p.KD_PEMBETULAN_KE, p.NPWP_PMG, p.NAMA_PMG, p.ALAMAT_PMG,"
            " p.NPWPLT, p.NMWPLT, p.ALMLT, p.NOBUKTI, p.TGL_PUNGUT, p.PENJUALAN, p.JMLBRUTO, p.PPH, p.KETERANGAN,"
            " (SELECT h.TARIF FROM DAT_SSP_PPh22 h WHERE h.NPWP = p.NPWP AND h.KD_FORM = 'D113202'"
            " AND h.MS_PAJAK = p.MS_PAJAK AND h.TH_PAJAK = p.TH_PAJAK AND h.KD_PEMBETULAN_KE = p.KD_PEMBETULAN_KE"
            " AND h.KD_JENIS_PAJAK = p.KD_JENIS_PAJAK AND h.PENJUALAN = p.PENJUALAN AND h.NOBUKTI = '-') AS TARIF"
            " FROM DAT_SSP_PPh22 p WHERE p.NPWP = ? AND p.KD_FORM IN (?, ?) AND p.MS_PAJAK = ? AND p.TH_PAJAK = ?"
            " AND p.KD_PEMBETULAN_KE = ? AND p.KD_JENIS_PAJAK = ? AND p.NOBUKTI <> '-'"
            " ORDER BY CASE p.KD_FORM WHEN ? THEN 0 ELSE 1 END, p.TGL_PUNGUT, p.NOBUKTI, p.SEQ"),
        {taxpayer, MigasPayment::formOf(0).kdForm, MigasPayment::formOf(1).kdForm, masa, tahun, pembetulan,
         MigasPayment::KdJenisPajak, MigasPayment::formOf(0).kdForm});
    QList<QStringList> out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList line = paymentLine(rs, taxpayer, width, textPositions);
        line[9] = ExchangeText::text(rs.value(QStringLiteral("PENJUALAN")));
        const QVariant rate = rs.value(QStringLiteral("TARIF"));
        // A null rate, from a missing header or one without a rate, gives an empty text and not
        // the filler "0".
        line[14] = rate.isNull() ? QString() : ExchangeText::rate(rate, 2);
        out << line;
    }
    return out;
}

int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan, int width,
           const QSet<int> &textPositions)
{
    return ExchangeText::appendLines(out, records(npwp, masa, tahun, pembetulan, width, textPositions));
}
} // namespace MigasReportLines
