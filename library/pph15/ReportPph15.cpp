// The printed Pasal 15 list (its three parts with their totals) and return
// (rows 1 to 5 with their items, the account codes of the year, the rest to
// pay of row 2, the total in words, the attachments and the dates).
#include "library/pph15/cD113209.h"

#include "library/pph15/cF113205.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// A side of the list: the certificates another party withheld, or those the
// taxpayer withheld.
TableReport::Table side(const QString &title, std::shared_ptr<CertificateListRows> rows, qint64 gross, qint64 tax)
{
    // The row function gives five texts for six columns, leaving out "No."; a new column needs its
    // text at the same place in both lists. The widths add up to 100.
    return TableReport::listSection(
        title,
        {{"No.", 5},
         {"NPWP", 19, false, TableReport::Npwps},
         {"Nama", 24},
         {"Nomor Bukti", 18},
         {"Jml Bruto Imbalan (Rp.)", 17, true},
         {"PPh yang dipotong (Rp.)", 17, true}},
        std::move(rows),
        [](const CertificateListRow &r) {
            return QStringList{npwp(r.npwp), r.nama, r.noBukti, amount(r.objek), amount(r.pph)};
        },
        gross, tax);
}

// Puts a negative amount in brackets instead of showing a minus: for -150 the formatter gets 150
// and the brackets go around it. Zero and positive amounts print plainly.
QString bracketed(qint64 v)
{
    return v < 0 ? QLatin1Char('(') + amount(-v) + QLatin1Char(')') : amount(v);
}
} // namespace

