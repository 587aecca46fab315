#include "ImportLists.h"

#include "CollectorHeader.h"

#include "common/AppState.h"
#include "common/NpwpEdit.h"
#include "common/PaymentWindow.h"
#include "common/Services.h"

#include "library/pph22/ImportPayment.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {
using Col = ListPageModel::Column;
using Click = ListPageModel::Click;
using Format = ListWindow::HeaderBox::Format;

ListSectionDesign sectionOf(const PaymentForm &form, const QString &editor, const QString &title)
{
    ListSectionDesign s;
    s.title = title;
    s.newForm = form.kdForm;
    s.editors = {{form.kdForm, editor}};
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
    s.newButton = QStringLiteral("cmdBaruLvFinal");
    s.newCaption = QStringLiteral("&Baru");
    s.editButton = QStringLiteral("cmdUbahLvFinal");
    s.editCaption = QStringLiteral("&Ubah");
    s.deleteButton = QStringLiteral("cmdHapusLvFinal");
    s.deleteCaption = QStringLiteral("&Hapus");
    return s;
}

bool findPayment(const PaymentForm &f, const ListWindow &w, const CertificateListRow &row)
{
    const Recordset rs =
        PaymentRecord::find(f, App().strNPWP, w.month(), w.year(), w.revision(), row.noBukti, QString(), row.seq);
    return rs.RecordCount() == 1 && rs.text(QStringLiteral("KD_FORM")) == f.kdForm;
}

void handPayment(ChildWindow *editor, const CertificateListRow *row)
{
    if (auto *w = qobject_cast<PaymentWindow *>(editor))
        w->dSeqNumber = row ? row->seq : 0;
}

QList<std::pair<QString, int>> payments(const QList<CertificateListRow> &rows)
{
    QList<std::pair<QString, int>> out;
    for (const CertificateListRow &r : rows)
        out.append({r.noBukti, r.seq});
    return out;
}
} // namespace

// ---- frmD113203 ----

ListWindow::Design frmD113203::makeDesign()
{
    Design d;
    d.windowName = QStringLiteral("frmD113203");
    d.caption = QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Bank Devisa dan Bendaharawan/Badan Tertentu "
                               "yang ditunjuk)");
    d.helpContext = 10090;
    d.family = ImportPayment::Pasal;
    d.listForm = cD113203::KdForm;
    d.columns = {{Col::RowNumber, QStringLiteral("No."), Click::None},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat WP"), Click::Sort, QStringLiteral(" / ")},
                 {Col::Nama, QStringLiteral("Nama Wajib pajak"), Click::Sort},
                 {Col::NoBukti, QStringLiteral("NTPP"), Click::Sort},
                 {Col::Pph, QStringLiteral("PPh yang dipungut (Rp.)"), Click::None},
                 {Col::Remark, QStringLiteral("Keterangan"), Click::None},
                 {Col::Seq, QStringLiteral("Sequence"), Click::Flip}};
    d.criteria = {{QStringLiteral("Semua Data"), QString()},
                  {QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                  {QStringLiteral("Nama WP"), QStringLiteral("NMWPLT")},
                  {QStringLiteral("Alamat WP"), QStringLiteral("ALMLT")},
                  {QStringLiteral("NTPP"), QStringLiteral("NTTP")}};
    ListSectionDesign s = sectionOf(ImportPayment::collected(), QStringLiteral("frmPPh22Impor"), QString());
    s.startSort = 1; // by the party's NPWP
    d.sections = {s};
    d.headerTitle = QStringLiteral("Pemungut Pajak :");
    d.header = {{7, QStringLiteral("NMWP"), QStringLiteral("Nama")},
                {4, QStringLiteral("ALM"), QStringLiteral("Alamat")},
                {2, QStringLiteral("MS_PAJAK"), QStringLiteral("Zuzo Pajak")},
                {3, QStringLiteral("TH_PAJAK"), QString()},
                {28, QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("Kode Pembetulan")},
                {1, QStringLiteral("JmlPPh"), QStringLiteral("Total PPh Yang Dipungut"), Format::Amount, -2}};
    d.listPrintOption = 5;
    d.listPrintCaption = QStringLiteral("Daftar SSP PPh Pasal 22 Impor (Bank Devisa dan Bendaharawan/Badan Tertentu Yang "
                                        "Ditunjuk");
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    return d;
}

