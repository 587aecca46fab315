// The printed final Pasal 21 certificate.
#include "library/pph21/cF113302.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

// Prints the final certificate from its record, without recalculating or summing anything here.
QString ReportLayouts::f113302(const ReportRequest &r)
{
    cF113302 c;
    c.OpenRecord(r.npwp, r.masa, r.tahun, r.noBukti, r.pembetulan);
    auto text = [&](const char *f) { return c.get(QString::fromLatin1(f)).toString(); };
    auto money = [&](const char *f) { return right(amount(c.get(QString::fromLatin1(f)).toLongLong())); };
    auto pct = [&](const char *f) { return right(rate(c.get(QString::fromLatin1(f)))); };
    // The digits at the end of the names differ from the not-final certificate: here the rate ends
    // in 4 and the tax in 5, there in 5 and 6. Copying a row from that report would print the tax
    // as a rate.
    QList<QStringList> rows = {
        {cell("1."),
         cell("Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua/Jaminan Hari Tua yang dibayarkan sekaligus."),
         money("B13"), pct("B14"), money("B15")},
        {cell("2."),
         cell("Honor dan Imbalan lain yang dibebankan kepada APBN atau APBD yang diterima oleh PNS, Anggota TNI/POLRI "
              "dan Pensiun."),
         money("B23"), pct("B24"), money("B25")},
    };
    QString body = head(r, QStringLiteral("BUKTI PEMOTONGAN PPH PASAL 21 (FINAL)"), false);
    body += withholder(r.npwp, text("NmWP"), text("ALM"));
    // The names ending in LT are the recipient's; NmWP and ALM above are the withholder's.
    body += counterparty(text("NPWPLT"), text("NmWPLT"), text("ALMLT"), text("NOBUKTI"), c.GetTanggal());
    body += table(
        {"No.", "Jenis Penghasilan", "Jumlah Penghasilan Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong (Rp.)"}, rows);
    body += total(QStringLiteral("Jumlah"), c.GetJmlB5().toLongLong());
    body += signature(c.GetTanggal(), 21);
    return page(body);
}
