// The printed lists of the import payment forms: D113203 (collected by banks
// and appointed treasurers) and DImporDbyrSdr (paid by the importer itself).
#include "library/pph22/Pph22ListPrint.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
QString opening(const ReportRequest &r, const QString &caption)
{
    return formNumberLine(r.kdForm) +
           QStringLiteral("<h3 align=\"center\">%1</h3><p align=\"center\">%2</p>")
               .arg(esc(caption), esc(QStringLiteral("Zuzo Pajak : %1 / %2    Pembetulan Ke- %3")
                                          .arg(r.masa, 2, 10, QLatin1Char('0'))
                                          .arg(r.tahun)
                                          .arg(r.pembetulan)));
}

QString party(const QString &title, const ImportPaymentList &list)
{
    return QStringLiteral("<p><b>%1</b></p>").arg(esc(title)) +
           table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(list.rsData(QStringLiteral("NPWP")).toString()))},
                      {cell(QStringLiteral("Nama")), cell(list.rsData(QStringLiteral("NMWP")).toString())},
                      {cell(QStringLiteral("Alamat")), cell(list.rsData(QStringLiteral("ALM")).toString())}});
}

// The rows in the list's starting order, numbered.
QString rows(const QStringList &headings, const CertificateListRows &rows,
             const std::function<QStringList(const CertificateListRow &)> &cells)
{
    return rowTables(headings, rows.RecordCount(),
                     [&](int i) { return QStringList{right(QString::number(i + 1))} + cells(rows.row(i)); });
}

template <class List> List opened(const ReportRequest &r)
{
    List list;
    list.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    return list;
}
} // namespace

QString ReportLayouts::d113203(const ReportRequest &r)
{
    const cD113203 list = opened<cD113203>(r);
    QString body = opening(r, QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Bank Devisa dan "
                                             "Bendaharawan/Badan Tertentu yang ditunjuk)"));
    body += party(QStringLiteral("Pemungut Pajak :"), list);
    body += rows({"No.", "NPWP / Alamat WP", "Nama Wajib pajak", "NTPP", "PPh yang dipungut (Rp.)", "Keterangan"},
                 *list.rsListA(), [](const CertificateListRow &row) {
                     return QStringList{cell(npwp(row.npwp) + QStringLiteral(" / ") + row.alamat), cell(row.nama),
                                        cell(row.noBukti), right(amount(row.pph)), cell(row.remark)};
                 });
    body += table({}, {{cell(QStringLiteral("Total PPh Yang Dipungut")),
                        right(amount(list.rsData(QStringLiteral("JmlPPh")).toLongLong()))}});
    return page(body + Pph22ListPrint::closing(r));
}

QString ReportLayouts::dImporDbyrSdr(const ReportRequest &r)
{
    const cDImporDbyrSdr list = opened<cDImporDbyrSdr>(r);
    QString body = opening(r, QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri)"));
    body += party(QStringLiteral("Wajib Pajak :"), list);
    body += rows({"No.", "NTPP", "Jumlah Penghasilan (Rp.)", "Jumlah PPh (Rp.)", "Tanggal SSP", "Nomor PIB"},
                 *list.rsListA(), [](const CertificateListRow &row) {
                     return QStringList{cell(row.noBukti), right(amount(row.objek)), right(amount(row.pph)),
                                        cell(date(row.tanggal)), cell(row.remark)};
                 });
    body += table({}, {{cell(QStringLiteral("Jumlah Penghasilan")),
                        right(amount(list.rsData(QStringLiteral("JmlPHSL")).toLongLong()))},
                       {cell(QStringLiteral("Jumlah PPh")), right(amount(list.rsData(QStringLiteral("JmlPPh")).toLongLong()))}});
    // The taxpayer signs its own payments.
    return page(body +
                Pph22ListPrint::closing(r).replace(QStringLiteral("Pemungut Pajak,"), QStringLiteral("Wajib Pajak,")));
}
