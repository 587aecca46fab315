// The printed list of the other services of a Pasal 23/26 return.
#include "library/pph23/cJasaLain.h"

#include "library/core/cDataGateway.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

TableReport ReportLayouts::listJasa(const ReportRequest &r)
{
    // The key names the return itself, form F113203 with "-" as its number, and not a single
    // certificate. The same key serves for the totals and for the rows, so both describe the same
    // period and revision.
    DocumentKey k;
    k.npwp = r.npwp.trimmed();
    k.kdForm = QStringLiteral("F113203");
    k.jenisDokumen = QStringLiteral("01");
    k.msPajak = r.masa;
    k.thPajak = r.tahun;
    k.pembetulan = r.pembetulan;
    k.noBukti = QStringLiteral("-");
    k.kdJenisPajak = QStringLiteral("114");
    cJasaLain jasa;
    const cJasaLain::Lines lines = jasa.rsJasa(k);
    TableReport report;
    report.head = head(r, cJasaLain::caption(r.masa, r.tahun), true);
    const QHash<QString, QVariant> p = profile();
    report.head += withholder(r.npwp, p.value(QStringLiteral("NAMA_WP_PROFILE")).toString(),
                              p.value(QStringLiteral("ALAMAT")).toString(), 23);
    TableReport::Table t;
    // Four columns whose widths add up to 100; the service rows and the total row must both supply
    // four texts.
    t.setColumns({{"No.", 6, true},
                  {"Uraian Jasa", 54},
                  {"Jumlah Penghasilan Bruto (Rp)", 20, true},
                  {"PPh yang dipotong (Rp)", 20, true}});
    QList<QStringList> rows;
    int n = 0;
    // The number is raised before it is used, so the first service is number 1.
    for (const cJasaLain::Row &row : jasa.rows(k))
        rows << QStringList{QString::number(++n), row.name, amount(row.gross), amount(row.tax)};
    // The sums are the ones rsJasa returned, not added up in the loop. The row carries no number.
    rows << QStringList{QString(), QStringLiteral("Jumlah"), amount(lines.JmlPhsl), amount(lines.JmlPjk)};
    t.setRows(std::move(rows));
    report.tables << t;
    QDate signedOn;
    cDataGateway gw;
    const QVariant v = gw.Scalar(QStringLiteral("SELECT TGL_LAPOR FROM F113203 WHERE NPWP = ? AND MS_PAJAK = ?"
                                                " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                                 {k.npwp, r.masa, r.tahun, r.pembetulan});
    // The date is the first ten characters of the stored value; a value that is not an ISO date
    // leaves signedOn null.
    signedOn = QDate::fromString(v.toString().left(10), Qt::ISODate);
    report.tail = signature(signedOn, 23);
    return report;
}
