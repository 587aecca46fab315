// The printed Pasal 4 ayat (2) return and its three lists.
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"

#include "library/core/LibraryError.h"
#include "library/core/StoredValue.h"
#include "library/pph4/cF113204.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// The report date of the period's return, when there is one.
QDate reportDate(const ReportRequest &r)
{
    // A list can be printed before its return exists, so a LibraryError on opening is taken as
    // having no date instead of stopping the print.
    try {
        cF113204 ret;
        ret.OpenReturn(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
        return ret.GetTglLapor();
    } catch (const LibraryError &) {
        return QDate(); // no return stored for the period: no date
    }
}

// One section of the certificate list. The totals are handed in by the caller and not added up
// from the rows, which are passed on as a row source with a function that formats one row.
TableReport::Table certificates(const QString &title, std::shared_ptr<CertificateListRows> rows, qint64 gross,
                                qint64 tax)
{
    return TableReport::listSection(
        title,
        {{"No.", 5, true},
         {"NPWP / Alamat", 30, false, TableReport::Npwps + QLatin1Char('/')},
         {"N a m a ", 13},
         {"Tgl. Potong/Pemungutan", 12, false, TableReport::Dates},
         {"No.Bukti", 15},
         {"Nilai Objek pajak", 15, true},
         {"PPh yang dipotong/dipungut", 14, true}},
        std::move(rows),
        [](const CertificateListRow &row) {
            // Six texts for seven columns: the running number is not among them, so their order
            // must match the columns after "No.". The function captures nothing and can still be
            // called after this one has returned.
            return QStringList{npwp(row.npwp) + QLatin1Char('/') + row.alamat,
                               row.nama,
                               date(row.tanggal),
                               row.noBukti,
                               amount(row.objek),
                               amount(row.pph)};
        },
        gross, tax);
}
} // namespace

