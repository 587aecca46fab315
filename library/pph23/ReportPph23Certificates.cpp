// The printed Pasal 23 and Pasal 26 certificates and the bond-interest
// attachment.
#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"

#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/printing/PrintedCertificate.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// Shared by the Pasal 23 and Pasal 26 certificates; f113308 changes the second heading in a copy
// of its own.
const QStringList Headings = {
    "No.",       "Jenis Penghasilan",     "Jumlah Penghasilan Bruto (Rp)", "Perkiraan Penghasilan Neto (%)",
    "Tarif (%)", "PPh yang dipotong (Rp)"};

// Service code → name in the list valid at the date.
QHash<QString, QString> serviceNames(const QDate &d)
{
    // Without a valid date no list can be chosen, so the result is empty and the certificate
    // prints its codes without names. Codes are trimmed because f113306 looks them up trimmed. If
    // a code occurs twice, the later row wins.
    QHash<QString, QString> names;
    if (!d.isValid())
        return names;
    Recordset rs = cDataGateway().GetTarifJasa(d.day(), d.month(), d.year());
    for (; !rs.IsEOF(); rs.MoveNext())
        names.insert(rs.text(QStringLiteral("KODE_KOMODITI")).trimmed(),
                     rs.text(QStringLiteral("NAMA_KOMODITI")).trimmed());
    return names;
}

// "(1.234)" below zero, as the attachment shows it.
QString bracketed(qint64 v)
{
    return v < 0 ? QStringLiteral("(%1)").arg(amount(-v)) : amount(v);
}

QString marked(bool on, const QString &caption)
{
    return (on ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + caption;
}
} // namespace

QString ReportLayouts::f113306(const ReportRequest &r)
{
    cF113306 c;
    // open also fills c, whose date and tax total are read further down, so it has to run before
    // them.
    const PrintedCertificate p = PrintedCertificate::open(c, r, 23);
    const QString none;
    // The four pointers name the fields for gross, net percentage, rate and tax. A null net field
    // means the row has no net percentage, and that cell stays blank; the other three must be
    // given.
    auto row = [&](const QString &no, const QString &caption, const char *g, const char *n, const char *t,
                   const char *x) {
        return QStringList{cell(no), cell(caption), p.money(g), n ? p.pct(n) : none, p.pct(t), p.money(x)};
    };
    QList<QStringList> rows = {
        row("1.", "Dividen", "A13", nullptr, "A15", "A16"),
        row("2.", "Bunga", "A23", nullptr, "A25", "A26"),
        row("3.", "Bunga/Diskonto Obligasi (Lampiran)", "A33", nullptr, "A35", "A36"),
        row("4.", "Royalti", "A43", nullptr, "A45", "A46"),
        row("5.", "Hadiah dan Penghargaan", "A53", nullptr, "A55", "A56"),
        row("6.", "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta", "A63", "A64", "A65", "A66"),
        row("7.", "Jasa Teknik, Jasa Konstruksi, Jasa Manajemen dan Jasa Konsultan kecuali Konsultan Konstruksi", "A73",
            "A74", "A75", "A76"),
    };
    const QDate d = c.GetTanggal();
    // The caption of row 8 depends on the regulation at the certificate's date. Without a valid
    // date servicesCaption gets an empty text.
    const QString regulation = d.isValid() ? cDataGateway().RegulationAt(d) : QString();
    // Row 8 is only a caption: its amounts stand in the sub-rows a to c that follow.
    rows << QStringList{cell("8."), cell(cF113306::servicesCaption(regulation)), none, none, none, none};
    const QHash<QString, QString> names = serviceNames(d);
    for (const char *sub : {"a", "b", "c"}) {
        // The field names are put together from the letter: "b" gives the base "A8b", hence A8b2
        // for the code, A8b3 for the gross, A8b4 and A8b5 for the percentages and A8b6 for the
        // tax.
        const QString base = QStringLiteral("A8") + QLatin1String(sub);
        const QString code = p.text(base + QLatin1Char('2')).trimmed();
        // An empty code and "00" both mean that no service was chosen. The caption is then blank,
        // but the amounts are still printed. A code that the list lacks is printed without a name.
        const QString service =
            code.isEmpty() || code == QLatin1String("00") ? QString() : code + QStringLiteral(" ") + names.value(code);
        rows << QStringList{cell(QLatin1String(sub) + QLatin1Char('.')),
                            cell(service),
                            p.money(base + QLatin1Char('3')),
                            p.pct(base + QLatin1Char('4')),
                            p.pct(base + QLatin1Char('5')),
                            p.money(base + QLatin1Char('6'))};
    }
    // The total is the certificate's own JMLA6 and is not summed from the printed rows.
    return p.page(QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23"), table(Headings, rows),
                  c.GetJMLA6().toLongLong());
}

