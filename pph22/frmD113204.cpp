/*
 * Describes the list of Pasal 22 collection certificates as plain data and leaves the behaviour to
 * CertificateListWindow, to which the constructor passes the finished design.
 */
#include "pph22/frmD113204.h"

namespace {
using Col = ListPageModel::Column;

// Starts from the shared certificate design and then overwrites single fields, so the call to
// certificateDesignOf() has to stay first: anything assigned before it would be lost.
ListWindow::Design listDesign()
{
    ListWindow::Design d = ListWindow::certificateDesignOf(
        QStringLiteral("D113204"), QStringLiteral("DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22"), 10081, 22);
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP")},
                 {Col::Nama, QStringLiteral("Nama Wajib Pajak")},
                 {Col::NoBukti, QStringLiteral("No. Bukti ")},
                 {Col::Tanggal, QStringLiteral("Tgl Pungut")},
                 {Col::Objek, QStringLiteral("Jumlah Obyek PPh Ps 22 (Rp.)")},
                 {Col::Pph, QStringLiteral("PPh Ps 22 yang dipungut (Rp).")}};
    d.criteria = ListWindow::criteriaOf({{QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                                         {QStringLiteral("Nama WP"), QStringLiteral("NmWPdetails")},
                                         {QStringLiteral("Alamat WP"), QStringLiteral("ALMdetails")},
                                         {QStringLiteral("Nomor Bukti"), QStringLiteral("NoBukti")}});
    // The one section, number 0, holds all three certificate forms; each pair couples a form code
    // with its window name, such as F113303 with frmF113303.
    ListSectionDesign only = ListSectionDesign::standard(0, QString(), QStringLiteral("lvFinal"),
                                                         QStringLiteral("Final"), QStringLiteral("Final"), 4,
                                                         QStringLiteral("Bukti Pemungutan Pajak Penghasilan Pasal 22"),
                                                         {{QStringLiteral("F113303"), QStringLiteral("frmF113303")},
                                                          {QStringLiteral("F113304"), QStringLiteral("frmF113304")},
                                                          {QStringLiteral("F113305"), QStringLiteral("frmF113305")}});
    // Set before the next line, because the section is copied into d.sections there and a later
    // change to this local would not reach the design.
    only.searchCaption = QStringLiteral("Ta&mpilkan");
    d.sections = {only};
    d.headerTitle = QStringLiteral("Pemungut Pajak :");
    // The header is two lists joined: the period boxes, then the totals of section 0. The
    // designated initialisers must keep the order in which the struct declares its members, or the
    // code does not compile.
    d.header = ListWindow::periodHeader({.npwp = 6, .nama = 7, .alamat = 4, .masa = 2, .tahun = 3, .pemb = 28}) +
               ListWindow::sectionTotals(0, 0, QStringLiteral("TotObjPPh22"), 1, QStringLiteral("TotPPh22"));
    d.listPrintCaption = QStringLiteral("Daftar Bukti Pemungutan Pajak Penghasilan Pasal 22");
    d.deleteCaption = QStringLiteral("H&apus");
    d.helpCaption = QStringLiteral("&Help");
    return d;
}
} // namespace

frmD113204::frmD113204(QWidget *parent) : CertificateListWindow(listDesign(), parent) {}
