/*
 * Shows, finds and deletes the Pasal 22 import payments of a period, for two lists that differ in
 * layout, payment form and header. The shared base asks makeList() for a new list object in each
 * operation, so no list state survives between calls; period and taxpayer are read again each
 * time. In the collected list, headerShown() puts the stored NPWP into the collector block,
 * headerProblem() judges the block, and SimpanPemungut() writes it back. The self-paid list has no
 * such block and only picks its print choice and focus on activation.
 */
#include "pph22/ImportLists.h"

#include "pph22/CollectorHeader.h"

#include "common/AppState.h"
#include "common/NpwpEdit.h"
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

} // namespace

// The form is kept as a reference, so the object passed in must outlive the window.
ImportListWindow::ImportListWindow(const Design &design, const PaymentForm &form, QWidget *parent)
    : PaymentListWindow(design, parent), m_form(form)
{
}

ListWindow::ListData ImportListWindow::openList()
{
    const AppState &s = App();
    const std::unique_ptr<ImportPaymentList> list = makeList();
    list->OpenList(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    ListData d;
    // One recordset for the single section that each design declares.
    d.sections = {list->rsListA()};
    d.header = list->header();
    return d;
}

// True only when exactly one record matches and it carries this list's form code; no match and
// several matches both give false. The empty argument is the place where the oil-and-gas list
// passes its commodity.
bool ImportListWindow::findRow(int, const CertificateListRow &row)
{
    const Recordset rs =
        PaymentRecord::find(m_form, App().strNPWP, month(), year(), revision(), row.noBukti, QString(), row.seq);
    return rs.RecordCount() == 1 && rs.text(QStringLiteral("KD_FORM")) == m_form.kdForm;
}

// A payment is named by its NTPP together with its sequence number, so rows sharing an NTPP stay
// distinct. The header is opened first to tie the deletion to the taxpayer, period and revision;
// the rows themselves need not be loaded.
int ImportListWindow::deleteRows(int, const QList<CertificateListRow> &rows)
{
    const AppState &s = App();
    const std::unique_ptr<ImportPaymentList> list = makeList();
    list->OpenHeader(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22);
    QList<std::pair<QString, int>> payments;
    for (const CertificateListRow &r : rows)
        payments.append({r.noBukti, r.seq});
    return list->Delete(payments);
}

// ---- frmD113203 ----

ListWindow::Design frmD113203::makeDesign()
{
    // The function is static because the constructor passes its result to the base class before
    // this object exists.
    Design d = paymentDesign(QStringLiteral("frmD113203"),
                             QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Bank Devisa dan "
                                            "Bendaharawan/Badan Tertentu yang ditunjuk)"),
                             10090, ImportPayment::Pasal, cD113203::KdForm);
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
    // The editor is given by name and must match an entry made in registerPph22Windows().
    ListSectionDesign s = paymentSection(ImportPayment::collected().kdForm, QStringLiteral("frmPPh22Impor"));
    // Columns count from 0, so 1 is the NPWP / Alamat column; a column inserted before it would
    // shift the starting sort.
    s.startSort = 1; // by the party's NPWP
    d.sections = {s};
    d.headerTitle = QStringLiteral("Pemungut Pajak :");
    d.header = taxpayerHeader(false);
    d.header.append({1, QStringLiteral("JmlPPh"), QStringLiteral("Total PPh Yang Dipungut"), Format::Amount, -2});
    d.listPrintOption = 5;
    d.listPrintCaption =
        QStringLiteral("Daftar SSP PPh Pasal 22 Impor (Bank Devisa dan Bendaharawan/Badan Tertentu Yang "
                       "Ditunjuk");
    return d;
}

// The base must have built the header first, because the collector block borrows its boxes 7 and 4
// for name and address. The NPWP row goes in at position 0, above them. Once a registered
// collector is found, the focus moves on to the list itself.
frmD113203::frmD113203(QWidget *parent) : ImportListWindow(makeDesign(), ImportPayment::collected(), parent)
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

