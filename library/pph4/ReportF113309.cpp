// The printed lottery-prize certificate.
#include "library/pph4/Pph4Report.h"
#include "library/pph4/cF113309.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace Pph4Report;

// The certificate is opened before anything else, as the rows, the opening and the total all read
// its fields.
QString ReportLayouts::f113309(const ReportRequest &r)
{
    cF113309 c;
    open(c, r);
    QList<QStringList> rows;
    for (int n = 1; n <= 6; ++n) {
        // Row n uses the fields Bn2 to Bn5, so row 4 reads B42 (the prize), B43, B44 and B45.
        const QString b = QStringLiteral("B%1").arg(n);
        rows << QStringList{ReportHtml::cell(QStringLiteral("%1.").arg(n)),
                            ReportHtml::cell(text(c, b + QLatin1Char('2'))), money(c, b + QLatin1Char('3')),
                            rate(c, b + QLatin1Char('4')), money(c, b + QLatin1Char('5'))};
    }
    QString body = opening(r, c, QStringLiteral("BUKTI PEMOTONGAN/PEMUNGUTAN PPh HADIAH UNDIAN"));
    body += ReportHtml::table(
        {"No", "Jenis Hadiah Undian", "Jumlah Nilai Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong/dipungut (Rp.)"},
        rows);
    // Prints the stored total, not a sum of the rows above; an empty one counts as 0.
    body += total(c.GetJmlB5().toLongLong());
    body += closing(c);
    return ReportHtml::page(body);
}
