// The printed lists of the import payment forms: D113203 (collected by banks
// and appointed treasurers) and DImporDbyrSdr (paid by the importer itself).
#include "library/pph22/Pph22ListPrint.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// Builds the form number line, the centred caption and the period line. The month is padded to two
// digits: month 3 of 2020, revision 0, prints as "03 / 2020" followed by revision 0. The texts are
// escaped here, so callers pass them plain.
QString opening(const ReportRequest &r, const QString &caption)
{
    return formNumberLine(r.kdForm) +
           QStringLiteral("<h3 align=\"center\">%1</h3><p align=\"center\">%2</p>")
               .arg(esc(caption), esc(QStringLiteral("Zuzo Pajak : %1 / %2    Pembetulan Ke- %3")
                                          .arg(r.masa, 2, 10, QLatin1Char('0'))
                                          .arg(r.tahun)
                                          .arg(r.pembetulan)));
}

// Shows the party named in the list's header under the given title; the list must already be open,
// as the three values come from its rsData.
QString party(const QString &title, const ImportPaymentList &list)
{
    return heading(title) +
           table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(list.rsData(QStringLiteral("NPWP")).toString()))},
                      {cell(QStringLiteral("Nama")), cell(list.rsData(QStringLiteral("NMWP")).toString())},
                      {cell(QStringLiteral("Alamat")), cell(list.rsData(QStringLiteral("ALM")).toString())}});
}

// Both import lists are opened by the same key, so one template serves them; List needs a default
// constructor and an OpenList with these four arguments.
template <class List> List opened(const ReportRequest &r)
{
    List list;
    list.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    return list;
}
} // namespace

// Lists the payments with their tax alone; the gross amount is neither a column nor a total here.
TableReport ReportLayouts::d113203(const ReportRequest &r)
{
    const cD113203 list = opened<cD113203>(r);
    TableReport report;
    report.head = opening(r, QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Bank Devisa dan "
                                            "Bendaharawan/Badan Tertentu yang ditunjuk)")) +
                  party(QStringLiteral("Pemungut Pajak :"), list);
    // Taken from the list's header and printed below the table, not added up from the rows.
    const qint64 tax = list.rsData(QStringLiteral("JmlPPh")).toLongLong();
    TableReport::Table t;
    t.setColumns({{"No.", 5, true},
                  {"NPWP / Alamat WP", 30, false, TableReport::Npwps + QStringLiteral(" /")},
                  {"Nama Wajib pajak", 20},
                  {"NTPP", 16, false, TableReport::Ntpps},
                  {"PPh yang dipungut (Rp.)", 14, true},
                  {"Keterangan", 17}});
    // Returns five cells for six columns: they follow the column order after "No.", so a column
    // added or moved above must be changed here too.
    t.setNumberedRows(list.rsListA(), [](const CertificateListRow &row) {
        return QStringList{npwp(row.npwp) + QStringLiteral(" / ") + row.alamat, row.nama, row.noBukti, amount(row.pph),
                           row.remark};
    });
    t.after = table({}, {{cell(QStringLiteral("Total PPh Yang Dipungut")), right(amount(tax))}});
    report.tables << t;
    report.tail = Pph22ListPrint::closing(r);
    return report;
}

// Like d113203, but with the gross amount, the payment date and the PIB number. The signature
// caption is swapped by exact text in the finished closing block: if that wording changes in
// Pph22ListPrint::closing, the replace finds nothing and the collector's caption stays.
TableReport ReportLayouts::dImporDbyrSdr(const ReportRequest &r)
{
    const cDImporDbyrSdr list = opened<cDImporDbyrSdr>(r);
    TableReport report;
    report.head = opening(r, QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri)")) +
                  party(QStringLiteral("Wajib Pajak :"), list);
    const qint64 gross = list.rsData(QStringLiteral("JmlPHSL")).toLongLong();
    const qint64 tax = list.rsData(QStringLiteral("JmlPPh")).toLongLong();
    TableReport::Table t;
    t.setColumns({{"No.", 5, true},
                  {"NTPP", 20, false, TableReport::Ntpps},
                  {"Jumlah Penghasilan (Rp.)", 18, true},
                  {"Jumlah PPh (Rp.)", 18, true},
                  {"Tanggal SSP", 14, false, TableReport::Dates},
                  {"Nomor PIB", 25}});
    // The generic row fields carry this form's values: noBukti holds the NTPP and remark the PIB
    // number. Again the "No." column gets no cell here.
    t.setNumberedRows(list.rsListA(), [](const CertificateListRow &row) {
        return QStringList{row.noBukti, amount(row.objek), amount(row.pph), date(row.tanggal), row.remark};
    });
    // The table has no column headings; gross and tax stand as two labelled lines.
    t.after = table({}, {{cell(QStringLiteral("Jumlah Penghasilan")), right(amount(gross))},
                         {cell(QStringLiteral("Jumlah PPh")), right(amount(tax))}});
    report.tables << t;
    // The taxpayer signs its own payments.
    report.tail = Pph22ListPrint::closing(r).replace(QStringLiteral("Pemungut Pajak,"), QStringLiteral("Wajib Pajak,"));
    return report;
}
