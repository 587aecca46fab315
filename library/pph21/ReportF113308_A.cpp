// The printed Pasal 26 certificate of the Pasal 21/26 return.
#include "library/pph21/cF113308_A.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

// Prints the Pasal 26 certificate from its record, signed on the certificate's own date.
QString ReportLayouts::f113308A(const ReportRequest &r)
{
    cF113308_A c;
    c.OpenRecord(r.npwp, r.masa, r.tahun, r.noBukti, r.pembetulan);
    auto text = [&](const char *f) { return c.get(QString::fromLatin1(f)).toString(); };
    auto money = [&](const char *f) { return right(amount(c.get(QString::fromLatin1(f)).toLongLong())); };
    auto pct = [&](const char *f) { return right(rate(c.get(QString::fromLatin1(f)))); };
    const QString none;
    // The net estimate column has a heading but no cell on this form, so each row passes a blank
    // in fourth place. Without it the rate would move under the estimate and the tax under the
    // rate. Gross, rate and tax end in 2, 4 and 5, as in A52, A54 and A55.
    QList<QStringList> rows = {
        {cell("1."), cell("Imbalan sehubungan dengan jasa,pekerjaan, dan kegiatan"), money("A52"), none, pct("A54"),
         money("A55")},
        {cell("2."), cell("Hadiah dan penghargaan"), money("A62"), none, pct("A64"), money("A65")},
        {cell("3."), cell("Pensiun dan pembayaran berkala"), money("A72"), none, pct("A74"), money("A75")},
    };
    QString body = head(r, QStringLiteral("BUKTI PEMOTONGAN PPH PASAL 26"), false);
    body += withholder(r.npwp, text("NmWP"), text("ALM"));
    body += counterparty(text("NPWPLT"), text("NmWPLT"), text("ALMLT"), text("NOBUKTI"), c.GetTanggal());
    body += table({"No.", "Uraian", "Jumlah Penghasilan Bruto (Rp.)", "Perkiraan Penghasilan Neto", "Tarif (%)",
                   "PPh yang dipotong (Rp.)"},
                  rows);
    // JmlA5 is taken from the record and is not checked against the three rows.
    body += total(QStringLiteral("Jumlah"), c.GetJmlA5().toLongLong());
    body += signature(c.GetTanggal(), 21);
    return page(body);
}
