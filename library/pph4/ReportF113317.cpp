// The printed traded-bond certificate: rows a to k, the final tax line,
// amounts below zero in brackets, and whether the tax was withheld.
#include "library/pph4/Pph4Report.h"
#include "library/pph4/cF113317.h"

#include "library/core/Scaled.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace Pph4Report;

// Prints stored values throughout: the discount, the sum and the final tax are read from the
// certificate, and the formula line only shows the figures they rest on.
QString ReportLayouts::f113317(const ReportRequest &r)
{
    cF113317 c;
    open(c, r);
    using ReportHtml::cell;
    using ReportHtml::right;
    // For the amounts that can fall below zero. A bond sold for 900 after costing 1000 has a
    // discount of -100, shown as (100); the sum in Jml can turn negative with it.
    const auto signedMoney = [&](const char *f) {
        return right(bracketed(c.get(QString::fromLatin1(f)).toLongLong()));
    };
    // The rate is handled with three decimals and printed with a decimal comma, so 6.125 becomes
    // 6,125.
    const QString interest =
        Scaled::text(Scaled::readOr0(c.get(QStringLiteral("d1")), 3), 3).replace(QLatin1Char('.'), QLatin1Char(','));
    const QList<QStringList> rows = {
        {cell("a."), cell("Nama obligasi"), cell(text(c, "a1"))},
        {cell("b."), cell("Jumlah nilai nominal"), money(c, "b1")},
        {cell("c."), cell("Nomor Seri"), cell(text(c, "c1"))},
        {cell("d."), cell("Tingkat bunga/tahun (%)"), right(interest)},
        {cell("e."), cell("Tanggal jatuh tempo bunga terakhir"), cell(ReportHtml::date(c.GetTglJatuhTempo()))},
        {cell("f."), cell("Tanggal perolehan"), cell(ReportHtml::date(c.GetTglPerolehan()))},
        {cell("g."), cell("Tanggal penjualan"), cell(ReportHtml::date(c.GetTglPenjualan()))},
        {cell("h."), cell("Jumlah harga perolehan bersih (tanpa bunga)"), money(c, "h1")},
        {cell("i."), cell("Jumlah harga jual bersih (tanpa bunga)"), money(c, "i1")},
        {cell("j."), cell("Diskonto (i-h)"), signedMoney("j2")},
        {cell("k."), cell("Bunga"), money(c, "k2")},
        {cell(""), cell("Jumlah"), signedMoney("Jml")},
    };
    // Read once, so the formula line and the amount in words show the same figure.
    const qint64 tax = c.GetPPhFinal().toLongLong();
    QString body = opening(r, c,
                           QStringLiteral("BUKTI PEMOTONGAN FINAL PPh PASAL 4 (2) ATAS BUNGA DAN DISKONTO OBLIGASI YANG"
                                          " DIPERDAGANGKAN"));
    body += ReportHtml::table({"", "Uraian", "Bunga / Diskonto"}, rows);
    // All four values are filled in by one arg() call, so a percent sign inside a value cannot be
    // taken for a placeholder.
    body +=
        QStringLiteral("<p>PPh Final = %1 %   X  (Holding Periode %2)  /  (Time Periode %3)  X  (jumlah bunga/diskonto"
                       " obligasi) = %4</p>")
            .arg(ReportHtml::esc(ReportHtml::rate(c.get(QStringLiteral("TARIF")))),
                 ReportHtml::amount(c.GetHoldingPeriode().toLongLong()),
                 ReportHtml::amount(c.GetTimePeriode().toLongLong()), bracketed(tax));
    // Only the value 1 ticks the box; an empty field reads as 0 and leaves it blank.
    body += QStringLiteral("<p>[%1] PPh Final tidak dipotong (Pasal 5 Peraturan Pemerintah Nomor 6 Tahun 2002)</p>")
                .arg(c.GetTidakDipotong().toInt() == 1 ? QStringLiteral("X") : QStringLiteral(" "));
    // Written here instead of through total(), which would add a second "Jumlah" line beside the
    // one in the table, and that one is the income, not the tax.
    body += QStringLiteral("<p>Terbilang : %1</p>").arg(ReportHtml::esc(ReportHtml::words(tax)));
    body += closing(c);
    return ReportHtml::page(body);
}
