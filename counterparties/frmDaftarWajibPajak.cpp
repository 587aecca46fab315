/*
 * Builds the picker dialog, fills its grid with row numbers and copies the chosen partner into the
 * shared application state. loadAll and cmdCari_Click both replace the model's whole list and then
 * select the first row. cmdOK_Click stores NPWP, name and address in App() and then runs the
 * write-back for the form named in strCallerForm, which therefore has to be set before OK is
 * pressed.
 */
#include "counterparties/frmDaftarWajibPajak.h"

#include "counterparties/PartnerModel.h"
#include "counterparties/PickerModel.h"

#include "common/AppState.h"
#include "common/CounterpartyWriteBack.h"
#include "common/Grid.h"
#include "common/KeyAction.h"
#include "common/Services.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

frmDaftarWajibPajak::frmDaftarWajibPajak(QWidget *parent)
    : ChildWindow(QStringLiteral("frmDaftarWajibPajak"), QStringLiteral("Daftar Wajib Pajak"), 0, parent)
{
    setLocksMenus(false);
    auto *top = new QVBoxLayout(this);
    auto *frame1 = new QGroupBox(QStringLiteral("Daftar Wajib Pajak Dipotong"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *f1 = new QVBoxLayout(frame1);
    TabelData1 = new QTableView(frame1);
    TabelData1->setObjectName(QStringLiteral("TabelData1"));
    m_model = new PickerModel(this);
    Grid::setUp(TabelData1, m_model, {2000, 2000, 2000, 2000, 2000});
    f1->addWidget(TabelData1);
    top->addWidget(frame1, 1);

    auto *frame2 = new QGroupBox(QStringLiteral("Pencarian Wajib Pajak "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_search = new QGridLayout(frame2);
    Option1 = new QRadioButton(QStringLiteral("Nama Wajib Pajak    :"), frame2);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("NPWP Wajib Pajak  :"), frame2);
    Option2->setObjectName(QStringLiteral("Option2"));
    txtQuery = new QLineEdit(frame2);
    txtQuery->setObjectName(QStringLiteral("txtQuery"));
    cmdCari = new QPushButton(QStringLiteral("&Cari"), frame2);
    cmdCari->setObjectName(QStringLiteral("cmdCari"));
    m_search->addWidget(Option1, 0, 0);
    m_search->addWidget(Option2, 1, 0);
    m_search->addWidget(txtQuery, 0, 1);
    m_search->addWidget(cmdCari, 0, 2);
    top->addWidget(frame2);

    auto *buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&Tampilkan Semua Data"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    top->addLayout(buttons);

    KeyAction::onEnter(txtQuery, [this] { cmdCari_Click(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(1); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(2); });
    connect(cmdCari, &QPushButton::clicked, this, [this] { cmdCari_Click(); });
    // loadAll does not catch errors itself, so each caller wraps it in Trap; the search and OK
    // handlers do this inside.
    connect(Command1, &QPushButton::clicked, this, [this] { Trap([this] { loadAll(); }); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Escape closes the dialog as its close box does: nothing is handed over.
    KeyAction::onEscape(this, [this] { closeWindow(); });
    resize(760, 480);
}

void frmDaftarWajibPajak::onActivate()
{
    // Each activation brings back the full list, replacing an earlier search result and moving the
    // selection to the first row.
    Trap([this] { loadAll(); });
}

void frmDaftarWajibPajak::onUnload()
{
    // Drops the row numbers together with the partner blocks already read.
    m_model->clear();
}

void frmDaftarWajibPajak::selectFirst()
{
    if (m_model->rowCount() > 0)
        TabelData1->selectRow(0);
}

void frmDaftarWajibPajak::loadAll()
{
    WaitCursor wait;
    m_model->setRowNumbers(cPartnerInfo().rowNumbers(), true);
    selectFirst();
}

void frmDaftarWajibPajak::Option_Click(int option)
{
    // The box and button move beside the chosen option, to row 1 for NPWP and row 0 for the name.
    // Taking them out of the layout leaves them children of the frame, with their text and
    // connections intact.
    m_search->removeWidget(txtQuery);
    m_search->removeWidget(cmdCari);
    m_search->addWidget(txtQuery, option == 2 ? 1 : 0, 1);
    m_search->addWidget(cmdCari, option == 2 ? 1 : 0, 2);
}

void frmDaftarWajibPajak::cmdCari_Click()
{
    // The constructor checks neither option, so a search can be asked for before one is chosen.
    // Past this test, Option1 unchecked means a search by NPWP.
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ShowInfo(QStringLiteral("Pilih Kriteria Pencarian"));
        return;
    }
    const QString text = txtQuery->text().trimmed();
    if (text.isEmpty()) {
        ShowInfo(QStringLiteral("Anda Belum Menentukan Kriteria Pencarian"));
        return;
    }
    Trap([&] {
        WaitCursor wait;
        // The false shows the NPWP as stored, whereas loadAll shows it through Fmt::npwp. A search
        // without hits still replaces the list, leaving the grid empty.
        m_model->setRowNumbers(cPartnerInfo().searchRowNumbers(Option1->isChecked(), text), false);
        if (m_model->rowCount() == 0)
            ShowInfo(QStringLiteral("Data Dengan Kriteria Tersebut Tidak Berhasil Ditemukan"));
        selectFirst();
    });
}

void frmDaftarWajibPajak::cmdOK_Click()
{
    const QModelIndexList selected = TabelData1->selectionModel()->selectedRows();
    Partner p; // no row chosen: empty values are handed over
    // Reading the row may have to fetch its block from the register. If that fails, the dialog
    // stays open and App() is unchanged.
    if (!selected.isEmpty() && !Trap([&] { p = m_model->row(selected.front().row()); }))
        return;
    AppState &s = App();
    s.strNPWPLT = p.npwp;
    s.strNamaLT = p.nama;
    s.strAlamatLT = p.alamat;
    // apply gets only the form name and the source, so the three fields must be set before it.
    // Trap's result is not tested: the dialog closes either way.
    Trap([&] { CounterpartyWriteBack::apply(s.strCallerForm, CounterpartyWriteBack::Source::Picker); });
    closeWindow();
}
