/*
 * Shows the oil-and-gas payments of one commodity at a time, in a final and a non-final section.
 * Activation fills the commodity box, then lets the base load the list through openList(), and
 * headerShown() puts the stored NPWP and rate into the boxes; choosing another commodity goes
 * through BukaDaftar() and loads again. The commodity is part of the key in every load, search and
 * deletion, and is handed to the payment editor. Section numbers, 0 for final and 1 for the rest,
 * pick the payment form throughout.
 */
#include "pph22/frmD113202.h"

#include "pph22/CollectorHeader.h"

#include "common/AppState.h"
#include "common/ListKeys.h"
#include "common/NpwpEdit.h"
#include "common/PaymentWindow.h"
#include "common/Services.h"

#include "library/core/cDataGateway.h"
#include "library/pph22/MigasPayment.h"
#include "library/pph22/cD113202.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
using Col = ListPageModel::Column;
using Click = ListPageModel::Click;
using Format = ListWindow::HeaderBox::Format;

// Everything that differs between the sections hangs on the index: 1 gives "B. Tidak Final", the
// list lvtdFinal, the form of MigasPayment::formOf(1) and the editor frmPPh22MigasTdkFinal.
ListSectionDesign sectionDesign(int i)
{
    const bool a = i == 0;
    const QString x = a ? QStringLiteral("Final") : QStringLiteral("TdFinal");
    const QString form = MigasPayment::formOf(i).kdForm;
    ListSectionDesign s =
        ListSectionDesign::standard(i, a ? QStringLiteral("A. Final") : QStringLiteral("B. Tidak Final"),
                                    a ? QStringLiteral("lvFinal") : QStringLiteral("lvtdFinal"), x, x, 0, QString());
    s.searchCaption = a ? QStringLiteral("Ta&mpilkan") : QStringLiteral("Tampil&kan");
    s.startSort = 1; // by the buyer's NPWP
    // The two sections share one window, so their captions mark different shortcut letters: p
    // removes in the first, s in the second.
    s.ownButtons(x, form, a ? QStringLiteral("frmPPh22MigasFinal") : QStringLiteral("frmPPh22MigasTdkFinal"),
                 a ? ListButtonCaptions{.remove = QStringLiteral("Ha&pus")}
                   : ListButtonCaptions{.add = QStringLiteral("B&aru"),
                                        .edit = QStringLiteral("Uba&h"),
                                        .remove = QStringLiteral("Hapu&s")});
    return s;
}
} // namespace

ListWindow::Design frmD113202::makeDesign()
{
    Design d = designOf(
        cD113202::KdForm,
        QStringLiteral("DAFTAR SURAT SETORAN PPH ATAS PENJUALAN MIGAS (OLEH PERTAMINA/BADAN USAHA SELAIN PERTAMINA)"),
        10084, MigasPayment::Pasal);
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::Npwp, QStringLiteral("NPWP")},
                 {Col::Nama, QStringLiteral("Nama Pembeli")},
                 {Col::Tanggal, QStringLiteral("Tgl Pembayaran SSP")},
                 {Col::Objek, QStringLiteral("Jml Bruto Penjualan (Rp.)")},
                 {Col::Pph, QStringLiteral("PPh yang dipungut (Rp.)")},
                 {Col::NoBukti, QStringLiteral("NTPP")},
                 {Col::Seq, QStringLiteral("Sequence"), Click::Flip}};
    d.criteria = criteriaOf({{QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                             {QStringLiteral("Nama Pembeli"), QStringLiteral("NMWPLT")},
                             {QStringLiteral("NTPP"), QStringLiteral("NTTP")}});
    // This order fixes the section numbers; openList() must return its recordsets in the same
    // order.
    d.sections = {sectionDesign(0), sectionDesign(1)};
    d.headerTitle = QStringLiteral("Pemungut Pajak :");
    // The first number is the one txtFld() takes: buildHeader() lends box 7 (name) and box 0
    // (address) to the collector block. The NPWP and the rate are absent because buildHeader()
    // makes those boxes itself.
    d.header = {{7, QStringLiteral("NMWP"), QStringLiteral("Nama")},
                {0, QStringLiteral("ALM"), QStringLiteral("Alamat")},
                {8, QStringLiteral("MS_PAJAK"), QStringLiteral("Zuzo Pajak")},
                {9, QStringLiteral("TH_PAJAK"), QString()},
                {28, QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("Kode Pembetulan")},
                {2, QStringLiteral("I5"), QStringLiteral("Jumlah"), Format::Amount, 0},
                {3, QStringLiteral("I6"), QString(), Format::Amount, 0},
                {4, QStringLiteral("II5"), QStringLiteral("Jumlah"), Format::Amount, 1},
                {5, QStringLiteral("II6"), QString(), Format::Amount, 1}};
    d.listPrintOption = 0;
    // Form_Activate() looks the print choice up by this object name.
    d.listPrintName = QStringLiteral("optPrintLvFinal");
    d.listPrintCaption =
        QStringLiteral("&Daftar Surat Setoran Pajak Peghasilan Migas Oleh Pertamina/Badan Usaha Selain Pertamina");
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    return d;
}

