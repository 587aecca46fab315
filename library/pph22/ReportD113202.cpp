// The printed list of the oil-and-gas payment forms of one commodity.
#include "library/pph22/Pph22ListPrint.h"
#include "library/pph22/cD113202.h"

#include "library/core/Scaled.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// The section's two totals are passed in by the caller; they are not added up from the rows here.
TableReport::Table section(const QString &heading, std::shared_ptr<CertificateListRows> rows, qint64 gross, qint64 tax)
{
    return TableReport::listSection(
        heading,
        {{"No.", 5, true},
         {"NPWP", 17, false, TableReport::Npwps},
         {"Nama Pembeli", 22},
         {"Tgl Pembayaran SSP", 12, false, TableReport::Dates},
         {"Jml Bruto Penjualan (Rp.)", 16, true},
         {"PPh yang dipungut (Rp.)", 14, true},
         {"NTPP", 14, false, TableReport::Ntpps}},
        std::move(rows),
        [](const CertificateListRow &row) {
            // Six cells answer to seven headings, because the "No." column is not among them: the
            // first cell belongs under NPWP. A change to the headings needs the same change here,
            // in the same order.
            return QStringList{npwp(row.npwp),    row.nama,        date(row.tanggal),
                               amount(row.objek), amount(row.pph), row.noBukti};
        },
        gross, tax);
}
} // namespace

// Opens the list by the request's period key and its `keterangan`, then builds the page from top
// to bottom: heading, period, collector, rate, the two sections and the signature.
TableReport ReportLayouts::d113202(const ReportRequest &r)
{
    cD113202 list;
    list.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan), r.keterangan);
    // Reads a header value or total of the opened list by name. It holds the list by reference, so
    // it can be used only while `list` exists.
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };

    TableReport report;
    report.head =
        formNumberLine(r.kdForm) +
        QStringLiteral("<h3 align=\"center\">%1</h3><p align=\"center\">%2</p>")
            .arg(esc(QStringLiteral("DAFTAR SURAT SETORAN PPH ATAS PENJUALAN MIGAS (OLEH PERTAMINA/BADAN USAHA"
                                    " SELAIN PERTAMINA)")),
                 esc(list.penjualan()));
    // The month is padded to two digits: month 3 of 2024, revision 0, reads "03 / 2024" and
    // "Pembetulan Ke- 0".
    report.head += QStringLiteral("<p align=\"center\">%1</p>")
                       .arg(esc(QStringLiteral("Zuzo Pajak : %1 / %2    Pembetulan Ke- %3")
                                    .arg(r.masa, 2, 10, QLatin1Char('0'))
                                    .arg(r.tahun)
                                    .arg(r.pembetulan)));
    report.head += withholder(field("NPWP").toString(), field("NMWP").toString(), field("ALM").toString(), 22);
    // The second percent sign is printed as it stands, since arg() replaces only a percent sign
    // followed by a number.
    report.head += QStringLiteral("<p>%1</p>")
                       .arg(esc(QStringLiteral("Dengan Tarif %1 % dari Penjualan Bruto").arg(rate(field("TARIF")))));
    // By the buyer's NPWP, then the sequence number: the order the list opens in.
    report.tables << section(QStringLiteral("A. Final"), list.rsListA(), field("I5").toLongLong(),
                             field("I6").toLongLong())
                  << section(QStringLiteral("B. Tidak Final"), list.rsListB(), field("II5").toLongLong(),
                             field("II6").toLongLong());
    // The signing date comes from the period's return and not from the list, so the list prints
    // even when no return is stored.
    report.tail = Pph22ListPrint::closing(r);
    return report;
}
