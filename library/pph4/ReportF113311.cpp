// The printed share-sale certificate with its exchange.
#include "library/pph4/Pph4Report.h"
#include "library/pph4/cF113311.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace Pph4Report;

// The two rows are fixed, so their fields are named outright instead of being put together in a
// loop. Opening and closing run with their default, the taxpayer as withholder, so the signer is
// printed.
QString ReportLayouts::f113311(const ReportRequest &r)
{
    cF113311 c;
    open(c, r);
    const QList<QStringList> rows = {
        {ReportHtml::cell("1."), ReportHtml::cell("Saham Pendiri"), money(c, "B13"), rate(c, "B14"), money(c, "B15")},
        {ReportHtml::cell("2."), ReportHtml::cell("Bukan Saham Pendiri"), money(c, "B23"), rate(c, "B24"),
         money(c, "B25")},
    };
    QString body = opening(r, c,
                           QStringLiteral("BUKTI PEMOTONGAN PPh FINAL PASAL 4 AYAT (2) ATAS PENJUALAN SAHAM YANG"
                                          " DIPERDAGANGKAN DI BURSA EFEK"));
    // The name goes straight into the markup and has to be escaped here, or a character such as &
    // or < would break the page.
    body += QStringLiteral("<p>Nama Bursa : %1</p>").arg(ReportHtml::esc(text(c, "BURSA")));
    body += ReportHtml::table(
        {"No.", "Uraian", "Nilai Transaksi Penjualan (Rp.)", "Tarif  (%)", "PPh Yang Dipotong (Rp.)"}, rows);
    body += total(c.GetJmlB5().toLongLong());
    body += closing(c);
    return ReportHtml::page(body);
}