frmD113203::frmD113203(QWidget *parent) : ListWindow(makeDesign(), parent)
{
    auto *row = new QHBoxLayout;
    m_collector = new CollectorHeader(this, cD113203::KdForm);
    row->addWidget(m_collector->npwp());
    row->addWidget(m_collector->picker());
    headerForm()->insertRow(0, QStringLiteral("NPWP"), row);
    m_collector->attach(txtFld(7), txtFld(4), section(0)->view());
    if (auto *label = printMenu()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setObjectName(QStringLiteral("Label1(4)"));
}

void frmD113203::Form_Activate()
{
    const bool collects = CollectorHeader::collector();
    if (auto *o = findChild<QRadioButton *>(QStringLiteral("Opt(5)")))
        o->setChecked(true);
    // A collector prints its list; anyone else names its collector instead.
    m_collector->picker()->setVisible(!collects);
    printMenu()->setVisible(collects);
    printButton()->setVisible(collects);
    ListWindow::Form_Activate();
    m_collector->npwp()->setEnabled(!collects);
    if (collects)
        findChild<QWidget *>(QStringLiteral("cmdTutup"))->setFocus();
    else
        m_collector->npwp()->setFocus();
}

ListWindow::ListData frmD113203::openList()
{
    const AppState &s = App();
    cD113203 list;
    list.OpenList(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    ListData d;
    d.sections = {list.rsListA()};
    d.header = list.header();
    return d;
}

void frmD113203::headerShown(const QHash<QString, QVariant> &header)
{
    m_collector->npwp()->setDigits(header.value(QStringLiteral("NPWP")).toString());
}

bool frmD113203::findRow(int, const CertificateListRow &row)
{
    return findPayment(ImportPayment::collected(), *this, row);
}

void frmD113203::handOver(ChildWindow *editor, int, const CertificateListRow *row)
{
    handPayment(editor, row);
}

int frmD113203::deleteRows(int, const QList<CertificateListRow> &rows)
{
    const AppState &s = App();
    cD113203 list;
    list.OpenHeader(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    return list.Delete(payments(rows));
}

void frmD113203::SimpanPemungut()
{
    const AppState &s = App();
    cD113203 list;
    list.OpenHeader(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    if (!CollectorHeader::collector()) { // a collector's header keeps the taxpayer
        list.LetNPWP(m_collector->digits());
        list.LetNMWP(m_collector->name());
        list.LetALM(m_collector->address());
    }
    list.SaveList();
}

QString frmD113203::headerProblem(QWidget **focus) const
{
    *focus = m_collector->npwp();
    return m_collector->problem();
}

// ---- frmDPPh22DbyrSdr ----

ListWindow::Design frmDPPh22DbyrSdr::makeDesign()
{
    Design d;
    d.windowName = QStringLiteral("frmDPPh22DbyrSdr");
    d.caption = QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri)");
    d.helpContext = 10204;
    d.family = ImportPayment::Pasal;
    d.listForm = cDImporDbyrSdr::KdForm;
    d.columns = {{Col::RowNumber, QStringLiteral("No."), Click::None},
                 {Col::NoBukti, QStringLiteral("NTPP"), Click::Sort},
                 {Col::Objek, QStringLiteral("Jumlah Penghasilan (Rp.)"), Click::None},
                 {Col::Pph, QStringLiteral("Jumlah PPh (Rp.)"), Click::None},
                 {Col::Tanggal, QStringLiteral("Tanggal SSP"), Click::Sort},
                 {Col::Remark, QStringLiteral("Nomor PIB"), Click::None},
                 {Col::Seq, QStringLiteral("Sequence"), Click::None}};
    d.criteria = {{QStringLiteral("Semua Data"), QString()}, {QStringLiteral("NTTP"), QStringLiteral("NTTP")}};
    ListSectionDesign s = sectionOf(ImportPayment::selfPaid(), QStringLiteral("frmPPh22DbyrSdr"), QString());
    s.rangeBetween = QStringLiteral("s.d");
    d.sections = {s};
    d.headerTitle = QStringLiteral("Wajib Pajak :");
    d.header = {{0, QStringLiteral("NPWP"), QStringLiteral("NPWP"), Format::Npwp},
                {7, QStringLiteral("NMWP"), QStringLiteral("Nama")},
                {4, QStringLiteral("ALM"), QStringLiteral("Alamat")},
                {2, QStringLiteral("MS_PAJAK"), QStringLiteral("Zuzo Pajak")},
                {3, QStringLiteral("TH_PAJAK"), QString()},
                {28, QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("Kode Pembetulan")},
                {1, QStringLiteral("JmlPHSL"), QStringLiteral("Jumlah Penghasilan"), Format::Amount, -2},
                {5, QStringLiteral("JmlPPh"), QStringLiteral("Jumlah PPh"), Format::Amount, -2}};
    d.listPrintOption = 0;
    d.listPrintCaption = QStringLiteral("Daftar SSP PPh Pasal 22 Impor (Dibayar Sendiri)");
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    return d;
}

frmDPPh22DbyrSdr::frmDPPh22DbyrSdr(QWidget *parent) : ListWindow(makeDesign(), parent)
{
    // One printable list: Cetak goes straight to the preview question.
    printMenu()->hide();
}

void frmDPPh22DbyrSdr::Form_Activate()
{
    if (auto *o = printMenu()->findChild<QRadioButton *>())
        o->setChecked(true);
    ListWindow::Form_Activate();
    findChild<QWidget *>(QStringLiteral("cmdTutup"))->setFocus();
}

ListWindow::ListData frmDPPh22DbyrSdr::openList()
{
    const AppState &s = App();
    cDImporDbyrSdr list;
    list.OpenList(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    ListData d;
    d.sections = {list.rsListA()};
    d.header = list.header();
    return d;
}

bool frmDPPh22DbyrSdr::findRow(int, const CertificateListRow &row)
{
    return findPayment(ImportPayment::selfPaid(), *this, row);
}

void frmDPPh22DbyrSdr::handOver(ChildWindow *editor, int, const CertificateListRow *row)
{
    handPayment(editor, row);
}

int frmDPPh22DbyrSdr::deleteRows(int, const QList<CertificateListRow> &rows)
{
    const AppState &s = App();
    cDImporDbyrSdr list;
    list.OpenHeader(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    return list.Delete(payments(rows));
}
