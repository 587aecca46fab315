#include "frmD113201.h"

#include "common/AppState.h"
#include "library/cD113201.h"

namespace {
using Col = ListPageModel::Column;
using Box = ListWindow::HeaderBox;
using Format = ListWindow::HeaderBox::Format;

ListSectionDesign sectionA()
{
    ListSectionDesign s;
    s.title = QStringLiteral("A. Tidak Final");
    s.editors = {{QStringLiteral("F113301"), QStringLiteral("frmF113301")}};
    s.view = QStringLiteral("lvFinal");
    s.pageSize = QStringLiteral("txtDataFinal");
    s.page = QStringLiteral("txtPageFinal");
    s.firstLast = QStringLiteral("cmdFirstLastPgFinal");
    s.prevNext = QStringLiteral("cmdPrevNextPgFinal");
    s.criterion = QStringLiteral("cmbCariLvFinal");
    s.keyword = QStringLiteral("txtCariLvFinal");
    s.search = QStringLiteral("cmdCariLvFinal");
    s.searchCaption = QStringLiteral("T&ampilkan");
    s.selectAll = QStringLiteral("Check1");
    s.selectAllCaption = QStringLiteral("Pilih Semua");
    s.range = QStringLiteral("Check3");
    s.rangeCaption = QStringLiteral("Baris");
    s.rangeFrom = QStringLiteral("Text6");
    s.rangeTo = QStringLiteral("Text7");
    s.printOption = 3;
    s.printCaption = QStringLiteral("&Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Tidak Final");
    return s;
}

ListSectionDesign sectionB()
{
    ListSectionDesign s;
    s.title = QStringLiteral("B. Final");
    s.editors = {{QStringLiteral("F113302"), QStringLiteral("frmF113302")},
                 {QStringLiteral("F113308_A"), QStringLiteral("frmF113308_A")}};
    s.view = QStringLiteral("lvtdFinal");
    s.pageSize = QStringLiteral("txtDataTdFinal");
    s.page = QStringLiteral("txtPageTdFinal");
    s.firstLast = QStringLiteral("cmdFirstLastPgTdFinal");
    s.prevNext = QStringLiteral("cmdPrevNextPgTdFinal");
    s.criterion = QStringLiteral("cmbCariLvTdFinal");
    s.keyword = QStringLiteral("txtCariLvTdFinal");
    s.search = QStringLiteral("cmdCariLvTdFinal");
    s.searchCaption = QStringLiteral("Ta&mpilkan");
    s.selectAll = QStringLiteral("Check2");
    s.selectAllCaption = QStringLiteral("Pilih Semua");
    s.range = QStringLiteral("Check4");
    s.rangeCaption = QStringLiteral("Baris :");
    s.rangeFrom = QStringLiteral("Text8");
    s.rangeTo = QStringLiteral("Text9");
    s.printOption = 4;
    s.printCaption = QStringLiteral("Bu&kti Pemotongan PPh Pasal 21 dan/atau Pasal 26 Final");
    return s;
}
} // namespace

ListWindow::Design frmD113201::makeDesign()
{
    Design d;
    d.windowName = QStringLiteral("frmD113201");
    d.caption = QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26");
    d.helpContext = 10052;
    d.family = 21;
    d.listForm = QStringLiteral("D113201");
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP")},
                 {Col::Nama, QStringLiteral("Nama Wajib Pajak")},
                 {Col::NoBukti, QStringLiteral("No. Bukti Pemotongan")},
                 {Col::Tanggal, QStringLiteral("Tgl. Bukti Pemotongan")},
                 {Col::Objek, QStringLiteral("Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp) ")},
                 {Col::Pph, QStringLiteral("PPh Ps. 21 dan atau Ps. 26 yang dipotong (Rp)")}};
    d.criteria = {{QStringLiteral("Semua Data"), QString()},
                  {QStringLiteral("N P W P"), QStringLiteral("NPWPdetails")},
                  {QStringLiteral("Nama WP"), QStringLiteral("NmWPdetails")},
                  {QStringLiteral("Alamat WP"), QStringLiteral("ALMdetails")},
                  {QStringLiteral("Nomor Bukti"), QStringLiteral("NoBukti")}};
    d.sections = {sectionA(), sectionB()};
    d.headerTitle = QStringLiteral("Pemotong Pajak :");
    d.header = {{7, QStringLiteral("NPWP"), QStringLiteral("NPWP"), Format::Npwp},
                {0, QStringLiteral("NmWP"), QStringLiteral("Nama")},
                {8, QStringLiteral("ALMWP"), QStringLiteral("Alamat")},
                {63, QStringLiteral("MS_PAJAK"), QStringLiteral("Zuzo Pajak")},
                {64, QStringLiteral("TH_PAJAK"), QString()},
                {28, QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("Kode Pembetulan")},
                {1, QStringLiteral("TotA6"), QStringLiteral("Jumlah"), Format::Amount, 0},
                {2, QStringLiteral("TotA7"), QString(), Format::Amount, 0},
                {3, QStringLiteral("TotB6"), QStringLiteral("Jumlah"), Format::Amount, 1},
                {4, QStringLiteral("TotB7"), QString(), Format::Amount, 1},
                {5, QStringLiteral("TotAB6"), QStringLiteral("Jumlah Total Objek Pajak  (A  +  B)"), Format::Amount, -2},
                {6, QStringLiteral("TotAB7"), QStringLiteral("Jumlah Total PPh  (A  +  B)"), Format::Amount, -2}};
    d.listPrintOption = 5;
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26");
    return d;
}

frmD113201::frmD113201(QWidget *parent) : ListWindow(makeDesign(), parent) {}

frmD113201::~frmD113201() = default;

ListWindow::ListData frmD113201::openList()
{
    m_list.reset();
    auto list = std::make_unique<cD113201>();
    list->OpenList(App().strNPWP, qint16(month()), qint16(year()), qint16(revision()));
    ListData d;
    d.sections = {list->rsListA(), list->rsListB()};
    d.header = list->header();
    m_list = std::move(list);
    return d;
}

int frmD113201::deleteCertificates(const QStringList &numbers)
{
    if (!m_list)
        return 0;
    return m_list->Delete(numbers);
}

void frmD113201::onUnload()
{
    ListWindow::onUnload();
    m_list.reset();
}
