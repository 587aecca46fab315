#include "frmD113205.h"

#include "common/AppState.h"
#include "library/pph23/cD113205.h"

namespace {
using Col = ListPageModel::Column;
using Format = ListWindow::HeaderBox::Format;

ListSectionDesign sectionA()
{
    ListSectionDesign s;
    s.title = QStringLiteral("A.  PPh Pasal 23");
    s.editors = {{QStringLiteral("F113306"), QStringLiteral("frmF113306")},
                 {QStringLiteral("F113307"), QStringLiteral("frmF113307")}};
    s.view = QStringLiteral("lvPasal23");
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
    s.rangeCaption = QStringLiteral("Baris :");
    s.rangeFrom = QStringLiteral("Text6");
    s.rangeTo = QStringLiteral("Text7");
    s.printOption = 3;
    s.printCaption = QStringLiteral("&Bukti Pemotongan PPh Pasal 23");
    return s;
}

ListSectionDesign sectionB()
{
    ListSectionDesign s;
    s.title = QStringLiteral("B.  PPh Pasal 26");
    s.editors = {{QStringLiteral("F113308"), QStringLiteral("frmF113308")}};
    s.view = QStringLiteral("lvPasal26");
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
    s.printCaption = QStringLiteral("Bu&kti Pemotongan PPh Pasal 26");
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
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP")},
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
    d.header = {{0, QStringLiteral("NPWP"), QStringLiteral("NPWP"), Format::Npwp},
                {1, QStringLiteral("NmWP"), QStringLiteral("Nama")},
                {2, QStringLiteral("ALM"), QStringLiteral("Alamat")},
                {3, QStringLiteral("MS_PAJAK"), QStringLiteral("Zuzo Pajak")},
                {4, QStringLiteral("TH_PAJAK"), QString()},
                {5, QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("Kode Pembetulan")},
                {6, QStringLiteral("TotA6"), QStringLiteral("Jumlah"), Format::Amount, 0},
                {7, QStringLiteral("TotA7"), QString(), Format::Amount, 0},
                {8, QStringLiteral("TotB6"), QStringLiteral("Jumlah"), Format::Amount, 1},
                {9, QStringLiteral("TotB7"), QString(), Format::Amount, 1}};
    d.listPrintOption = 5;
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Pemotongan PPh Pasal 23/26");
    d.editSetsForm = true;
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    return d;
}

frmD113205::frmD113205(QWidget *parent) : ListWindow(makeDesign(), parent) {}

frmD113205::~frmD113205() = default;

ListWindow::ListData frmD113205::openList()
{
    m_list.reset();
    auto list = std::make_unique<cD113205>();
    list->OpenList(App().strNPWP, qint16(month()), qint16(year()), qint16(revision()));
    ListData d;
    d.sections = {list->rsListA(), list->rsListB()};
    d.header = list->header();
    m_list = std::move(list);
    return d;
}

int frmD113205::deleteCertificates(const QStringList &numbers)
{
    if (!m_list)
        return 0;
    return m_list->Delete(numbers);
}

void frmD113205::onUnload()
{
    ListWindow::onUnload();
    m_list.reset();
}
