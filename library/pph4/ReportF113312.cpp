// The printed rent certificate; another party's withholding puts that party
// first and leaves the signer empty.
#include "library/pph4/Pph4Report.h"
#include "library/pph4/cF113312.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace Pph4Report;

QString ReportLayouts::f113312(const ReportRequest &r)
{
    cF113312 c;
    open(c, r);
    // An empty kind reads as 0, which prints no suffix and counts as the taxpayer's own
    // withholding.
    const int kind = c.GetJenisBukti().toInt();
    // Kept in one variable because opening() and closing() must agree: kind 3 exchanges the
    // parties and drops the signer.
    const bool other = kind == 3;
    const QList<QStringList> rows = {
        {ReportHtml::cell("1."), ReportHtml::cell(text(c, "Lokasi")), money(c, "JmlBruto"), rate(c, "Tarif"),
         money(c, "PPhDiptg")},
    };
    QString body = opening(
        r, c, QStringLiteral("BUKTI PEMOTONGAN PPh ATAS PERSEWAAN TANAH DAN/ATAU BANGUNAN (FINAL)") + kindSuffix(kind),
        other);
    body += ReportHtml::table({"No.", "Lokasi Tanah Dan/Atau Bangunan", "Jumlah Bruto Nilai Sewa (Rp.)", "Tarif (%)",
                               "PPh yang dipotong (Rp.)"},
                              rows);
    // The certificate has a single row, so its total is the same PPhDiptg that the row shows as
    // tax.
    body += total(c.GetPPhDiptg().toLongLong());
    body += closing(c, other);
    return ReportHtml::page(body);
}
