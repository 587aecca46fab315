// The printed Pasal 22 collection certificates: imports, industry and
// exporters, cigarette sales.
#include "library/pph22/cF113303.h"
#include "library/pph22/cF113304.h"
#include "library/pph22/cF113305.h"

#include "library/printing/PrintedCertificate.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

// Prints the goods as a small table of labels and values, then the taxes line by line from
// cF113303::Lines(). Opening through PrintedCertificate comes first because the cells and the
// final total are read afterwards.
QString ReportLayouts::f113303(const ReportRequest &r)
{
    cF113303 c;
    const PrintedCertificate p = PrintedCertificate::open(c, r, 22);
    const QString goods = table({}, {{cell("Jenis barang"), cell(p.text("JnsBrg"))},
                                     {cell("Banyaknya"), p.money("BykBrg")},
                                     {cell("Satuan"), cell(p.text("SatBrg"))},
                                     {cell("Nilai Impor"), p.money("Nil_Impor")}});
    QList<QStringList> rows;
    const QList<cF113303::Line> &lines = cF113303::Lines();
    // The first two lines are known by position, the income tax lines by the name of their base
    // cell. Reordering Lines() so that another line comes first would therefore give it the wrong
    // caption.
    for (int i = 0; i < lines.size(); ++i) {
        const cF113303::Line &l = lines.at(i);
        QString number, kind;
        if (i == 0) {
            number = QStringLiteral("1");
            kind = QStringLiteral("Pajak Pertambahan Nilai");
        } else if (i == 1) {
            number = QStringLiteral("2");
            kind = QStringLiteral("Pajak Penjualan Atas Barang Mewah");
        } else if (l.base == QLatin1String("B3a3")) {
            // The two income tax lines share item 3: B3a3 prints the number, and B3b3 leaves it
            // blank as the second half of the same item. A line matching no case prints its
            // figures without number or caption.
            number = QStringLiteral("3");
            kind = QStringLiteral("PPh Atas Impor Dengan Angka Pengenal Impor (API)");
        } else if (l.base == QLatin1String("B3b3")) {
            kind = QStringLiteral("PPh Atas Impor Tanpa Angka Pengenal Impor (Non-API)");
        }
        rows << QStringList{cell(number), cell(kind), p.money(l.base), p.pct(l.rate), p.money(l.tax)};
    }
    const QString taxes =
        table({"No.", "Jenis Pajak", "Nilai Impor (Rp)", "Tarif (%)", "Pajak yang dipungut (Rp)"}, rows);
    return p.page(QStringLiteral("BUKTI PEMUNGUTAN PAJAK ATAS IMPOR (oleh Bendaharawan Ditjen Bea dan Cukai)"),
                  goods + taxes, c.GetJmlB5().toLongLong());
}

// Prints the numbered rows 1 to cF113304::Rows in two groups, each under its own heading row.
// Columns 2 to 5 of a row are its caption, price, rate and tax cells.
QString ReportLayouts::f113304(const ReportRequest &r)
{
    cF113304 c;
    const PrintedCertificate p = PrintedCertificate::open(c, r, 22);
    const char *const named[] = {"Semen", "Kertas", "Baja", "Otomotif"};
    QList<QStringList> rows;
    for (int row = 1; row <= cF113304::Rows; ++row) {
        // Rows 1 to 4 have fixed captions, so row 3 takes named[2], "Baja". From row 5 on the
        // caption is the stored text, and from row 6 it also gets the "Sektor " prefix.
        QString caption = row <= 4 ? QString::fromLatin1(named[row - 1]) : p.text(cF113304::cell(row, 2));
        if (row >= 6)
            caption = QStringLiteral("Sektor ") + caption;
        if (row == 1)
            rows << QStringList{QString(), cell(QStringLiteral("JENIS INDUSTRI: (PENJUALAN BRUTO)")), QString(),
                                QString(), QString()};
        // The second group starts at row 6. Its heading has five cells, like the other rows, to
        // fit the table's columns.
        if (row == 6)
            rows << QStringList{QString(), cell(QStringLiteral("INDUSTRI/EKSPORTIR (PEMBELIAN BRUTO)")), QString(),
                                QString(), QString()};
        rows << QStringList{cell(QString::number(row)), cell(caption), p.money(cF113304::cell(row, 3)),
                            p.pct(cF113304::cell(row, 4)), p.money(cF113304::cell(row, 5))};
    }
    return p.page(QStringLiteral("BUKTI PEMUNGUTAN PPh Pasal 22 (Oleh Badan Usaha Industri /Eksportir Tertentu )"),
                  table({"No", "Uraian", "Harga (Rp)", "Tarif (%)", "PPh yang dipungut (Rp)"}, rows),
                  c.GetJmlB5().toLongLong());
}

// A single-line certificate: the tax cell B3 is also the certificate's total, so both must come
// from the same record.
QString ReportLayouts::f113305(const ReportRequest &r)
{
    cF113305 c;
    const PrintedCertificate p = PrintedCertificate::open(c, r, 22);
    return p.page(QStringLiteral("BUKTI PEMUNGUTAN PPH PASAL 22 PENJUALAN ROKOK DI DALAM NEGERI (FINAL)"),
                  table({"No.", "Jumlah Penjualan Menurut Harga Bandrol (Rp)", "Tarif (%)", "PPh yang dipungut (Rp)"},
                        {{cell("1."), p.money("B1"), p.pct("B2"), p.money("B3")}}),
                  c.GetB3().toLongLong());
}