frmD113202::frmD113202(QWidget *parent) : ListWindow(makeDesign(), parent)
{
    // This needs the header form and boxes that the base constructor has just made.
    buildHeader();
}

frmD113202::~frmD113202() = default;

bool frmD113202::collector() const
{
    // The same test as CollectorHeader::collector(); the two must agree, or the buttons and the
    // collector block would follow different rules.
    return App().strJnsWP == QLatin1String("Pemungut");
}

// An empty result means that no commodity is loaded, and the other methods test for exactly that.
QString frmD113202::commodity() const
{
    return Combo1->currentText().trimmed();
}

void frmD113202::onActivate()
{
    Form_Activate();
}

void frmD113202::Form_Activate()
{
    if (auto *o = findChild<QRadioButton *>(QStringLiteral("optPrintLvFinal")))
        o->setChecked(true);
    // A collector prints its list; anyone else names its collector instead.
    printMenu()->setVisible(collector());
    printButton()->setVisible(collector());
    m_collector->picker()->setVisible(!collector());
    // The commodities must be in the box before the base activates, because loading the list reads
    // the current one.
    IsiPenjualan();
    ListWindow::Form_Activate();
    const bool any = !commodity().isEmpty();
    // A new payment needs a commodity to belong to, so without one both buttons stay disabled even
    // in an editable period.
    for (int i = 0; i < sectionCount(); ++i)
        section(i)->newButton()->setEnabled(any && editable());
    if (!any)
        ShowInfo(QStringLiteral("Data Komoditi Migas Belum Ada"));
    mskNPWP->setEnabled(!collector());
    (collector() ? static_cast<QWidget *>(Combo1) : mskNPWP)->setFocus();
}

void frmD113202::IsiPenjualan()
{
    // While this is set, BukaDaftar() returns without loading.
    m_loading = true; // the activation loads the first entry itself
    Combo1->clear();
    const AppState &s = App();
    Recordset rs = cDataGateway().GetPenjualanMigas(s.strNPWP, month(), year(), revision());
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        if (!rs.value(QStringLiteral("PENJUALAN")).isNull())
            Combo1->addItem(rs.text(QStringLiteral("PENJUALAN")).trimmed());
    // With no entries the index is -1, so commodity() is empty and openList() returns an empty
    // list.
    Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
    m_loading = false;
}

void frmD113202::BukaDaftar()
{
    if (m_loading)
        return;
    // Header edits not saved are replaced by the stored header of the commodity.
    reload();
    (collector() ? static_cast<QWidget *>(Combo1) : mskNPWP)->setFocus();
}

ListWindow::ListData frmD113202::openList()
{
    ListData d;
    if (commodity().isEmpty())
        return d; // nothing to show, nothing to save
    const AppState &s = App();
    cD113202 list;
    list.OpenList(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22, commodity());
    d.sections = {list.rsListA(), list.rsListB()};
    d.header = list.header();
    return d;
}

void frmD113202::headerShown(const QHash<QString, QVariant> &header)
{
    mskNPWP->setDigits(header.value(QStringLiteral("NPWP")).toString());
    // Cleared first, so a header without a rate does not keep the previous commodity's. The stored
    // point becomes a comma for display: 0.25 shows as 0,25, and SimpanHeader() writes it back as
    // 0.25.
    rate->clear();
    if (header.contains(QStringLiteral("TARIF")))
        rate->setText(header.value(QStringLiteral("TARIF")).toString().replace(QLatin1Char('.'), QLatin1Char(',')));
}

// The section picks the form, and the row counts as found only if a single record matches and
// carries that form's code.
bool frmD113202::findRow(int section, const CertificateListRow &row)
{
    const AppState &s = App();
    const PaymentForm &f = MigasPayment::formOf(section);
    const Recordset rs =
        PaymentRecord::find(f, s.strNPWP, month(), year(), revision(), row.noBukti, commodity(), row.seq);
    return rs.RecordCount() == 1 && rs.text(QStringLiteral("KD_FORM")) == f.kdForm;
}

void frmD113202::handOver(ChildWindow *editor, int, const CertificateListRow *row)
{
    // An editor of another class gets nothing. For a new payment there is no row, and the sequence
    // number 0 says so.
    if (auto *w = qobject_cast<PaymentWindow *>(editor)) {
        w->strPenjualan = commodity();
        w->dSeqNumber = row ? row->seq : 0;
    }
}

int frmD113202::deleteCertificates(const QStringList &)
{
    return 0; // payments are deleted by their section's rows
}

int frmD113202::deleteRows(int section, const QList<CertificateListRow> &rows)
{
    QList<std::pair<QString, int>> payments;
    for (const CertificateListRow &r : rows)
        payments.append({r.noBukti, r.seq});
    const AppState &s = App();
    cD113202 list;
    // The header is opened for the current commodity, which ties the deletion to it; the section
    // then tells Delete() which of the two forms is meant.
    list.OpenHeader(s.strNPWP, qint16(month()), s.strTahunPajak22, s.strKdPemb22, commodity());
    return list.Delete(section, payments);
}
