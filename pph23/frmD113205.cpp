#include "frmD113205.h"

namespace {
using Col = ListPageModel::Column;

ListSectionDesign sectionA()
{
    ListSectionDesign s = ListSectionDesign::standard(0, QStringLiteral("A.  PPh Pasal 23"), QStringLiteral("lvPasal23"),
                                                      QStringLiteral("Final"), QStringLiteral("Final"), 3,
                                                      QStringLiteral("&Bukti Pemotongan PPh Pasal 23"));
    s.editors = {{QStringLiteral("F113306"), QStringLiteral("frmF113306")},
                 {QStringLiteral("F113307"), QStringLiteral("frmF113307")}};
    return s;
}

ListSectionDesign sectionB()
{
    ListSectionDesign s = ListSectionDesign::standard(1, QStringLiteral("B.  PPh Pasal 26"), QStringLiteral("lvPasal26"),
                                                      QStringLiteral("TdFinal"), QStringLiteral("TdFinal"), 4,
                                                      QStringLiteral("Bu&kti Pemotongan PPh Pasal 26"));
    s.editors = {{QStringLiteral("F113308"), QStringLiteral("frmF113308")}};
    return s;
}
} // namespace

ListWindow::Design frmD113205::makeDesign()
{
    Design d;
    d.windowName = QStringLiteral("frmD113205");
    d.caption = QStringLiteral("DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26");
    d.helpContext = 10107;
    d.family = 23;
    d.listForm = QStringLiteral("D113205");
    d.columns = {
        {Col::RowNumber, QStringLiteral("No.")},
        {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP"), ListPageModel::Click::Auto, QStringLiteral(" / ")},
        {Col::Nama, QStringLiteral("Nama Wajib Pajak")},
        {Col::NoBukti, QStringLiteral("No. Bukti")},
        {Col::Tanggal, QStringLiteral("Tgl. Potong")},
        {Col::Objek, QStringLiteral("Jml. Obyek Pajak")},
        {Col::Pph, QStringLiteral("PPh yang dipotong")},
        {Col::Remark, QStringLiteral("Keterangan"), ListPageModel::Click::Flip}};
    d.criteria = {{QStringLiteral("Semua Data"), QString()},
                  {QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                  {QStringLiteral("Nama WP"), QStringLiteral("NMWPLT")},
                  {QStringLiteral("Alamat WP"), QStringLiteral("ALMLT")},
                  {QStringLiteral("Nomor Bukti"), QStringLiteral("NOBUKTI")}};
    d.sections = {sectionA(), sectionB()};
    d.headerTitle = QStringLiteral("Pemotong Pajak :");
    d.header = periodHeader(0, 1, 2, 3, 4, 5) + sectionTotals(0, 6, QStringLiteral("TotA6"), 7, QStringLiteral("TotA7")) +
               sectionTotals(1, 8, QStringLiteral("TotB6"), 9, QStringLiteral("TotB7"));
    d.listPrintOption = 5;
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 23/26");
    d.editSetsForm = true;
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    return d;
}

frmD113205::frmD113205(QWidget *parent) : TwoSectionListWindow(makeDesign(), parent) {}

frmD113205::~frmD113205() = default;
