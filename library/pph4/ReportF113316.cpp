// The printed construction certificate; another party's withholding as in rent.
#include "library/pph4/Pph4Report.h"
#include "library/pph4/cF113316.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace Pph4Report;

QString ReportLayouts::f113316(const ReportRequest &r)
{
    static const char *const Lines[] = {"Jasa Pelaksanaan Konstruksi", "Jasa Perencanaan Konstruksi",
                                        "Jasa Pengawasan Konstruksi"};
    cF113316 c;
    open(c, r);
    const int kind = c.GetJenisBukti().toInt();
    // Only kind 3 exchanges the parties and drops the signer; kinds 1 and 2 differ in the
    // caption's suffix alone, and an empty kind has no suffix.
    const bool other = kind == 3;
    QList<QStringList> rows;
    for (int l = 1; l <= 3; ++l) {
        const QString b = QStringLiteral("B%1").arg(l);
        rows << QStringList{ReportHtml::cell(QStringLiteral("%1.").arg(l)),
                            ReportHtml::cell(QString::fromLatin1(Lines[l - 1])), money(c, b + QLatin1Char('3')),
                            rate(c, b + QLatin1Char('4')), money(c, b + QLatin1Char('5'))};
    }
    QString body = opening(
        r, c, QStringLiteral("BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)") + kindSuffix(kind), other);
    body += ReportHtml::table(
        {"No.", "Uraian", "Jumlah Nilai Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong/dipungut (Rp.)"}, rows);
    // Taken from the stored JmlB5, so it is not recomputed from the three lines.
    body += total(c.GetJmlB5().toLongLong());
    body += closing(c, other);
    return ReportHtml::page(body);
}
