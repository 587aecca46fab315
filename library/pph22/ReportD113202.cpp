// The printed list of the oil-and-gas payment forms of one commodity.
#include "library/pph22/Pph22ListPrint.h"
#include "library/pph22/cD113202.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"
#include "library/core/Scaled.h"

using namespace ReportHtml;

namespace {
QString section(const QString &heading, const CertificateListRows &rows, qint64 gross, qint64 tax)
{
    const QStringList headings = {"No.", "NPWP", "Nama Pembeli", "Tgl Pembayaran SSP", "Jml Bruto Penjualan (Rp.)",
                                  "PPh yang dipungut (Rp.)", "NTPP"};
    QString out = QStringLiteral("<p><b>%1</b></p>").arg(esc(heading));
    out += rowTables(headings, rows.RecordCount(), [&rows](int i) {
        const CertificateListRow &row = rows.row(i);
        return QStringList{
            right(QString::number(i + 1)), cell(npwp(row.npwp)),   cell(row.nama),   cell(date(row.tanggal)),
            right(amount(row.objek)),      right(amount(row.pph)), cell(row.noBukti)};
    });
    return out + table({}, {{cell(QStringLiteral("Jumlah")), right(amount(gross)), right(amount(tax))}});
}
} // namespace

QString ReportLayouts::d113202(const ReportRequest &r)
{
    cD113202 list;
    list.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan), r.keterangan);
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };

    QString body =
        formNumberLine(r.kdForm) +
        QStringLiteral("<h3 align=\"center\">%1</h3><p align=\"center\">%2</p>")
            .arg(esc(QStringLiteral("DAFTAR SURAT SETORAN PPH ATAS PENJUALAN MIGAS (OLEH PERTAMINA/BADAN USAHA"
                                    " SELAIN PERTAMINA)")),
                 esc(list.penjualan()));
    body += QStringLiteral("<p align=\"center\">%1</p>")
                .arg(esc(QStringLiteral("Zuzo Pajak : %1 / %2    Pembetulan Ke- %3")
                             .arg(r.masa, 2, 10, QLatin1Char('0'))
                             .arg(r.tahun)
                             .arg(r.pembetulan)));
    body += withholder(field("NPWP").toString(), field("NMWP").toString(), field("ALM").toString(), 22);
    body += QStringLiteral("<p>%1</p>")
                .arg(esc(QStringLiteral("Dengan Tarif %1 % dari Penjualan Bruto")
                             .arg(rate(field("TARIF")))));
    // By the buyer's NPWP, then the sequence number: the order the list opens in.
    body += section(QStringLiteral("A. Final"), *list.rsListA(), field("I5").toLongLong(), field("I6").toLongLong());
    body += section(QStringLiteral("B. Tidak Final"), *list.rsListB(), field("II5").toLongLong(), field("II6").toLongLong());
    body += Pph22ListPrint::closing(r);
    return page(body);
}
