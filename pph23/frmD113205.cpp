/*
 * Describes the list of Pasal 23 and Pasal 26 certificates as data and hands it to the base class,
 * which runs the window. listDesign starts from the common certificate design and adds columns,
 * criteria, two sections and the header boxes. Section numbers 0 and 1 tie the parts together: the
 * sections, their totals and the article of the certificate windows use the same values.
 */
#include "pph23/frmD113205.h"

namespace {
using Col = ListPageModel::Column;

ListWindow::Design listDesign()
{
    ListWindow::Design d = ListWindow::certificateDesignOf(
        QStringLiteral("D113205"),
        QStringLiteral("DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26"), 10107, 23);
    d.columns = {
        {Col::RowNumber, QStringLiteral("No.")},
        {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP"), ListPageModel::Click::Auto, QStringLiteral(" / ")},
        {Col::Nama, QStringLiteral("Nama Wajib Pajak")},
        {Col::NoBukti, QStringLiteral("No. Bukti")},
        {Col::Tanggal, QStringLiteral("Tgl. Potong")},
        {Col::Objek, QStringLiteral("Jml. Obyek Pajak")},
        {Col::Pph, QStringLiteral("PPh yang dipotong")},
        {Col::Remark, QStringLiteral("Keterangan"), ListPageModel::Click::Flip}};
    d.criteria = ListWindow::criteriaOf({{QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                                         {QStringLiteral("Nama WP"), QStringLiteral("NMWPLT")},
                                         {QStringLiteral("Alamat WP"), QStringLiteral("ALMLT")},
                                         {QStringLiteral("Nomor Bukti"), QStringLiteral("NOBUKTI")}});
    // Section 0 offers two certificate forms, section 1 a single one. The second string of a pair
    // is the name under which registerPph23Windows registers the window, so the two places must
    // agree.
    d.sections = {ListSectionDesign::standard(0, QStringLiteral("A.  PPh Pasal 23"), QStringLiteral("lvPasal23"),
                                              QStringLiteral("Final"), QStringLiteral("Final"), 3,
                                              QStringLiteral("&Bukti Pemotongan PPh Pasal 23"),
                                              {{QStringLiteral("F113306"), QStringLiteral("frmF113306")},
                                               {QStringLiteral("F113307"), QStringLiteral("frmF113307")}}),
                  ListSectionDesign::standard(1, QStringLiteral("B.  PPh Pasal 26"), QStringLiteral("lvPasal26"),
                                              QStringLiteral("TdFinal"), QStringLiteral("TdFinal"), 4,
                                              QStringLiteral("Bu&kti Pemotongan PPh Pasal 26"),
                                              {{QStringLiteral("F113308"), QStringLiteral("frmF113308")}})};
    d.headerTitle = QStringLiteral("Pemotong Pajak :");
    // Box numbers run on without a gap: 0 to 5 for the period header, 6 and 7 for the Pasal 23
    // totals, 8 and 9 for those of Pasal 26.
    d.header = ListWindow::periodHeader({.npwp = 0, .nama = 1, .alamat = 2, .masa = 3, .tahun = 4, .pemb = 5}) +
               ListWindow::sectionTotals(0, 6, QStringLiteral("TotA6"), 7, QStringLiteral("TotA7")) +
               ListWindow::sectionTotals(1, 8, QStringLiteral("TotB6"), 9, QStringLiteral("TotB7"));
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 23/26");
    return d;
}
} // namespace

frmD113205::frmD113205(QWidget *parent) : CertificateListWindow(listDesign(), parent) {}
