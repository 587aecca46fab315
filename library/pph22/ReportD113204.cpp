// The printed list of the Pasal 22 collection certificates of a period.
#include "cD113204.h"

#include "library/LibraryError.h"
#include "library/ReportHtml.h"
#include "library/ReportLayouts.h"
#include "library/cF113202.h"

using namespace ReportHtml;

namespace {
// Long lists are split into tables of this many rows: the text layout handles
// many small tables far better than one very long one.
constexpr int RowsPerTable = 200;
} // namespace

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
    QList<QStringList> chunk;
    auto flush = [&] {
        body += table(headings, chunk);
        chunk.clear();
    };
    for (int i = 0; i < rows->RecordCount(); ++i) {
        const CertificateListRow &row = rows->row(i);
        chunk << QStringList{right(QString::number(i + 1)), cell(npwp(row.npwp) + QLatin1Char('/') + row.alamat),
                             cell(row.nama), cell(row.noBukti), cell(date(row.tanggal)), right(amount(row.objek)),
                             right(amount(row.pph))};
        if (chunk.size() == RowsPerTable)
            flush();
    }
    if (!chunk.isEmpty() || rows->RecordCount() == 0)
        flush();
    body += table({}, {{cell(QStringLiteral("Jumlah")), right(amount(field("TotObjPPh22").toLongLong())),
                        right(amount(field("TotPPh22").toLongLong()))}});
    // Signed on the report date of the period's return, when there is one.
    QDate signedOn;
    try {
        cF113202 ret;
        ret.OpenRecord(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
        signedOn = ret.GetTglLapor();
    } catch (const LibraryError &) {
        // no return stored for the period: no date
    }
    body += signature(signedOn, 22);
    return page(body);
}