// Prints the return from a freshly opened object. Opening, recomputing and loading the attachments
// have to come in this order, before the first amount or box is read; nothing is saved here.
QString ReportLayouts::f113204(const ReportRequest &r)
{
    cF113204 ret;
    ret.OpenReturn(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    ret.Recalc(1);
    ret.openAttachments(); // as its window shows them
    QList<QStringList> rows;
    const QString none;
    // n counts from 1 because accountCode() takes the line's number, while lines() is indexed from
    // 0.
    for (int n = 1; n <= 13; ++n) {
        const cF113204::Line &l = cF113204::lines().at(n - 1);
        // A line with a heading prints two rows: the heading carries the number, and the line's
        // own row leaves that cell empty so the number is not repeated. The heading is copied
        // first, since replace() changes the string it is called on.
        if (!l.heading.isEmpty())
            rows << headingRow({cell(l.number), cell(QString(l.heading).replace(QLatin1Char('\n'), QLatin1Char(' '))),
                                none, none, none, none});
        rows << QStringList{l.heading.isEmpty() ? cell(l.number) : none, cell(l.caption),
                            cell(cF113204::accountCode(n, r.tahun)),     right(amount(ret.amount(l.base))),
                            right(ReportHtml::rate(ret.get(l.rate))),    right(amount(ret.amount(l.tax)))};
    }
    // The full tax of the lines; what other parties withheld is not taken off here, unlike in the
    // tax due that the report to the tax office works out.
    rows << totalRow({none, cell(QStringLiteral("Jumlah")), none, none, none, right(amount(ret.GetPPhTerutang()))});

    QString body = head(r, QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 4 AYAT (2)"), true);
    body += withholder(r.npwp, ret.get("NAMA_WP").toString(), ret.get("ALAMAT_WP").toString(), 4);
    body += QStringLiteral("<p>Tanggal Penyetoran : %1</p>").arg(esc(date(ret.GetTglSetor())));
    body += heading(QStringLiteral("PPh Pasal 4 ayat (2) yang telah dipotong :")) +
            table({"No.", "U r a i a n", "MAP/KJS", "Nilai Objek Pajak (Rp.)", "Tarif (%)",
                   "PPh yang dipotong/dipungut/disetor sendiri (Rp.)"},
                  rows);
    body += spelledTotal(words(ret.GetPPhTerutang()));
    body += heading(QStringLiteral("Lampiran :"));
    // Listed in printing order, which is not the order of the boxes: 4 stands before 3, and 6
    // before 5. `box` is the number GetCHKC() takes, and a null `count` means the line states no
    // number of sheets.
    const struct
    {
        int box;
        const char *caption;
        const char *count;
    } lines[] = {
        {1, "Surat Setoran Pajak Sebanyak", "C1"},
        {2, "Surat Kuasa Khusus", nullptr},
        {4, "Bukti Pemotongan/Pemungutan PPh Pasal 4 Ayat (2) Sebanyak", "C4"},
        {3, "Daftar Bukti Pemotongan/Pemungutan PPh Pasal 4 ayat (2)", nullptr},
        {6,
         "Daftar Perantara Perdagangan Efek, Pemungutan PPh Final Atas Penghasilan Dari Penjualan Saham dan atau "
         "Obligasi Yang Diperdagangkan di Bursa Efek",
         nullptr},
        {5, "Daftar Jumlah Bruto Nilai Transaksi Penjualan Saham dan/atau Obligasi Per Hari", nullptr},
    };
    for (const auto &a : lines) {
        QString line =
            QStringLiteral("[%1] %2").arg(ret.GetCHKC(a.box).toInt() == 1 ? QStringLiteral("X") : QStringLiteral(" "),
                                          QString::fromLatin1(a.caption));
        if (a.count) {
            // The name only chooses between two getters, and anything but "C1" reads C4, so a
            // third counted attachment would need a case of its own. A count that was never set
            // prints as "0 Lembar".
            const QVariant n = QLatin1String(a.count) == QLatin1String("C1") ? ret.GetC1() : ret.GetC4();
            line += QStringLiteral(" %1 Lembar").arg(n.isValid() ? n.toInt() : 0);
        }
        body += QStringLiteral("<p>%1</p>").arg(esc(line));
    }
    body += QStringLiteral("<p>Tanggal SPT : %1</p>").arg(esc(date(ret.GetTglLapor())));
    body += signature(ret.GetTglLapor(), 4);
    return page(body);
}

// Prints both sections of the certificate list, each with the totals the list itself holds: the
// fields ending in 6 are the gross and those ending in 7 the tax.
TableReport ReportLayouts::d113206(const ReportRequest &r)
{
    cD113206 list;
    list.OpenList(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    TableReport report;
    report.head = head(r, QStringLiteral("DAFTAR BUKTI PEMOTONGAN/PEMUNGUTAN PPh PASAL 4 AYAT (2)"), true) +
                  withholder(r.npwp, field("NmWP").toString(), field("ALM").toString(), 4);
    report.tables << certificates(QStringLiteral("A.  PPh Pihak Lain  Yang Dipotong"), list.rsListA(),
                                  field("A6").toLongLong(), field("A7").toLongLong())
                  << certificates(QStringLiteral("B.  PPh Yang Dipotong Pihak Lain"), list.rsListB(),
                                  field("B6").toLongLong(), field("B7").toLongLong());
    // The date comes from the return of the same period and revision, not from the list, and is a
    // null date when that return cannot be opened.
    report.tail = signature(reportDate(r), 4);
    return report;
}

TableReport ReportLayouts::d113207(const ReportRequest &r)
{
    // The exchange travels as the description and stands under the title.
    cD113207 list;
    // The trimmed name both selects the days and stands in the heading, so the page names the
    // exchange whose figures it shows.
    const QString exchange = r.keterangan.trimmed();
    list.OpenDays(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan), exchange);
    const QHash<QString, QVariant> &h = list.rsData();
    TableReport report;
    report.head =
        head(r, QStringLiteral("DAFTAR JUMLAH BRUTO NILAI TRANSAKSI PENJUALAN SAHAM DAN ATAU OBLIGASI PER HARI"), true);
    report.head += QStringLiteral("<p>Bursa : %1</p>").arg(esc(exchange));
    // Name and address are taken from the profile here, whereas the other two lists read them from
    // their own data.
    const QHash<QString, QVariant> p = profile();
    report.head += withholder(r.npwp, p.value(QStringLiteral("NAMA_WP_PROFILE")).toString(),
                              p.value(QStringLiteral("ALAMAT")).toString(), 4);
    QList<QStringList> out;
    // Prints 31 rows whatever the month; the array index runs from 0 and the printed day from 1.
    for (int i = 0; i < 31; ++i) {
        const cD113207::Day &d = list.days()[size_t(i)];
        QStringList row{QString::number(i + 1)};
        // A day without sales gets four empty cells instead of zeros, so it can be told from a day
        // whose amounts are 0. Its remark is printed either way.
        for (const qint64 v : {d.founder, d.nonFounder, d.bonds, d.total})
            row << (d.sales > 0 ? amount(v) : QString());
        row << d.remark;
        out << row;
    }
    // The totals are read from the list's own data, not added up from the days above; a missing
    // field gives 0.
    const auto total = [&](const char *f) { return amount(h.value(QString::fromLatin1(f)).toLongLong()); };
    TableReport::Table t;
    t.setColumns({{"Hari Bursa Ke", 8, true},
                  {"Saham Pendiri (Rp.)", 17, true},
                  {"Bukan Saham Pendiri (Rp.)", 17, true},
                  {"Obligasi (Rp.)", 17, true},
                  {"Jumlah (Rp.)", 17, true},
                  {"Keterangan", 24}});
    t.setRows(std::move(out));
    // The totals stand in a small table of their own after the days, because the rows above hold
    // days only.
    t.after = table({}, {{cell(QStringLiteral("Jumlah")), right(total("TotShmPdr")), right(total("TotBkShmPdr")),
                          right(total("TotObl")), right(total("Total"))}});
    report.tables << t;
    report.tail = signature(reportDate(r), 4);
    return report;
}

// Prints the brokers' list. The year and the revision are passed to it as text, unlike for the
// certificate list, which takes numbers.
TableReport ReportLayouts::d113208(const ReportRequest &r)
{
    cD113208 list;
    list.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    TableReport report;
    report.head = head(r,
                       QStringLiteral("DAFTAR PERANTARA PERDAGANGAN EFEK, PEMUNGUTAN ATAS PENGHASILAN DARI PENJUALAN "
                                      "SAHAM DAN ATAU OBLIGASI YANG DIPERDAGANGKAN"),
                       true) +
                  withholder(r.npwp, field("NmWP").toString(), field("ALM").toString(), 4);
    // Reads a total the list has already formed, so the footer does not depend on the rows having
    // been gone through.
    const auto total = [&](const char *f) { return amount(field(f).toLongLong()); };
    TableReport::Table t;
    t.setColumns({{"No.", 5, true},
                  {"NPWP / Nama Perantara Perdagangan Efek", 31, false, TableReport::Npwps + QLatin1Char('/')},
                  {"Saham Pendiri (Rp.)", 16, true},
                  {"Bukan Saham Pendiri (Rp.)", 16, true},
                  {"Obligasi (Rp.)", 16, true},
                  {"PPh yang dipungut dan disetor (Rp.)", 16, true}});
    // Gives five texts for six columns, as the running number is added by setNumberedRows(). The
    // second column joins the tax number and the row's `bursa` text with a slash, the same
    // separator the column is declared with.
    t.setNumberedRows(list.rsListA(), [](const CertificateListRow &row) {
        return QStringList{npwp(row.npwp) + QLatin1Char('/') + row.bursa, amount(row.founder), amount(row.nonFounder),
                           amount(row.bonds), amount(row.pph)};
    });
    // The four totals follow the order of the amount columns: founder shares, other shares, bonds,
    // tax.
    t.after = table({}, {{cell(QStringLiteral("Jumlah")), right(total("TotSP")), right(total("TotBSP")),
                          right(total("TotObl")), right(total("TotPPh"))}});
    report.tables << t;
    report.tail = signature(reportDate(r), 4);
    return report;
}
