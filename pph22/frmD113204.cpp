#include "frmD113204.h"

#include "common/AppState.h"
#include "library/pph22/cD113204.h"

namespace {
using Col = ListPageModel::Column;

ListSectionDesign onlySection()
{
    ListSectionDesign s = ListSectionDesign::standard(0, QString(), QStringLiteral("lvFinal"), QStringLiteral("Final"),
                                                      QStringLiteral("Final"), 4,
                                                      QStringLiteral("Bukti Pemungutan Pajak Penghasilan Pasal 22"));
    s.editors = {{QStringLiteral("F113303"), QStringLiteral("frmF113303")},
                 {QStringLiteral("F113304"), QStringLiteral("frmF113304")},
                 {QStringLiteral("F113305"), QStringLiteral("frmF113305")}};
    s.searchCaption = QStringLiteral("Ta&mpilkan");
    return s;
}
} // namespace

ListWindow::Design frmD113204::makeDesign()
{
    Design d;
    d.windowName = QStringLiteral("frmD113204");
    d.caption = QStringLiteral("DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22");
    d.helpContext = 10081;
    d.family = 22;
    d.listForm = QStringLiteral("D113204");
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP")},
                 {Col::Nama, QStringLiteral("Nama Wajib Pajak")},
                 {Col::NoBukti, QStringLiteral("No. Bukti ")},
                 {Col::Tanggal, QStringLiteral("Tgl Pungut")},
                 {Col::Objek, QStringLiteral("Jumlah Obyek PPh Ps 22 (Rp.)")},
                 {Col::Pph, QStringLiteral("PPh Ps 22 yang dipungut (Rp).")}};
    d.criteria = {{QStringLiteral("Semua Data"), QString()},
                  {QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                  {QStringLiteral("Nama WP"), QStringLiteral("NmWPdetails")},
                  {QStringLiteral("Alamat WP"), QStringLiteral("ALMdetails")},
                  {QStringLiteral("Nomor Bukti"), QStringLiteral("NoBukti")}};
    d.sections = {onlySection()};
    d.headerTitle = QStringLiteral("Pemungut Pajak :");
    d.header = periodHeader(6, 7, 4, 2, 3, 28) +
               sectionTotals(0, 0, QStringLiteral("TotObjPPh22"), 1, QStringLiteral("TotPPh22"));
    d.listPrintOption = 5;
    d.listPrintCaption = QStringLiteral("Daftar Bukti Pemungutan Pajak Penghasilan Pasal 22");
    d.deleteCaption = QStringLiteral("H&apus");
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    d.helpCaption = QStringLiteral("&Help");
    d.editSetsForm = true;
    return d;
}

frmD113204::frmD113204(QWidget *parent) : ListWindow(makeDesign(), parent) {}

frmD113204::~frmD113204() = default;

ListWindow::ListData frmD113204::openList()
{
    m_list.reset();
    auto list = std::make_unique<cD113204>();
    const AppState &s = App();
    list->OpenList(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    ListData d;
    d.sections = {list->rsListA()};
    d.header = list->header();
    m_list = std::move(list);
    return d;
}

int frmD113204::deleteCertificates(const QStringList &numbers)
{
    if (!m_list)
        return 0;
    return m_list->Delete(numbers);
}

void frmD113204::onUnload()
{
    ListWindow::onUnload();
    m_list.reset();
}
