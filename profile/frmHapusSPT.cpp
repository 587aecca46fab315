/*
 * Lets the user pick a kind of return, a month and a year, and deletes revisions of that return.
 * Changing a selector rebuilds the list through RefreshDaftarSPT, except while m_filling marks
 * that the code itself is filling the boxes. family() turns the chosen kind into the codes that
 * both the listing and the delete hand to cDataGateway. AppState supplies the taxpayer, and its
 * period is adjusted when it matches a deleted return. The constructor leaves the kinds empty, so
 * Form_Activate has to run first.
 */
#include "profile/frmHapusSPT.h"

#include "common/AppState.h"
#include "common/KeyRules.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/cDataGateway.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString Crlf = QStringLiteral("\r\n");
// The order has to match both the header labels and the texts given to each row in
// TampilDaftarSPT; deleteTicked reads the revision back from column Pembetulan.
enum Column { Uraian, Masa, Tahun, Pembetulan, KodeForm };
} // namespace

frmHapusSPT::frmHapusSPT(QWidget *parent)
    : ChildWindow(QStringLiteral("frmHapusSPT"), QStringLiteral("Hapus SPT RAr Ivad"), HelpContext, parent)
{
    cmbSPT = new QComboBox(this);
    cmbSPT->setObjectName(QStringLiteral("cmbSPT"));
    const PeriodChoice::Boxes period =
        PeriodChoice::boxes(this, QStringLiteral("cmbBln"), QStringLiteral("dtpThPajak"));
    cmbBln = period.month;
    dtpThPajak = period.year;
    lvData = new QTreeWidget(this);
    lvData->setObjectName(QStringLiteral("lvData"));
    lvData->setRootIsDecorated(false);
    lvData->setHeaderLabels({QStringLiteral("Uraian"), QStringLiteral("Zuzo Pajak"), QStringLiteral("Tahun Pajak"),
                             QStringLiteral("Pembetulan"), QStringLiteral("Kode Form")});
    lvData->header()->setSectionResizeMode(Uraian, QHeaderView::Stretch);
    chkAll = new QCheckBox(QStringLiteral("&Pilih Semua"), this);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    cmdHapusSPT = new QPushButton(QStringLiteral("&Hapus SPT"), this);
    cmdHapusSPT->setObjectName(QStringLiteral("cmdHapusSPT"));
    cmdKeluar = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdKeluar->setObjectName(QStringLiteral("cmdKeluar"));
    cmdHelp = new QPushButton(QStringLiteral("H&elp"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Jenis SPT RAr Ivad :"), this), 0, 0);
    grid->addWidget(cmbSPT, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Zuzo Pajak :"), this), 1, 0);
    grid->addWidget(cmbBln, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Tahun Pajak :"), this), 2, 0);
    grid->addWidget(dtpThPajak, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkAll);
    buttons->addStretch(1);
    buttons->addWidget(cmdHapusSPT);
    buttons->addWidget(cmdKeluar);
    buttons->addWidget(cmdHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lvData, 1);
    layout->addLayout(buttons);
    resize(560, 360);

    for (QWidget *w :
         {static_cast<QWidget *>(cmbSPT), static_cast<QWidget *>(cmbBln), static_cast<QWidget *>(dtpThPajak)})
        w->installEventFilter(this);
    // The focus chain runs from kind to month to year to the delete button; eventFilter asks
    // m_keys for the next widget.
    m_keys.lead(cmbSPT, cmbBln);
    m_keys.lead(cmbBln, dtpThPajak);
    m_keys.lead(dtpThPajak, cmdHapusSPT);
    // Nothing is typed into the two lists.
    m_keys.chosenOnly(cmbSPT);
    m_keys.chosenOnly(cmbBln);
    // These signals also fire when the code sets a box. Without the flag, filling the boxes one
    // after another would query the gateway for half-set selections.
    auto refresh = [this] {
        if (!m_filling)
            Trap([this] { RefreshDaftarSPT(); });
    };
    connect(cmbSPT, &QComboBox::currentIndexChanged, this, refresh);
    connect(cmbBln, &QComboBox::currentIndexChanged, this, refresh);
    connect(dtpThPajak, &QDateEdit::dateChanged, this, refresh);
    // Unlike toggled, clicked is not emitted by setChecked, so the resets in untickAll and
    // chkAll_Click do not lead back into this handler.
    connect(chkAll, &QCheckBox::clicked, this, [this] { Trap([this] { chkAll_Click(); }); });
    connect(lvData, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { Trap([this, item] { lvData_Click(lvData->indexOfTopLevelItem(item)); }); });
    Validation::setCausesValidation(cmdKeluar, false);
    Validation::setCausesValidation(cmdHelp, false);
    Validation::onAction(cmdHapusSPT, [this] { trapWithNumber([this] { cmdHapusSPT_Click(); }); });
    connect(cmdKeluar, &QPushButton::clicked, this, [this] { trapWithNumber([this] { cmdKeluar_Click(); }); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
}

// The delete and close handlers show the error's description followed by its number.
void frmHapusSPT::trapWithNumber(const std::function<void()> &work)
{
    try {
        work();
    } catch (const LibraryError &e) {
        // The number follows the description without a separator: "Gagal" with number 53 shows as
        // "Gagal53". Number 0 counts as none.
        ShowError(e.number() ? e.description() + QString::number(e.number()) : e.description());
    } catch (const std::exception &e) {
        ShowError(ErrorText::of(e));
    }
}

// IsiJenisSPT names the items through this same switch, so index and text stay in step. Another
// family takes a case here and a higher loop bound there. The default serves index 0 and also -1,
// an empty box.
frmHapusSPT::Family frmHapusSPT::family() const
{
    const bool ssp22 = App().strJnsWP != QLatin1String("Pemungut");
    switch (cmbSPT->currentIndex()) {
    case 1:
        return {ssp22 ? QStringLiteral("Data SSP PPh Pasal 22") : QStringLiteral("SPT PPh Pasal 22"),
                ssp22 ? QStringLiteral("Data SSP RAr Ivad Pasal 22") : QStringLiteral("SPT RAr Ivad Pasal 22"),
                QStringLiteral("F113202"), QStringLiteral("112"), 22};
    case 2:
        return {QStringLiteral("SPT PPh Pasal 23/26"), QStringLiteral("SPT RAr Ivad Pasal 23/26"),
                QStringLiteral("F113203"), QStringLiteral("114"), 23};
    case 3:
        return {QStringLiteral("SPT PPh Pasal 4 ayat (2)"), QStringLiteral("SPT RAr Ivad Pasal 4 Ayat (2)"),
                QStringLiteral("F113204"), QStringLiteral("113"), 4};
    case 4:
        return {QStringLiteral("SPT PPh Pasal 15"), QStringLiteral("SPT RAr Ivad Pasal 15"), QStringLiteral("F113205"),
                QStringLiteral("118"), 15};
    default:
        return {QStringLiteral("SPT PPh Pasal 21/26"), QStringLiteral("SPT RAr Ivad Pasal 21/26"),
                QStringLiteral("F113201"), QStringLiteral("111"), 21};
    }
}

void frmHapusSPT::IsiJenisSPT()
{
    m_filling = true;
    cmbSPT->clear();
    // family() reads the current index, so each item is added blank, selected, and only then given
    // its text. m_filling keeps these selections from rebuilding the list each time.
    for (int i = 0; i < 5; ++i) {
        cmbSPT->addItem(QString());
        cmbSPT->setCurrentIndex(i);
        cmbSPT->setItemText(i, family().text);
    }
    cmbSPT->setCurrentIndex(0);
    m_filling = false;
}

// Each activation discards the earlier selection. The refreshes of the single changes are held
// back, so the list is loaded once, by the explicit call after IsiJenisSPT has cleared m_filling.
void frmHapusSPT::Form_Activate()
{
    Trap([this] {
        untickAll();
        App().setEntryModeNew();
        m_filling = true;
        PeriodChoice::showToday({cmbBln, dtpThPajak}, true);
        m_filling = false;
        IsiJenisSPT();
        RefreshDaftarSPT();
        cmbSPT->setFocus();
    });
}

void frmHapusSPT::RefreshDaftarSPT()
{
    WaitCursor wait;
    untickAll();
    lvData->clear();
    TampilDaftarSPT();
}

void frmHapusSPT::TampilDaftarSPT()
{
    const Family f = family();
    const int month = cmbBln->currentText().toInt();
    const int year = dtpThPajak->date().year();
    cDataGateway gw;
    const int latest = gw.GetPembetulanAkhir(App().strNPWP, f.kdJenisPajak, qint16(month), f.kdForm, qint16(year));
    // The rows are counted down from the latest revision, not read one by one: 2 gives rows 2, 1
    // and 0, and a negative value gives an empty list. deleteTicked relies on the descending
    // order.
    for (int n = latest; n >= 0; --n) {
        auto *item = new QTreeWidgetItem(
            lvData, {f.listText, QString::number(month), QString::number(year), QString::number(n), f.kdForm});
        // The ticks are the window's own: a click ticks one row (lvData_Click).
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Setting a state is what makes the box appear. Without Qt::ItemIsUserCheckable among the
        // flags, a click does not flip it by itself, which would interfere with lvData_Click.
        item->setCheckState(Uraian, Qt::Unchecked);
    }
}

void frmHapusSPT::untickAll()
{
    chkAll->setChecked(false);
    for (int i = 0; i < lvData->topLevelItemCount(); ++i)
        lvData->topLevelItem(i)->setCheckState(Uraian, Qt::Unchecked);
}

void frmHapusSPT::chkAll_Click()
{
    if (lvData->topLevelItemCount() == 0) {
        chkAll->setChecked(false);
        return;
    }
    const Qt::CheckState state = chkAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lvData->topLevelItemCount(); ++i)
        lvData->topLevelItem(i)->setCheckState(Uraian, state);
}

void frmHapusSPT::lvData_Click(int row)
{
    // Clearing all ticks first makes a clicked row the only one; several ticks at once come from
    // chkAll. The test below thus finds the row unticked, and clicking a ticked row leaves it
    // ticked.
    untickAll();
    if (lvData->topLevelItemCount() == 0 || row < 0)
        return;
    QTreeWidgetItem *item = lvData->topLevelItem(row);
    lvData->setCurrentItem(item);
    item->setCheckState(Uraian, item->checkState(Uraian) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void frmHapusSPT::cmdHapusSPT_Click()
{
    if (deleteTicked())
        RefreshDaftarSPT();
}

// False when a failing delete ended the run (the list is then left as it was).
bool frmHapusSPT::deleteTicked()
{
    AppState &s = App();
    const Family f = family();
    const bool ssp = s.strJnsWP == QLatin1String("Bukan Pemungut") && f.kdForm == QLatin1String("F113202");
    const QString data = ssp ? QStringLiteral("SSP PPh Pasal 22") : QStringLiteral("SPT");
    const QString monthText = cmbBln->currentText();
    const int month = monthText.toInt();
    const int year = dtpThPajak->date().year();
    // Each message closes the bracket opened here: with " )" when the list is empty, otherwise
    // with the revision, as in " Dan Pembetulan Ke: 1)".
    const QString suffix = QStringLiteral("(") + cmbSPT->currentText() + QStringLiteral(" Untuk Zuzo Pajak: ") +
                           monthText + QStringLiteral("/") + QString::number(year);

    const int rows = lvData->topLevelItemCount();
    if (rows == 0) {
        ShowInfo(QStringLiteral("Tidak Ada Data %1 Yang Dapat Dihapus").arg(data) + Crlf + suffix +
                 QStringLiteral(" )"));
        return true;
    }
    bool anyTicked = false;
    for (int i = 0; i < rows; ++i)
        anyTicked = anyTicked || lvData->topLevelItem(i)->checkState(Uraian) == Qt::Checked;
    if (!anyTicked) {
        ShowInfo(QStringLiteral("Pilih Data %1 Yang Akan Dihapus !").arg(data));
        return false;
    }
    // Rows stay in the list during the loop, so the indices hold until the caller refreshes. With
    // 2, 1 and 0 ticked, revision 2 equals the latest and may go; the latest is then asked again,
    // and row 1 passes once it is 1. Answering No to revision 2 leaves the latest at 2, so row 1
    // is refused and the run ends.
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem *item = lvData->topLevelItem(i);
        if (item->checkState(Uraian) != Qt::Checked)
            continue;
        const int rev = item->text(Pembetulan).toInt();
        cDataGateway gw;
        const int latest = gw.GetPembetulanAkhir(s.strNPWP, f.kdJenisPajak, qint16(month), f.kdForm, qint16(year));
        if (rev != latest) {
            ShowInfo(QStringLiteral("Data %1 Pembetulan Ke: %2 Tersebut Bukan Data Pembetulan Terakhir, ")
                         .arg(data)
                         .arg(rev) +
                     Crlf +
                     QStringLiteral("Pilih Data %1 Yang Akan Dihapus Dengan Kode Pembetulan Terakhir").arg(data) +
                     Crlf + suffix + QStringLiteral(" Dan Pembetulan Ke: %1)").arg(rev));
            return true;
        }
        if (MsgBox(QStringLiteral("Apakah Data %1 Pembetulan Ke: %2 Tersebut Akan Dihapus?").arg(data).arg(rev),
                   MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
            continue;
        {
            // The scope ends the hourglass before the message box opens.
            WaitCursor wait;
            gw.HapusSPT(s.strNPWP, f.kdJenisPajak, qint16(month), qint16(year), qint16(rev));
        }
        ShowInfo(QStringLiteral("Data Berhasil Dihapus") + Crlf + suffix +
                 QStringLiteral(" Dan Pembetulan Ke: %1)").arg(rev));
        const AppState::Period p = s.period(f.pasal);
        // Month and year alone decide about the menu; the stored revision and the edit flag are
        // reset only when the revision matches too.
        if (p.masa->toInt() == month && p.tahun->toInt() == year) {
            if (MainWindowHost *h = mainWindowHost())
                h->setMenuEnabled(QStringLiteral("mnuPPh%1").arg(f.pasal), false);
            // The family's period must not go on naming the return just deleted.
            bool ok = false;
            // toInt gives 0 for text that is not a number, so without ok an empty revision would
            // pass for revision 0. The && makes sure the conversion runs before ok is read.
            if (p.pemb->toInt(&ok) == rev && ok) {
                p.pemb->clear();
                *p.edit = false;
            }
        }
    }
    return true;
}

void frmHapusSPT::cmdKeluar_Click()
{
    App().setEntryModeNew();
    closeWindow();
}

bool frmHapusSPT::eventFilter(QObject *watched, QEvent *event)
{
    if (QWidget *next = m_keys.next(watched, event)) {
        // Exceptions must not travel out through Qt's event delivery. If the refresh fails, the
        // focus stays where it was, and the key still counts as handled.
        trapWithNumber([&] {
            RefreshDaftarSPT();
            next->setFocus();
        });
        return true;
    }
    if (m_keys.refused(watched, event))
        return true;
    return ChildWindow::eventFilter(watched, event);
}
