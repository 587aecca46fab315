// The printed list of the Pasal 23/26 certificates of a period.
#include "library/pph23/cD113205.h"

#include "library/core/LibraryError.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"
#include "library/core/cDataGateway.h"

using namespace ReportHtml;

namespace {
constexpr int RowsPerTable = 200;

QString section(const QString &title, const CertificateListRows &rows, qint64 gross, qint64 tax)
{
    const QStringList headings = {"No.", "NPWP / Alamat WP", "Nama Wajib Pajak", "No. Bukti", "Tgl. Potong",
                                  "Jml. Obyek Pajak", "PPh yang dipotong", "Keterangan"};
    QString body = QStringLiteral("<p><b>%1</b></p>").arg(esc(title));
    QList<QStringList> chunk;
    auto flush = [&] {
        body += table(headings, chunk);
        chunk.clear();
    };
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const CertificateListRow &row = rows.row(i);
        chunk << QStringList{right(QString::number(i + 1)), cell(npwp(row.npwp) + QStringLiteral(" / ") + row.alamat),
                             cell(row.nama), cell(row.noBukti), cell(date(row.tanggal)), right(amount(row.objek)),
                             right(amount(row.pph)), cell(row.remark)};
        if (chunk.size() == RowsPerTable)
            flush();
    }
    if (!chunk.isEmpty() || rows.RecordCount() == 0)
        flush();
    return body + table({}, {{cell(QStringLiteral("Jumlah")), right(amount(gross)), right(amount(tax))}});
}
} // namespace

QString ReportLayouts::d113205(const ReportRequest &r)
{
    cD113205 list;
    list.OpenList(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    QString body = head(r, QStringLiteral("DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26"), true);
    body += withholder(r.npwp, field("NmWP").toString(), field("ALM").toString(), 23);
    body += section(QStringLiteral("A.  PPh Pasal 23"), *list.rsListA(), field("TotA6").toLongLong(),
                    field("TotA7").toLongLong());
    body += section(QStringLiteral("B.  PPh Pasal 26"), *list.rsListB(), field("TotB6").toLongLong(),
                    field("TotB7").toLongLong());
    // Signed on the report date of the period's return, when there is one.
    QDate signedOn;
    try {
        cDataGateway gw;
        const QVariant v = gw.Scalar(QStringLiteral("SELECT TGL_LAPOR FROM F113203 WHERE NPWP = ? AND MS_PAJAK = ?"
                                                    " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                                     {r.npwp, r.masa, r.tahun, r.pembetulan});
        signedOn = QDate::fromString(v.toString().left(10), Qt::ISODate);
    } catch (const LibraryError &) {
        // no return stored for the period: no date
    }
    body += signature(signedOn, 23);
    return page(body);
}
