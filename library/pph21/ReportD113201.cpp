// The printed list of the Pasal 21/26 certificates of a period.
#include "library/core/LibraryError.h"
#include "library/pph21/cD113201.h"
#include "library/pph21/cF113201.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// Lays out one half of the list. The totals are handed in, not summed from the rows, and belong to
// the sixth and seventh columns, as the 6 and 7 in TotA6 and TotA7 say.
TableReport::Table section(const QString &title, std::shared_ptr<CertificateListRows> rows, qint64 objek, qint64 pph)
{
    return TableReport::listSection(title,
                                    {{"No.", 5, true},
                                     {"NPWP / Alamat WP", 30, false, TableReport::Npwps + QLatin1Char('/')},
                                     {"Nama Wajib Pajak", 13},
                                     {"No. Bukti Pemotongan", 15},
                                     {"Tgl. Bukti Pemotongan", 12, false, TableReport::Dates},
                                     {"Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp) ", 15, true},
                                     {"PPh Ps. 21 dan atau Ps. 26 yang dipotong (Rp)", 14, true}},
                                    std::move(rows), TableReport::certificateCells, objek, pph);
}
} // namespace

TableReport ReportLayouts::d113201(const ReportRequest &r)
{
    cD113201 list;
    // The list must be open before its rows and header fields are read below.
    list.OpenList(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    const auto field = [&](const char *f) { return list.rsData(QString::fromLatin1(f)); };
    const auto a = list.rsListA();
    const auto b = list.rsListB();
    // Sorted in place through the shared pointers, before the sections take them over, so that
    // both halves print by certificate number.
    a->sort(QStringLiteral("NoBukti"), false);
    b->sort(QStringLiteral("NoBukti"), false);

    TableReport report;
    report.head = head(r, QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26"), true) +
                  withholder(r.npwp, field("NmWP").toString(), field("ALMWP").toString());
    report.tables << section(QStringLiteral("A. Tidak Final"), a, field("TotA6").toLongLong(),
                             field("TotA7").toLongLong())
                  << section(QStringLiteral("B. Final"), b, field("TotB6").toLongLong(), field("TotB7").toLongLong());
    // The grand totals are the list's own fields; nothing is added up here, so they agree with the
    // sections only as far as the list keeps them in step.
    report.tail = table(
        {}, {{cell(QStringLiteral("Jumlah Total Objek Pajak  (A  +  B)")), right(amount(field("TotAB6").toLongLong()))},
             {cell(QStringLiteral("Jumlah Total PPh  (A  +  B)")), right(amount(field("TotAB7").toLongLong()))}});
    // Signed on the report date of the period's return, when there is one.
    QDate signedOn;
    // The list can be printed before a return exists. If opening the return throws a LibraryError,
    // signedOn stays the invalid default date and the report is still finished; other exceptions
    // pass through to the caller.
    try {
        cF113201 ret;
        ret.OpenRecord(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
        signedOn = ret.GetTglLapor();
    } catch (const LibraryError &) {
        // no return stored for the period: no date
    }
    report.tail += signature(signedOn, 21);
    return report;
}
