#include "frmD113206.h"

#include "Pph4Lists.h"

#include "common/AppState.h"
#include "library/pph4/cD113206.h"

namespace {
using Col = ListPageModel::Column;
using Format = ListWindow::HeaderBox::Format;

const QMap<QString, QString> AllEditors = {{QStringLiteral("F113309"), QStringLiteral("frmF113309")},
                                           {QStringLiteral("F113310"), QStringLiteral("frmF113310")},
                                           {QStringLiteral("F113312"), QStringLiteral("frmF113312")},
                                           {QStringLiteral("F113316"), QStringLiteral("frmF113316")},
                                           {QStringLiteral("F113317"), QStringLiteral("frmF113317")}};

ListSectionDesign sectionA()
{
    ListSectionDesign s;
    s.title = QStringLiteral("A.  PPh Pihak Lain  Yang Dipotong");
    s.editors = AllEditors;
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
    s.rangeCaption = QStringLiteral("Baris :");
    s.rangeFrom = QStringLiteral("Text6");
    s.rangeTo = QStringLiteral("Text7");
    s.printOption = 3;
    s.printCaption = QStringLiteral("&Bukti Potong/Pungut PPh Pasal 4 (2) Pihak Lain Yang Dipotong");
    return s;
}

ListSectionDesign sectionB()
{
    ListSectionDesign s;
    s.title = QStringLiteral("B.  PPh Yang Dipotong Pihak Lain");
    s.editors = {{QStringLiteral("F113312"), QStringLiteral("frmF113312")},
                 {QStringLiteral("F113316"), QStringLiteral("frmF113316")}};
    s.view = QStringLiteral("LvFinal2");
    s.pageSize = QStringLiteral("txtDataTdFinal");
    s.page = QStringLiteral("txtPageTdFinal");
    s.firstLast = QStringLiteral("cmdFirstLastPgTdFinal");
    s.prevNext = QStringLiteral("cmdPrevNextPgTdFinal");
    s.criterion = QStringLiteral("cmbCariLvFinal2");
    s.keyword = QStringLiteral("txtCariLvFinal2");
    s.search = QStringLiteral("cmdCariLvFinal2");
    s.searchCaption = QStringLiteral("Ta&mpilkan");
    s.selectAll = QStringLiteral("Check2");
    s.selectAllCaption = QStringLiteral("Pilih Semua");
    s.range = QStringLiteral("Check4");
    s.rangeCaption = QStringLiteral("Baris :");
    s.rangeFrom = QStringLiteral("Text8");
    s.rangeTo = QStringLiteral("Text9");
    s.printOption = 4;
    s.printCaption = QStringLiteral("Bu&kti Potong/Pungut PPh Pasal 4 (2) Yang Dipotong Pihak Lain");
    return s;
}
} // namespace

ListWindow::Design frmD113206::makeDesign()
{
    Design d;
    d.windowName = QStringLiteral("frmD113206");
    d.caption = QStringLiteral("DAFTAR BUKTI PEMOTONGAN/PEMUNGUTAN PPh PASAL 4 AYAT (2)");
    d.helpContext = 10144;
    d.family = 4;
    d.listForm = QStringLiteral("D113206");
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat")},
                 {Col::Nama, QStringLiteral("N a m a ")},
                 {Col::Tanggal, QStringLiteral("Tgl. Potong/Pemungutan")},
                 {Col::NoBukti, QStringLiteral("No.Bukti")},
                 {Col::Objek, QStringLiteral("Nilai Objek pajak")},
                 {Col::Pph, QStringLiteral("PPh yang dipotong/dipungut")}};
    d.criteria = {{QStringLiteral("Semua Data"), QString()},
                  {QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                  {QStringLiteral("N a m a"), QStringLiteral("NmWPLT")},
                  {QStringLiteral("Tanggal Potong"), QStringLiteral("TGL_POTONG")},
                  {QStringLiteral("Nomor Bukti"), QStringLiteral("NoBukti")}};
    d.sections = {sectionA(), sectionB()};
    d.headerTitle = QStringLiteral("Pemotong/Pemungut/Wajib Pajak :");
    d.header = {{11, QStringLiteral("NPWP"), QStringLiteral("NPWP"), Format::Npwp},
                {4, QStringLiteral("NmWP"), QStringLiteral("Nama")},
                {10, QStringLiteral("ALM"), QStringLiteral("Alamat")},
                {5, QStringLiteral("MS_PAJAK"), QStringLiteral("Zuzo Pajak")},
                {6, QStringLiteral("TH_PAJAK"), QString()},
                {7, QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("Kode Pembetulan")},
                {1, QStringLiteral("A6"), QStringLiteral("Jumlah"), Format::Amount, 0},
                {2, QStringLiteral("A7"), QString(), Format::Amount, 0},
                {3, QStringLiteral("B6"), QStringLiteral("Jumlah"), Format::Amount, 1},
                {0, QStringLiteral("B7"), QString(), Format::Amount, 1}};
    d.listPrintOption = 5;
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Potong/Pungut PPh Pasal 4 (2)");
    d.editSetsForm = true;
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    return d;
}

frmD113206::frmD113206(QWidget *parent) : ListWindow(makeDesign(), parent) {}

frmD113206::~frmD113206() = default;

ListWindow::ListData frmD113206::openList()
{
    m_list.reset();
    auto list = std::make_unique<cD113206>();
    list->OpenList(App().strNPWP, qint16(month()), qint16(year()), qint16(revision()));
    ListData d;
    d.sections = {list->rsListA(), list->rsListB()};
    d.header = list->header();
    m_list = std::move(list);
    return d;
}

int frmD113206::deleteCertificates(const QStringList &numbers)
{
    return m_list ? m_list->Delete(numbers) : 0;
}

bool frmD113206::findRow(int, const CertificateListRow &row)
{
    return Pph4ListSteps::findRow(*this, row);
}

void frmD113206::onUnload()
{
    ListWindow::onUnload();
    m_list.reset();
}
