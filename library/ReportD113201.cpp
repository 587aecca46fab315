// The printed list of the Pasal 21/26 certificates of a period.
#include "LibraryError.h"
#include "ReportHtml.h"
#include "ReportLayouts.h"
#include "cD113201.h"
#include "cF113201.h"

using namespace ReportHtml;

namespace {
// Large sections are split into tables of this many rows: the text layout
// handles many small tables far better than one very long one.
constexpr int RowsPerTable = 200;

QString section(const QString &title, const CertificateListRows &rows, qint64 objek, qint64 pph)
{
    const QStringList headings = {"No.", "NPWP / Alamat WP", "Nama Wajib Pajak", "No. Bukti Pemotongan",
                                  "Tgl. Bukti Pemotongan", "Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp) ",
                                  "PPh Ps. 21 dan atau Ps. 26 yang dipotong (Rp)"};
    QString out = QStringLiteral("<p><b>%1</b></p>").arg(esc(title));
    QList<QStringList> chunk;
    auto flush = [&] {
        out += table(headings, chunk);
        chunk.clear();
    };
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const CertificateListRow &row = rows.row(i);
        chunk << QStringList{right(QString::number(i + 1)), cell(npwp(row.npwp) + QLatin1Char('/') + row.alamat),
                             cell(row.nama), cell(row.noBukti), cell(date(row.tanggal)), right(amount(row.objek)),
                             right(amount(row.pph))};
        if (chunk.size() == RowsPerTable)
            flush();
    }
    if (!chunk.isEmpty() || rows.RecordCount() == 0)
        flush();
    out += table({}, {{cell(QStringLiteral("Jumlah")), right(amount(objek)), right(amount(pph))}});
    return out;
}
} // namespace

QString ReportLayouts::d113201(const ReportRequest &r)
{
    cD113201 list;
    list.OpenList(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    const auto a = list.rsListA();
    const auto b = list.rsListB();
    a->sort(QStringLiteral("NoBukti"), false);
    b->sort(QStringLiteral("NoBukti"), false);

    QString body = head(r, QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26"), true);
    body += withholder(r.npwp, field("NmWP").toString(), field("ALMWP").toString());
    body += section(QStringLiteral("A. Tidak Final"), *a, field("TotA6").toLongLong(), field("TotA7").toLongLong());
    body += section(QStringLiteral("B. Final"), *b, field("TotB6").toLongLong(), field("TotB7").toLongLong());
    body += table({}, {{cell(QStringLiteral("Jumlah Total Objek Pajak  (A  +  B)")), right(amount(field("TotAB6").toLongLong()))},
                       {cell(QStringLiteral("Jumlah Total PPh  (A  +  B)")), right(amount(field("TotAB7").toLongLong()))}});
    // Signed on the report date of the period's return, when there is one.
    QDate signedOn;
    try {
        cF113201 ret;
        ret.OpenRecord(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
        signedOn = ret.GetTglLapor();
    } catch (const LibraryError &) {
        // no return stored for the period: no date
    }
    body += signature(signedOn, 21);
    return page(body);
}
