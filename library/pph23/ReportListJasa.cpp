// The printed list of the other services of a Pasal 23/26 return.
#include "library/pph23/cJasaLain.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"
#include "library/core/cDataGateway.h"

using namespace ReportHtml;

QString ReportLayouts::listJasa(const ReportRequest &r)
{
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
    QString body = head(r, cJasaLain::caption(r.masa, r.tahun), true);
    const QHash<QString, QVariant> p = profile();
    body += withholder(r.npwp, p.value(QStringLiteral("NAMA_WP_PROFILE")).toString(),
                       p.value(QStringLiteral("ALAMAT")).toString(), 23);
    QList<QStringList> rows;
    int n = 0;
    for (const cJasaLain::Row &row : jasa.rows(k))
        rows << QStringList{right(QString::number(++n)), cell(row.name), right(amount(row.gross)), right(amount(row.tax))};
    rows << QStringList{QString(), cell(QStringLiteral("Jumlah")), right(amount(lines.JmlPhsl)), right(amount(lines.JmlPjk))};
    body += table({QStringLiteral("No."), QStringLiteral("Uraian Jasa"), QStringLiteral("Jumlah Penghasilan Bruto (Rp)"),
                   QStringLiteral("PPh yang dipotong (Rp)")},
                  rows);
    QDate signedOn;
    cDataGateway gw;
    const QVariant v = gw.Scalar(QStringLiteral("SELECT TGL_LAPOR FROM F113203 WHERE NPWP = ? AND MS_PAJAK = ?"
                                                " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                                 {k.npwp, r.masa, r.tahun, r.pembetulan});
    signedOn = QDate::fromString(v.toString().left(10), Qt::ISODate);
    body += signature(signedOn, 23);
    return page(body);
}
