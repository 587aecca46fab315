// The printed list of the Pasal 23/26 certificates of a period.
#include "library/pph23/cD113205.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// Both parts of the list share these eight columns. The row function returns seven texts, for the
// columns after "No.", in the order of the headings. The two totals come from the caller and are
// not added up from the rows here.
TableReport::Table section(const QString &title, std::shared_ptr<CertificateListRows> rows, qint64 gross, qint64 tax)
{
    return TableReport::listSection(
        title,
        {{"No.", 5, true},
         {"NPWP / Alamat WP", 24, false, TableReport::Npwps + QStringLiteral(" /")},
         {"Nama Wajib Pajak", 11},
         {"No. Bukti", 13},
         {"Tgl. Potong", 10, false, TableReport::Dates},
         {"Jml. Obyek Pajak", 12, true},
         {"PPh yang dipotong", 11, true},
         {"Keterangan", 10}},
        std::move(rows),
        [](const CertificateListRow &row) {
            return QStringList{npwp(row.npwp) + QStringLiteral(" / ") + row.alamat,
                               row.nama,
                               row.noBukti,
                               date(row.tanggal),
                               amount(row.objek),
                               amount(row.pph),
                               row.remark};
        },
        gross, tax);
}
} // namespace

TableReport ReportLayouts::d113205(const ReportRequest &r)
{
    cD113205 list;
    // The header fields and both row lists are read from the opened list, so this must come before
    // the first call of field.
    list.OpenList(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    TableReport report;
    report.head =
        head(r, QStringLiteral("DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26"), true) +
        withholder(r.npwp, field("NmWP").toString(), field("ALM").toString(), 23);
    report.tables << section(QStringLiteral("A.  PPh Pasal 23"), list.rsListA(), field("TotA6").toLongLong(),
                             field("TotA7").toLongLong())
                  << section(QStringLiteral("B.  PPh Pasal 26"), list.rsListB(), field("TotB6").toLongLong(),
                             field("TotB7").toLongLong());
    // Signed on the report date of the period's return, when there is one.
    QDate signedOn;
    // The list can be printed for a period whose certificates are stored before its return. A
    // LibraryError from this read leaves signedOn null, and the rest of the report is built as
    // usual.
    try {
        cDataGateway gw;
        const QVariant v = gw.Scalar(QStringLiteral("SELECT TGL_LAPOR FROM F113203 WHERE NPWP = ? AND MS_PAJAK = ?"
                                                    " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                                     {r.npwp, r.masa, r.tahun, r.pembetulan});
        // Only the first ten characters are parsed, so a stored time does not matter:
        // "2007-04-09T00:00:00" gives 9 April 2007. An empty value gives a null date.
        signedOn = QDate::fromString(v.toString().left(10), Qt::ISODate);
    } catch (const LibraryError &) {
        // no return stored for the period: no date
    }
    report.tail = signature(signedOn, 23);
    return report;
}