// The print choice and the visible buttons are set before the base activates the list; enabling
// and focus come after it, so they have the last word. A disabled NPWP box cannot take the focus,
// so a collecting taxpayer starts on the close button instead.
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
        focusClose();
    else
        m_collector->npwp()->setFocus();
}

// The class made here must stay in step with the KdForm used in makeDesign().
std::unique_ptr<ImportPaymentList> frmD113203::makeList() const
{
    return std::make_unique<cD113203>();
}

void frmD113203::headerShown(const QHash<QString, QVariant> &header)
{
    // A header without an NPWP entry gives an empty string, which replaces the digits of the list
    // shown before.
    m_collector->npwp()->setDigits(header.value(QStringLiteral("NPWP")).toString());
}

// The header is opened before the typed values are set, and saved last. For a collecting taxpayer
// it is saved with no collector value changed.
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

// The focus target is filled in even when there is no problem; it matters only with a non-empty
// message.
QString frmD113203::headerProblem(QWidget **focus) const
{
    *focus = m_collector->npwp();
    return m_collector->problem();
}

// ---- frmDPPh22DbyrSdr ----

ListWindow::Design frmDPPh22DbyrSdr::makeDesign()
{
    Design d = paymentDesign(QStringLiteral("frmDPPh22DbyrSdr"),
                             QStringLiteral("DAFTAR SURAT SETORAN PAJAK PPh Ps 22 IMPOR (Dibayar Sendiri)"), 10204,
                             ImportPayment::Pasal, cDImporDbyrSdr::KdForm);
    // The shared column kinds get their own headings here: Remark shows the PIB number, while the
    // collected list uses it for Keterangan.
    d.columns = {{Col::RowNumber, QStringLiteral("No."), Click::None},
                 {Col::NoBukti, QStringLiteral("NTPP"), Click::Sort},
                 {Col::Objek, QStringLiteral("Jumlah Penghasilan (Rp.)"), Click::None},
                 {Col::Pph, QStringLiteral("Jumlah PPh (Rp.)"), Click::None},
                 {Col::Tanggal, QStringLiteral("Tanggal SSP"), Click::Sort},
                 {Col::Remark, QStringLiteral("Nomor PIB"), Click::None},
                 {Col::Seq, QStringLiteral("Sequence"), Click::None}};
    d.criteria = {{QStringLiteral("Semua Data"), QString()}, {QStringLiteral("NTTP"), QStringLiteral("NTTP")}};
    ListSectionDesign s = paymentSection(ImportPayment::selfPaid().kdForm, QStringLiteral("frmPPh22DbyrSdr"));
    s.rangeBetween = QStringLiteral("s.d");
    d.sections = {s};
    d.headerTitle = QStringLiteral("Wajib Pajak :");
    d.header = taxpayerHeader();
    d.header << HeaderBox{1, QStringLiteral("JmlPHSL"), QStringLiteral("Jumlah Penghasilan"), Format::Amount, -2}
             << HeaderBox{5, QStringLiteral("JmlPPh"), QStringLiteral("Jumlah PPh"), Format::Amount, -2};
    d.listPrintOption = 0;
    d.listPrintCaption = QStringLiteral("Daftar SSP PPh Pasal 22 Impor (Dibayar Sendiri)");
    return d;
}

frmDPPh22DbyrSdr::frmDPPh22DbyrSdr(QWidget *parent) : ImportListWindow(makeDesign(), ImportPayment::selfPaid(), parent)
{
    // One printable list: Cetak goes straight to the preview question.
    printMenu()->hide();
}

void frmDPPh22DbyrSdr::Form_Activate()
{
    // Hiding the print menu leaves its radio button in place, and findChild() still finds it, so
    // the choice is made here on the user's behalf.
    if (auto *o = printMenu()->findChild<QRadioButton *>())
        o->setChecked(true);
    ListWindow::Form_Activate();
    focusClose();
}

std::unique_ptr<ImportPaymentList> frmDPPh22DbyrSdr::makeList() const
{
    return std::make_unique<cDImporDbyrSdr>();
}