QString ReportLayouts::f113307(const ReportRequest &r)
{
    cF113307 c;
    const PrintedCertificate p = PrintedCertificate::open(c, r, 23);
    // The form has a single line, so the tax of that line, PPHDIPTG, is also the total given to
    // the page.
    return p.page(
        QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN FINAL PASAL 23 (FINAL)"),
        table({"No.", "Penghasilan", "Jumlah Penghasilan yang terutang (Rp)", "Tarif (%)", "PPh yang dipotong (Rp)"},
              {{cell("1"), cell("Bunga Simpanan yang dibayarkan oleh Koperasi"), p.money("JMLPHSL"), p.pct("TARIFPHSL"),
                p.money("PPHDIPTG")}}),
        c.get(QStringLiteral("PPHDIPTG")).toLongLong());
}

QString ReportLayouts::f113308(const ReportRequest &r)
{
    cF113308 c;
    const PrintedCertificate p = PrintedCertificate::open(c, r, 23);
    // One entry per printed row, holding the caption and the fields for gross, net percentage,
    // rate and tax. The order of the entries gives the printed numbers, so inserting one renumbers
    // those after it. Only rows 8 and 9 have a net percentage; the others hold a null pointer.
    static const struct
    {
        const char *caption, *g, *n, *t, *x;
    } Rows[] = {
        {"Dividen", "A12", nullptr, "A14", "A15"},
        {"Bunga (Lampiran)", "A22", nullptr, "A24", "A25"},
        {"Royalti", "A32", nullptr, "A34", "A35"},
        {"Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain penghasilan atas pengalihan tanah dan "
         "atau bangunan",
         "A42", nullptr, "A44", "A45"},
        {"Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", "A52", nullptr, "A54", "A55"},
        {"Hadiah dan Penghargaan", "A62", nullptr, "A64", "A65"},
        {"Pensiun dan pembayaran berkala", "A72", nullptr, "A74", "A75"},
        {"Penjualan harta di Indonesia", "A82", "A83", "A84", "A85"},
        {"Premi asuransi / reasuransi", "A92", "A93", "A94", "A95"},
        {"Penghasilan kena pajak BUT sesudah dikurangi pajak", "A102", nullptr, "A104", "A105"},
    };
    QList<QStringList> rows;
    int no = 0;
    for (const auto &row : Rows)
        rows << QStringList{cell(QStringLiteral("%1.").arg(++no)), cell(row.caption), p.money(row.g),
                            row.n ? p.pct(row.n) : QString(),      p.pct(row.t),      p.money(row.x)};
    QStringList headings = Headings;
    headings[1] = QStringLiteral("Uraian");
    return p.page(QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26"), table(headings, rows),
                  c.get(QStringLiteral("JMLA5")).toLongLong());
}

