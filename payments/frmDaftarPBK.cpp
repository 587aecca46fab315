/*
 * Lists the book transfers of the current return's period with their total, and leads to entering,
 * changing or deleting one. refresh() loads the list and shares it with the model, which makes the
 * cell texts from it. A choice reaches the entry window through App(): the mode flags and
 * strNoBukti are set first, then handOver() opens that window and closes this one. Closing the
 * list calls UpdSPTInduk() if the return is editable.
 */
#include "payments/frmDaftarPBK.h"

#include "payments/LazyRowsModel.h"
#include "payments/PaymentFamily.h"
#include "payments/frmPBK.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/NamedButton.h"
#include "common/Services.h"
#include "library/payments/PBKList.h"
#include "library/payments/cPBK.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

frmDaftarPBK::frmDaftarPBK(QWidget *parent)
    : ChildWindow(QStringLiteral("frmDaftarPBK"), QStringLiteral("Daftar Pemindah Bukuan"), 10062, parent)
{
    auto *top = new QVBoxLayout(this);
    lstPBK = new QTableView(this);
    lstPBK->setObjectName(QStringLiteral("lstPBK"));
    // The order of these headers is the column numbering that refresh() answers by; 5, counted
    // from 0, is the amount, the one column aligned right.
    m_model = new LazyRowsModel({QStringLiteral("No."), QStringLiteral("No. Pemindahbukuan"),
                                 QStringLiteral("Zuzo Pajak"), QStringLiteral("Tahun Pajak"),
                                 QStringLiteral("Tanggal Berlaku"), QStringLiteral("Jumlah PBK")},
                                {5}, this);
    Grid::setUp(lstPBK, m_model, {847, 5292, 1764, 2117, 3175, 3528});
    top->addWidget(lstPBK, 1);
    txtJmlPBK = new QLineEdit(QStringLiteral("0"), this);
    txtJmlPBK->setObjectName(QStringLiteral("txtJmlPBK"));
    BoxWidth::amountBox(txtJmlPBK);
    txtJmlPBK->setFocusPolicy(Qt::NoFocus);
    txtJmlPBK->setMaximumWidth(200);
    Look::setReadOnly(txtJmlPBK, true);
    auto *total = new QHBoxLayout;
    total->addStretch();
    auto *label = new QLabel(QStringLiteral("Jumlah PBK (Rp.) :"), this);
    label->setObjectName(QStringLiteral("Label1"));
    total->addWidget(label);
    total->addWidget(txtJmlPBK);
    top->addLayout(total);

    cmdBaru = namedButton("cmdBaru", QStringLiteral("&Baru"), this);
    cmdUbah = namedButton("cmdUbah", QStringLiteral("&Ubah"), this);
    cmdHapus = namedButton("cmdHapus", QStringLiteral("&Hapus"), this);
    cmdHelp = namedButton("cmdHelp", QStringLiteral("H&elp"), this);
    cmdTutup = namedButton("cmdTutup", QStringLiteral("&Tutup"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdBaru, cmdUbah, cmdHapus, cmdHelp, cmdTutup})
        buttons->addWidget(b);
    top->addLayout(buttons);

    // The work behind these three buttons can throw, and an exception must not leave a Qt slot, so
    // each runs inside Trap.
    connect(cmdBaru, &QPushButton::clicked, this, [this] { Trap([this] { cmdBaru_Click(); }); });
    connect(cmdUbah, &QPushButton::clicked, this, [this] { Trap([this] { cmdUbah_Click(); }); });
    connect(cmdHapus, &QPushButton::clicked, this, [this] { Trap([this] { cmdHapus_Click(); }); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    resize(1000, 460);
}

void frmDaftarPBK::onActivate()
{
    refresh();
}

void frmDaftarPBK::refresh()
{
    // Taken anew each time instead of being kept, so the list follows a form or period changed
    // since the last activation.
    const PaymentFamily f = PaymentFamily::current();
    // A return that is not editable can still be looked at: the change button becomes Lihat and
    // opens the entry window, where saving is disabled.
    if (!f.editable) {
        cmdUbah->setText(QStringLiteral("&Lihat"));
        cmdHapus->setEnabled(false);
        cmdBaru->setEnabled(false);
    }
    setWindowTitle(QStringLiteral("DAFTAR PEMINDAH BUKUAN (RAr IVAD %1)").arg(f.captionPart));
    // Emptied before the read, so that a failing read leaves an empty grid and not the rows of an
    // earlier period.
    m_model->clear();
    m_list.reset();
    Trap([&] {
        // The rows are read as the grid shows them; the dates in the regional
        // format as it stands now.
        m_list = cPBK::List(App().strNPWP, f.pasal, f.month, f.year);
        const Fmt::Dates date;
        // The function holds its own shared pointer to the list, which keeps the rows alive for as
        // long as the model may ask for a cell, even after m_list is reset.
        m_model->setRows(m_list->count(), [list = m_list, date](int row, int column) {
            const PBKRow &r = list->row(row);
            switch (column) {
            case 0:
                return QString::number(row + 1);
            case 1:
                return r.noBukti;
            case 2:
                return r.month;
            case 3:
                return r.year;
            case 4:
                return date(r.berlaku);
            default:
                return Fmt::amount(r.jumlah);
            }
        });
        txtJmlPBK->setText(Fmt::amount(m_list->total()));
    });
    (f.editable ? cmdBaru : cmdUbah)->setFocus();
}

QString frmDaftarPBK::selectedNumber() const
{
    const QItemSelectionModel *sel = lstPBK->selectionModel();
    if (!sel || !sel->hasSelection())
        return QString();
    // selectedRows() holds only fully selected rows; if there is none, value(0) is an invalid
    // index with row -1, which the range test below turns into an empty number.
    const int row = sel->selectedRows().value(0).row();
    return m_list && row >= 0 && row < m_list->count() ? m_list->row(row).noBukti : QString();
}

void frmDaftarPBK::handOver()
{
    // The entry window takes over the locked menus before this list lets go.
    auto *entry = new frmPBK;
    entry->showChild();
    closeWindow();
}

void frmDaftarPBK::cmdBaru_Click()
{
    const PaymentFamily f = PaymentFamily::current();
    App().setEntryModeNew();
    // Always a fresh draft: one left behind by an earlier entry is replaced.
    cPBK().AddNew(f.pasal, cPBK::Draft, f.month, f.year);
    // The draft has to be stored by now, because the entry window opens the record that strNoBukti
    // names.
    App().strNoBukti = cPBK::Draft;
    handOver();
}

void frmDaftarPBK::cmdUbah_Click()
{
    const QString no = selectedNumber();
    if (no.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    // With intBaru at 0 the entry window shows the stored number and codes; at 1 it would start
    // with an empty number and the first choices.
    App().intBaru = 0;
    App().intUbah = 1;
    App().intDariDaftar = 1;
    App().strNoBukti = no;
    handOver();
}

void frmDaftarPBK::cmdHapus_Click()
{
    const QString no = selectedNumber();
    if (no.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus"));
        return;
    }
    // Anything but Yes, including closing the question, leaves the record as it is.
    if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    App().strNoBukti = no;
    const PaymentFamily f = PaymentFamily::current();
    {
        // The block ends the wait cursor before the message below waits for the user.
        WaitCursor wait;
        cPBK().DeleteRecord(App().strNPWP, f.pasal, no, f.month, f.year);
    }
    ShowInfo(QStringLiteral("Data Berhasil Dihapus"));
    refresh();
}

void frmDaftarPBK::onUnload()
{
    // Trapped so that a failing update does not throw out of the closing of the window.
    Trap([] {
        const PaymentFamily f = PaymentFamily::current();
        if (f.editable)
            cPBK().UpdSPTInduk(App().strNPWP, f.kdForm, qint16(f.month), qint16(f.year), qint16(f.revision));
    });
}
