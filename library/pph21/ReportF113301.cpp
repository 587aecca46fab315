// The printed Pasal 21 certificate (not final).
#include "library/pph21/cF113301.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

// Prints the certificate as OpenRecord delivers it; no recalculation is asked for here, so the
// amounts, rates and total are those of the record.
QString ReportLayouts::f113301(const ReportRequest &r)
{
    cF113301 c;
    c.OpenRecord(r.npwp, r.masa, r.tahun, r.noBukti, r.pembetulan);
    auto text = [&](const char *f) { return c.get(QString::fromLatin1(f)).toString(); };
    auto money = [&](const char *f) { return right(amount(c.get(QString::fromLatin1(f)).toLongLong())); };
    auto pct = [&](const char *f) { return right(rate(c.get(QString::fromLatin1(f)))); };

    // The indexes are the codes held in Cmb1 and Cmb8, so the order of the texts must not change.
    static const char *const Kind1[] = {"Upah Harian/Mingguan", "Upah Satuan", "Upah Borongan/Uang Saku Harian"};
    static const char *const Kind8[] = {"Pegawai Honorer",
                                        "Mantan Pegawai Penerima Jasa Produksi,Tantiem,Gratifikasi,Bonus",
                                        "Penerima Honorarium atau Imbalan Lainnya"};
    const int cmb1 = c.GetCmb1(), cmb8 = c.GetCmb8();
    // A code outside 0 to 2 would read past the array, so it falls back to a default: the first
    // text for Cmb1, the last for Cmb8. A Cmb8 of 5 prints "Penerima Honorarium atau Imbalan
    // Lainnya".
    const QString kind1 = QString::fromLatin1(Kind1[cmb1 >= 0 && cmb1 <= 2 ? cmb1 : 0]);
    const QString kind8 = QString::fromLatin1(Kind8[cmb8 >= 0 && cmb8 <= 2 ? cmb8 : 2]);
    const QString none;
    QList<QStringList> rows = {
        {cell("1."), cell(kind1), money("B13"), none, pct("B15"), money("B16")},
        {cell("2."), cell("Hadiah atau Penghargaan"), money("B33"), none, pct("B35"), money("B36")},
        {cell("3."), cell("Komisi Petugas Dinas Luar Asuransi"), money("B43"), none, pct("B45"), money("B46")},
        {cell("4."), cell("Komisi Petugas Penjaja Barang Dagangan"), money("B53"), none, pct("B55"), money("B56")},
        {cell("5."), cell("Komisi Distributor MLM/direct selling"), money("B63"), none, pct("B65"), money("B66")},
        {cell("6."), cell("Penarikan Dana pada Dana Pensiun"), money("B73"), none, pct("B75"), money("B76")},
        {cell("7."), cell(kind8), money("B83"), none, pct("B85"), money("B86")},
        {cell("8."), cell("Honorarium atau Imbalan lainnya yang dibayarkan kepada Tenaga Ahli"), money("B93"),
         pct("B94"), pct("B95"), money("B96")},
    };
    QString body = head(r, QStringLiteral("BUKTI PEMOTONGAN PPH PASAL 21"), false);
    body += withholder(r.npwp, text("NmWP"), text("ALM"));
    body += counterparty(text("NPWPLT"), text("NmWPLT"), text("ALMLT"), text("NOBUKTI"), c.GetTanggal());
    body += table({"No.", "Jenis Penghasilan", "Jumlah Penghasilan Bruto (Rp.)", "Perkiraan Penghasilan Neto (%)",
                   "Tarif (%)", "PPh yang dipotong (Rp.)"},
                  rows);
    // The total is the record's JmlB6, not a sum made from the rows above.
    body += total(QStringLiteral("Jumlah"), c.GetJmlB6().toLongLong());
    // The remark is left out altogether when the certificate has no invoice text.
    if (!text("INVOICE").isEmpty())
        body += QStringLiteral("<p>Keterangan : %1</p>").arg(esc(text("INVOICE")));
    body += signature(c.GetTanggal(), 21);
    return page(body);
}
