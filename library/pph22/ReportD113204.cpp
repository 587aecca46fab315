// The printed list of the Pasal 22 collection certificates of a period.
#include "library/pph22/Pph22ListPrint.h"
#include "library/pph22/cD113204.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

// Opens the list for the request's taxpayer, month, year and revision, then builds the report in
// three parts: the head with the withholder, one table of certificates, and the closing block.
// Both the name and address and the totals are taken from the opened list, so OpenList has to come
// first.
TableReport ReportLayouts::d113204(const ReportRequest &r)
{
    cD113204 list;
    list.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    const auto rows = list.rsListA();
    // Sorted before the rows go to listSection, so the printed order follows the certificate
    // number.
    rows->sort(QStringLiteral("NoBukti"), false);

    TableReport report;
    report.head = head(r, QStringLiteral("DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22"), true) +
                  withholder(r.npwp, field("NmWP").toString(), field("ALM").toString(), 22);
    // The totals are the list's own header values, not sums made here from the rows; a missing
    // value converts to 0.
    const qint64 gross = field("TotObjPPh22").toLongLong(), tax = field("TotPPh22").toLongLong();
    report.tables << TableReport::listSection(QString(),
                                              {{"No.", 5, true},
                                               {"NPWP / Alamat WP", 30, false, TableReport::Npwps + QLatin1Char('/')},
                                               {"Nama Wajib Pajak", 13},
                                               {"No. Bukti ", 15},
                                               {"Tgl Pungut", 12, false, TableReport::Dates},
                                               {"Jumlah Obyek PPh Ps 22 (Rp.)", 15, true},
                                               {"PPh Ps 22 yang dipungut (Rp).", 14, true}},
                                              rows, TableReport::certificateCells, gross, tax);
    report.tail = Pph22ListPrint::closing(r);
    return report;
}