// Opens the list once and takes both rows and totals from it; nothing is added up here, so the
// printed sums are the list's own.
TableReport ReportLayouts::d113209(const ReportRequest &r)
{
    cD113209 list;
    list.OpenList(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    // Reads a total by its field name. A field that is empty or not a number gives 0, so a
    // misspelt name may show up only as a zero on paper.
    const auto total = [&](const char *f) { return list.rsData(QString::fromLatin1(f)).toLongLong(); };
    TableReport report;
    report.head = head(r, QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPh PASAL 15"), false) +
                  withholder(r.npwp, list.rsData(QStringLiteral("NmWP")).toString(),
                             list.rsData(QStringLiteral("ALM")).toString(), 15);
    // Each part passes its gross total before its tax total, in the order of the last two columns;
    // swapping them would still compile, as both are qint64.
    report.tables << side(QStringLiteral("A. PPh yang dipotong pihak lain"), list.rsListA(), total("I4A"), total("I5A"))
                  << side(QStringLiteral("B. PPh pihak lain yang dipotong"), list.rsListB(), total("I4B"),
                          total("I5B"));
    // Part C is built by hand because its columns differ from those of A and B: a country and the
    // foreign tax take the place of the party and the certificate number.
    TableReport::Table credits;
    credits.before = heading(QStringLiteral("C. Perhitungan PPh Pasal 24"));
    credits.setColumns({{"No.", 5},
                        {"Negara Sumber Penghasilan", 35},
                        {"Jumlah Bruto (Rp.)", 20, true},
                        {"Pajak Terutang di LN (Rp.)", 20, true},
                        {"PPh Pasal 24 (Rp.)", 20, true}});
    // These rows reuse the certificate row type, with the country carried in `nama`. As above, the
    // running number is not among the texts returned.
    credits.setNumberedRows(list.rsListC(), [](const CertificateListRow &r) {
        return QStringList{r.nama, amount(r.objek), amount(r.foreignTax), amount(r.pph)};
    });
    // The sum line is a table of its own after the rows, with a label and three amounts.
    credits.after = table({}, {{cell(QStringLiteral("Jumlah")), right(amount(total("II3"))),
                                right(amount(total("II4"))), right(amount(total("II5")))}});
    report.tables << credits;
    // The list is dated on the last day of its period: for month 2 of 2024, 1 February plus a
    // month is 1 March, less a day is 29 February. Going through the next month avoids any table
    // of month lengths and also carries December into the new year.
    report.tail = signature(QDate(r.tahun, r.masa, 1).addMonths(1).addDays(-1), 15);
    return report;
}

// Opens the return, recomputes it and only then reads the cells, so the paper shows the recomputed
// figures and not the ones last stored.
QString ReportLayouts::f113205(const ReportRequest &r)
{
    cF113205 ret;
    ret.OpenRecord(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    ret.Recalc(1);
    ret.openAttachments(); // as its window shows them
    const auto a = [&](const char *c) { return right(amount(ret.get(QString::fromLatin1(c)).toLongLong())); };
    const auto p = [&](const char *c) { return right(ReportHtml::rate(ret.get(QString::fromLatin1(c)))); };
    // The code depends on the year of the return as well as on the row, so an older return prints
    // with the codes of its own year.
    const auto code = [&](int row) { return cell(cF113205::accountCode(row, r.tahun)); };
    // Fills the cells that a row leaves blank, so that each row keeps its six cells.
    const QString none;
    QString body = head(r, QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 15"), true);
    body += withholder(r.npwp, ret.get(QStringLiteral("NAMA_WP")).toString(),
                       ret.get(QStringLiteral("ALAMAT_WP")).toString(), 15);
    // Six cells to a row, matching the six headings given to the table below. In row 2 the code
    // stands on the rest to pay and in row 4 on item a, the parts the taxpayer pays itself. That
    // rest can fall below zero: by its caption, items of 300 and 200 less 400 and 250 leave -150,
    // printed in brackets.
    const QList<QStringList> rows = {
        {cell("1."), cell("Imbalan Yang Dibayarkan/Terutang Kepada Perusahaan Pelayaran Dalam Negeri"), code(1),
         a("B13"), p("B14"), a("B15")},
        headingRow({cell("2."),
                    cell("Imbalan Yang Diterima/Diperoleh Sehubungan Dengan Pengangkutan Orang Dan/Atau Barang "
                         "Termasuk Penyewaan Kapal Laut Oleh Perusahaan Pelayaran Dalam Negeri"),
                    none, none, none, none}),
        {none, cell("a. Penghasilan dari Indonesia"), none, a("B2A3"), p("B2A4"), a("B2A5")},
        {none, cell("b. Penghasilan dari luar Indonesia"), none, a("B2B3"), p("B2B4"), a("B2B5")},
        {none, cell("c. PPh Pasal 24 yang dapat diperhitungkan"), none, none, none, a("B2C5")},
        {none, cell("d. PPh yang dipotong pihak lain"), none, none, none, a("B2D5")},
        {none, cell("PPh yang harus dibayar sendiri : ( a + b ) - ( c + d )"), code(2), none, none,
         right(bracketed(ret.GetB2D1()))},
        {cell("3."),
         cell("Imbalan Charter Kapal Laut Dan/Atau Pesawat Udara Yang Dibayarkan Atau Terutang Kepada "
              "Perusahaan Pelayaran Dan/Atau Penerbangan Luar Negeri"),
         code(3), a("B33"), p("B34"), a("B35")},
        headingRow({cell("4."),
                    cell("Imbalan Yang Diterima/Diperoleh Sehubungan Dengan Pengangkutan Orang Dan/Atau Barang "
                         "Termasuk Charter Kapal Laut Dan/Atau Pesawat Udara Oleh Perusahaan Pelayaran Dan/Atau "
                         "Penerbangan Luar Negeri"),
                    none, none, none, none}),
        {none, cell("a. PPh yang disetor sendiri"), code(4), a("B4A3"), p("B4A4"), a("B4A5")},
        {none, cell("b. PPh yang dipotong pihak lain"), none, a("B4B3"), p("B4B4"), a("B4B5")},
        {cell("5."),
         cell("Imbalan Charter Pesawat Udara Yang Dibayarkan/Terutang Kepada Perusahaan Penerbangan Dalam "
              "Negeri"),
         code(5), a("B53"), p("B54"), a("B55")},
        totalRow({none, cell("Jumlah"), none, none, none, a("JmlB5")}),
    };
    body += table(
        {"No.", "U r a i a n", "MAP/KJS", "Jumlah Bruto Imbalan (Rp)", "Tarif (%)", "PPh yang dipotong/terutang (Rp)"},
        rows);
    // The total in words stands alone, without "Rupiah", as the window shows it.
    QString spelled = words(ret.get(QStringLiteral("JmlB5")).toLongLong());
    // Cuts the six letters of "Rupiah" only when the text really ends with them; the space left
    // before the word goes with the trim below.
    if (spelled.endsWith(QStringLiteral("Rupiah")))
        spelled.chop(6);
    body += spelledTotal(spelled.trimmed());
    // The order is fixed by the numbers of the return's attachment cells: entry 0 belongs to ChkC
    // 1, entry 4 to ChkC 5.
    const char *const attachments[] = {"Surat Setoran Pajak", "Surat Kuasa Khusus",
                                       "Daftar Bukti Pemotongan PPh Pasal 15", "Bukti Pemotongan PPh Pasal 15",
                                       "Fotokopi Surat Keterangan Domisili/Certificate Of Residence (COR)"};
    QList<QStringList> lines;
    for (int i = 1; i <= 5; ++i) {
        // Only the value 1 ticks the box; an empty cell reads as 0 and leaves it open.
        const bool ticked = ret.GetChkC(i).toInt() == 1;
        QString count;
        // Attachments 1 and 4 alone have a number of sheets in the return, so the others get an
        // empty cell.
        if (i == 1)
            count = ret.GetC1().toString() + QStringLiteral(" lembar");
        else if (i == 4)
            count = ret.GetC4().toString() + QStringLiteral(" lembar");
        lines << QStringList{cell(ticked ? QStringLiteral("[X]") : QStringLiteral("[ ]")),
                             cell(QString::fromLatin1(attachments[i - 1])), cell(count)};
    }
    body += heading(QStringLiteral("Lampiran :")) + table({}, lines);
    body += table({}, {{cell(QStringLiteral("Tanggal Penyetoran")), cell(date(ret.GetDtB()))},
                       {cell(QStringLiteral("Tanggal SPT")), cell(date(ret.GetDtL()))}});
    // Signed with the same date as the "Tanggal SPT" line above, not with the payment date.
    body += signature(ret.GetDtL(), 15);
    return page(body);
}
