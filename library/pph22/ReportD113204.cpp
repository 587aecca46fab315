// The printed list of the Pasal 22 collection certificates of a period.
#include "library/pph22/Pph22ListPrint.h"
#include "library/pph22/cD113204.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

QString ReportLayouts::d113204(const ReportRequest &r)
{
    cD113204 list;
    list.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    const auto rows = list.rsListA();
    rows->sort(QStringLiteral("NoBukti"), false);

    QString body = head(r, QStringLiteral("DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22"), true);
    body += withholder(r.npwp, field("NmWP").toString(), field("ALM").toString(), 22);
    const QStringList headings = {"No.", "NPWP / Alamat WP", "Nama Wajib Pajak", "No. Bukti ", "Tgl Pungut",
                                  "Jumlah Obyek PPh Ps 22 (Rp.)", "PPh Ps 22 yang dipungut (Rp)."};
    body += rowTables(headings, rows->RecordCount(), [&rows](int i) {
        const CertificateListRow &row = rows->row(i);
        return QStringList{right(QString::number(i + 1)),
                           cell(npwp(row.npwp) + QLatin1Char('/') + row.alamat),
                           cell(row.nama),
                           cell(row.noBukti),
                           cell(date(row.tanggal)),
                           right(amount(row.objek)),
                           right(amount(row.pph))};
    });
    body += table({}, {{cell(QStringLiteral("Jumlah")), right(amount(field("TotObjPPh22").toLongLong())),
                        right(amount(field("TotPPh22").toLongLong()))}});
    body += Pph22ListPrint::closing(r);
    return page(body);
}
