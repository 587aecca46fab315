/*
 * Describes the list of Pasal 21/26 certificates as data and leaves the behaviour to
 * CertificateListWindow. listDesign() gathers columns, search criteria, the two sections and the
 * header boxes into one Design, which the constructor passes on. Section numbers tie the parts
 * together: 0 is the non-final section and 1 the final one, both in the section designs and in
 * their totals.
 */
#include "pph21/frmD113201.h"

namespace {
using Col = ListPageModel::Column;
using Box = ListWindow::HeaderBox;
using Format = ListWindow::HeaderBox::Format;

// Kept apart from listDesign() because rangeCaption is set on top of what standard() returns;
// section B takes the standard result unchanged.
ListSectionDesign sectionA()
{
    ListSectionDesign s = ListSectionDesign::standard(
        0, QStringLiteral("A. Tidak Final"), QStringLiteral("lvFinal"), QStringLiteral("Final"),
        QStringLiteral("Final"), 3, QStringLiteral("&Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Tidak Final"),
        {{QStringLiteral("F113301"), QStringLiteral("frmF113301")}});
    s.rangeCaption = QStringLiteral("Baris");
    return s;
}

ListWindow::Design listDesign()
{
    ListWindow::Design d = ListWindow::designOf(
        QStringLiteral("D113201"), QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26"), 10052, 21);
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP")},
                 {Col::Nama, QStringLiteral("Nama Wajib Pajak")},
                 {Col::NoBukti, QStringLiteral("No. Bukti Pemotongan")},
                 {Col::Tanggal, QStringLiteral("Tgl. Bukti Pemotongan")},
                 {Col::Objek, QStringLiteral("Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp) ")},
                 {Col::Pph, QStringLiteral("PPh Ps. 21 dan atau Ps. 26 yang dipotong (Rp)")}};
    d.criteria = ListWindow::criteriaOf({{QStringLiteral("N P W P"), QStringLiteral("NPWPdetails")},
                                         {QStringLiteral("Nama WP"), QStringLiteral("NmWPdetails")},
                                         {QStringLiteral("Alamat WP"), QStringLiteral("ALMdetails")},
                                         {QStringLiteral("Nomor Bukti"), QStringLiteral("NoBukti")}});
    // Section A leads to one certificate window, section B to two. The window names must be those
    // registered in registerPph21Windows().
    d.sections = {sectionA(),
                  ListSectionDesign::standard(1, QStringLiteral("B. Final"), QStringLiteral("lvtdFinal"),
                                              QStringLiteral("TdFinal"), QStringLiteral("TdFinal"), 4,
                                              QStringLiteral("Bu&kti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Final"),
                                              {{QStringLiteral("F113302"), QStringLiteral("frmF113302")},
                                               {QStringLiteral("F113308_A"), QStringLiteral("frmF113308_A")}})};
    d.headerTitle = QStringLiteral("Pemotong Pajak :");
    // Box numbers are shared by the whole header: the period takes 0, 7, 8, 28, 63 and 64, the
    // section totals 1 to 4, and the sums below 5 and 6. A new box needs a free number.
    d.header = ListWindow::periodHeader({.npwp = 7, .nama = 0, .alamat = 8, .masa = 63, .tahun = 64, .pemb = 28},
                                        QStringLiteral("ALMWP")) +
               ListWindow::sectionTotals(0, 1, QStringLiteral("TotA6"), 2, QStringLiteral("TotA7")) +
               ListWindow::sectionTotals(1, 3, QStringLiteral("TotB6"), 4, QStringLiteral("TotB7"));
    // The A + B sums belong to neither section, so they are written out as boxes with their own
    // captions instead of going through sectionTotals().
    d.header += QList<Box>{
        {5, QStringLiteral("TotAB6"), QStringLiteral("Jumlah Total Objek Pajak  (A  +  B)"), Format::Amount, -2},
        {6, QStringLiteral("TotAB7"), QStringLiteral("Jumlah Total PPh  (A  +  B)"), Format::Amount, -2}};
    d.listPrintOption = 5;
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26");
    return d;
}
} // namespace

frmD113201::frmD113201(QWidget *parent) : CertificateListWindow(listDesign(), parent) {}