QString ReportLayouts::f113318(const ReportRequest &r)
{
    // The attachment is read straight from its stored row. The helpers below test for a missing
    // row each time, so in that case the form is still printed, with empty texts and zero amounts.
    Recordset rs = cF113318::stored(r.npwp, r.masa, r.tahun, r.pembetulan, r.noBukti);
    auto text = [&](const char *f) { return rs.IsEOF() ? QString() : rs.text(QString::fromLatin1(f)); };
    auto value = [&](const char *f) { return rs.IsEOF() ? QVariant() : rs.value(QString::fromLatin1(f)); };
    auto whole = [&](const char *f) { return Scaled::readOr0(value(f), 0); };
    auto dateOf = [&](const char *f) { return QDate::fromString(text(f).left(10), Qt::ISODate); };
    auto day = [&](const char *f) { return date(dateOf(f)); };
    // The value 0 marks Pasal 23 and 1 marks Pasal 26; another number marks neither. An empty
    // value reads as 0.
    const int parent = value("KODE_PASAL").toInt();
    const bool notWithheld = value("optPPhPs23").toInt() != 0;
    const QDate withheld = dateOf("TGL_POTONG");

    QString body = head(r,
                        QStringLiteral("LAMPIRAN BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23/26 ATAS BUNGA & DISKONTO "
                                       "OBLIGASI YANG TIDAK DIPERDAGANGKAN"),
                        false);
    body += withholder(r.npwp, text("NmWP"), text("ALM"), 23);
    body += counterparty(text("NPWPLT"), text("NmWPLT"), text("ALMLT"), text("NOBUKTI"), withheld, 23);
    body += QStringLiteral("<p>%1</p>")
                .arg(esc(QStringLiteral("Pemotongan PPh  : ") + marked(parent == 0, QStringLiteral("Pasal 23")) +
                         QStringLiteral("   ") + marked(parent == 1, QStringLiteral("Pasal 26"))));
    // The interest rate is read in thousandths to keep three decimals. 5.05 becomes 5050, where
    // 5050 / 1000 gives 5 and the remainder 50 is padded to "050", so "5,050" is printed. qAbs
    // keeps a minus sign out of the decimals.
    const qint64 rate3 = Scaled::readOr0(value("d1"), 3);
    const QString d1 =
        QStringLiteral("%1,%2").arg(amount(rate3 / 1000)).arg(qAbs(rate3 % 1000), 3, 10, QLatin1Char('0'));
    // The discount in row j is the stored j2; it is not worked out here from rows i and h. It is
    // below zero when the bond was sold for less than it cost, which is why this row is bracketed
    // and the other amounts are not.
    body += table({"No.", "Uraian", "Bunga/Diskonto"},
                  {{cell("a."), cell("Nama obligasi"), cell(text("a1"))},
                   {cell("b."), cell("Jumlah nilai nominal"), right(amount(whole("b1")))},
                   {cell("c."), cell("Nomor seri"), cell(text("c1"))},
                   {cell("d."), cell("Tingkat bunga/tahun (%)"), right(d1)},
                   {cell("e."), cell("Tanggal jatuh tempo bunga"), cell(day("e1"))},
                   {cell("f."), cell("Tanggal perolehan"), cell(day("f1"))},
                   {cell("g."), cell("Tanggal penjualan"), cell(day("g1"))},
                   {cell("h."), cell("Jumlah harga perolehan bersih (tanpa bunga)"), right(amount(whole("h1")))},
                   {cell("i."), cell("Jumlah harga jual bersih (tanpa bunga)"), right(amount(whole("i1")))},
                   {cell("j."), cell("Diskonto (i - h)"), right(bracketed(whole("j2")))},
                   {cell("k."), cell("Bunga"), right(amount(whole("k2")))}});
    // The total can be negative as well, so the figure is bracketed, while words gets the signed
    // value.
    const qint64 total = whole("JML");
    body +=
        QStringLiteral("<p><b>Jumlah : %1</b></p><p>Terbilang : %2</p>").arg(esc(bracketed(total)), esc(words(total)));
    body += QStringLiteral("<p>Keterangan : %1</p>").arg(esc(text("INVOICE")));
    body +=
        QStringLiteral("<p>%1</p>")
            .arg(esc(marked(notWithheld, QStringLiteral("PPh Pasal 23/tidak dipotong (Pasal 23 Ayat (4) Huruf a dan "
                                                        "d Undang-Undang PPh)"))));
    // The attachment is signed on the withholding date, the same one shown with the counterparty.
    return page(body + signature(withheld, 23));
}
