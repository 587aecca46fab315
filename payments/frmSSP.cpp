/*
 * Shows two grids for the open return: what it says must be paid, and the deposits recorded for
 * its period, which can be added, opened and deleted. The methods that need the return read
 * PaymentFamily::current() at the time they run. RefreshList gives the paid grid and m_rows the
 * same list, so a grid row number is also an index into m_rows, and selectedSsp rests on that.
 * Adding and editing go through a modal entry window that calls RefreshList as it unloads, while
 * deleting refreshes here. On closing, an editable return is passed to UpdSPTInduk.
 */
#include "payments/frmSSP.h"

#include "payments/LazyRowsModel.h"
#include "payments/frmSSPDetail.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/NamedButton.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/payments/SSPDibayar.h"
#include "library/payments/SSPList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Builds a box that only code writes to: read-only, and passed over by Tab and mouse because it
// takes no focus.
QLineEdit *totalBox(const char *name, QWidget *parent)
{
    auto *t = new QLineEdit(QStringLiteral("0"), parent);
    t->setObjectName(QLatin1String(name));
    BoxWidth::amountBox(t);
    t->setFocusPolicy(Qt::NoFocus);
    Look::setReadOnly(t, true);
    t->setMaximumWidth(180);
    return t;
}

} // namespace

frmSSP::frmSSP(QWidget *parent) : ChildWindow(QStringLiteral("frmSSP"), QStringLiteral("Daftar SSP"), 10057, parent)
{
    auto *top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Daftar Surat Setoran Pajak Yang Harus Dibayar (Berdasarkan Kode MAP dan "
                                             "Kode Jenis Setoran Pada SPT Induk):"),
                              this));
    lvSSPDibayar = new QTableView(this);
    lvSSPDibayar->setObjectName(QStringLiteral("lvSSPDibayar"));
    m_payable = new LazyRowsModel({QStringLiteral("No."), QStringLiteral("Kode MAP(Lama) / Kode Jenis Setoran"),
                                   QStringLiteral("Kode MAP(Baru) / Kode Jenis Setoran"),
                                   QStringLiteral("Jumlah SSP Yang Harus Dibayar (Rp.)")},
                                  {3}, this);
    Grid::setUp(lvSSPDibayar, m_payable, {600, 3600, 3600, 3600});
    // Display only: keyboard focus is left to the paid list, the one grid whose selection is used.
    lvSSPDibayar->setFocusPolicy(Qt::NoFocus);
    top->addWidget(lvSSPDibayar, 2);
    txtJmlDbyr = totalBox("txtJmlDbyr", this);
    auto *payTotal = new QHBoxLayout;
    payTotal->addStretch();
    payTotal->addWidget(new QLabel(QStringLiteral("Jumlah Total (Rp.) :"), this));
    payTotal->addWidget(txtJmlDbyr);
    top->addLayout(payTotal);

    top->addWidget(new QLabel(QStringLiteral("Daftar Surat Setoran Pajak Yang Telah Dibayar:"), this));
    lstSSP = new QTableView(this);
    lstSSP->setObjectName(QStringLiteral("lstSSP"));
    m_paid = new LazyRowsModel({QStringLiteral("No."), QStringLiteral("Tgl. SSP"), QStringLiteral("Zuzo Pajak"),
                                QStringLiteral("Kode MAP (Lama)"), QStringLiteral("Kode MAP (Baru)"),
                                QStringLiteral("Kode Jenis Setoran"), QStringLiteral("Nilai SSP (Rp)"),
                                QStringLiteral("NTPP"), QStringLiteral("TableKey")},
                               {6}, this);
    Grid::setUp(lstSSP, m_paid, {700, 1400, 1800, 1500, 1500, 1700, 2000, 2600, 0});
    lstSSP->horizontalHeader()->setStretchLastSection(false);
    lstSSP->setColumnHidden(8, true); // TableKey: kept, never shown
    top->addWidget(lstSSP, 3);

    cmdNew = namedButton("cmdNew", QStringLiteral("&Baru"), this);
    cmdEdit = namedButton("cmdEdit", QStringLiteral("&Ubah"), this);
    cmdDel = namedButton("cmdDel", QStringLiteral("Ha&pus"), this);
    cmdClose = namedButton("cmdClose", QStringLiteral("&Tutup"), this);
    cmdHelp = namedButton("cmdHelp", QStringLiteral("&Help"), this);
    txtJmlSSP = totalBox("txtJmlSSP", this);
    auto *bottom = new QHBoxLayout;
    for (QPushButton *b : {cmdNew, cmdEdit, cmdDel, cmdClose, cmdHelp})
        bottom->addWidget(b);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("Jumlah Total SSP (Rp.) :"), this));
    bottom->addWidget(txtJmlSSP);
    top->addLayout(bottom);

    // Trap is put round the handlers here because cmdEdit_Click calls the library with none of its
    // own.
    connect(cmdNew, &QPushButton::clicked, this, [this] { Trap([this] { cmdNew_Click(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { Trap([this] { cmdEdit_Click(); }); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { Trap([this] { cmdDel_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    // The same path as the Ubah button, so on a return that is not editable a double click still
    // opens the SSP.
    connect(lstSSP, &QTableView::doubleClicked, this, [this] { Trap([this] { cmdEdit_Click(); }); });
    // F5 anywhere in the window rebuilds the paid list.
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // Limits F5 to the times when the focus is in this window or one of its children.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { RefreshList(); });
    resize(960, 560);
}

void frmSSP::onActivate()
{
    const PaymentFamily f = PaymentFamily::current();
    // A return that is not editable still lets its SSPs be opened, under the label Lihat, but not
    // added or deleted.
    if (!f.editable) {
        cmdEdit->setText(QStringLiteral("&Lihat"));
        cmdDel->setEnabled(false);
        cmdNew->setEnabled(false);
    }
    RefreshSSPDibayar();
    RefreshList();
    setWindowTitle(QStringLiteral("Daftar SSP : %1 (%2)").arg(App().strNamaWP, Fmt::npwp(App().strNPWP)));
}

void frmSSP::RefreshSSPDibayar()
{
    // Emptied before the library is asked, so a failed recomputation does not leave earlier
    // figures on show. RefreshList differs: it replaces its rows only once the new list is there.
    m_payable->clear();
    txtJmlDbyr->setText(QStringLiteral("0"));
    Trap([this] {
        const PaymentFamily f = PaymentFamily::current();
        const SSPDibayar d = SSPDibayar::forReturn(f.kdForm, App().strNPWP, f.month, f.year, f.revision);
        // The function below captures this list by value, because d is gone by the time the grid
        // asks for a row.
        const QList<SSPDibayar::Line> lines = d.lines;
        m_payable->setRows(int(lines.size()), [lines](int row, int column) {
            const SSPDibayar::Line &l = lines.at(row);
            switch (column) {
            case 0:
                // The number comes with the line, whereas the paid list counts its own rows.
                return QString::number(l.no);
            case 1:
                return l.oldCode;
            case 2:
                return l.newCode;
            default:
                return Fmt::amount(l.amount);
            }
        });
        txtJmlDbyr->setText(Fmt::amount(d.total));
    });
}

void frmSSP::RefreshList()
{
    Trap([this] {
        const PaymentFamily f = PaymentFamily::current();
        // The count and the total now, a row when the grid shows it.
        std::shared_ptr<const SSPList> rows = cSSP().ListSSP(App().strNPWP, f.periodText(), f.kdForm);
        // Must be the very list the model reads from. If only one of the two were replaced,
        // selectedSsp could return another SSP than the one highlighted.
        m_rows = rows;
        m_paid->setRows(rows->count(), [rows](int row, int column) {
            const SSPRow &r = rows->row(row);
            switch (column) {
            case 0:
                return QString::number(row + 1);
            case 1:
                return r.tglSSP.toString(QStringLiteral("dd/MM/yyyy"));
            case 2:
                return monthYear(r.month, r.year);
            case 3:
                return r.kdMAP;
            case 4:
                return r.kdMAPBaru;
            case 5:
                return r.kdJnsStr;
            case 6:
                return Fmt::amount(r.jmlByr);
            case 7:
                return r.ntpp;
            default:
                // Column 8, which is hidden. Code that needs the key takes it from the SSPRow and
                // not from this text.
                return QString::number(r.tableKey);
            }
        });
        txtJmlSSP->setText(Fmt::amount(rows->total()));
    });
}

// Turns the highlighted grid row into its SSPRow by looking it up in m_rows. The row is returned
// by value, so callers can go on using it after RefreshList has replaced the list. The entry
// window calls this too, for the values the SSP had before the edit.
std::optional<SSPRow> frmSSP::selectedSsp() const
{
    const QItemSelectionModel *sel = lstSSP->selectionModel();
    // m_rows is null until the first RefreshList has succeeded.
    if (!m_rows || !sel || !sel->hasSelection())
        return std::nullopt;
    // selectedRows gives only rows selected across their full width. With none, the default index
    // has row -1, which the range test below turns into nothing.
    const int row = sel->selectedRows().value(0, QModelIndex()).row();
    if (row < 0 || row >= m_rows->count())
        return std::nullopt;
    return m_rows->row(row);
}

void frmSSP::openEntry(bool addNew, qint64 tableKey)
{
    // The entry window lives only for this call. Its list, key and mode must be set before
    // showModal, because it reads them while it opens.
    frmSSPDetail detail(this);
    detail.setList(this);
    detail.Key_Table = tableKey;
    detail.bAddNew = addNew;
    detail.showModal(window()); // over the main window that holds the list
}

void frmSSP::cmdNew_Click()
{
    openEntry(true, 0); // the entry window rebuilds the list as it closes
}

void frmSSP::cmdEdit_Click()
{
    const PaymentFamily f = PaymentFamily::current();
    // Tested before the selection, so that an empty list is reported as empty and the user is not
    // told to pick a row.
    if (m_paid->rowCount() == 0) {
        ShowInfo(QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
        return;
    }
    const std::optional<SSPRow> r = selectedSsp();
    if (!r) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Di Ubah!"));
        return;
    }
    // The grid holds the rows as they were when last read, so the SSP may have been deleted since.
    // Asked with the row's own values and key, IsSSPBaru answers true when no such SSP is stored
    // any more.
    const bool gone = cSSP().IsSSPBaru(f.pasal, App().strNPWP, f.periodText(), r->kdMAP, r->ntpp, r->kdJnsStr,
                                       r->tglSSP.toString(QStringLiteral("dd/MM/yyyy")), r->tableKey);
    if (gone) {
        ShowInfo(QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
        // Takes the vanished row out of the grid.
        RefreshList();
    } else {
        openEntry(false, r->tableKey); // the entry window rebuilds the list as it closes
    }
}

void frmSSP::cmdDel_Click()
{
    const PaymentFamily f = PaymentFamily::current();
    if (m_paid->rowCount() == 0) {
        ShowInfo(QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
        return;
    }
    const std::optional<SSPRow> r = selectedSsp();
    if (!r) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus!"));
        return;
    }
    // Any answer but Yes leaves before the library is touched.
    if (MsgBox(QStringLiteral("Apakah Data SSP Tersebut Akan Dihapus?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    const QString day = r->tglSSP.toString(QStringLiteral("dd/MM/yyyy"));
    cSSP ssp;
    const bool fine = Trap([&] {
        // Checked after the question is answered, since the SSP can disappear while the question
        // is open.
        if (ssp.IsSSPBaru(f.pasal, App().strNPWP, f.periodText(), r->kdMAP, r->ntpp, r->kdJnsStr, day, r->tableKey)) {
            ShowInfo(QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
        } else {
            // Takes the same values as the check above, so the SSP found there is the one deleted.
            ssp.HapusSSP(f.pasal, App().strNPWP, f.periodText(), r->kdMAP, r->ntpp, r->kdJnsStr, day, r->tableKey);
            ShowInfo(QStringLiteral("Data Berhasil Dihapus"));
        }
    });
    Q_UNUSED(fine);
    // Runs whatever the outcome, so the grid shows what is stored even after a failed or needless
    // delete.
    RefreshList();
}

void frmSSP::onUnload()
{
    Trap([] {
        const PaymentFamily f = PaymentFamily::current();
        // There is no test for changes: closing an editable return runs the update even if no SSP
        // was touched, and closing any other writes nothing.
        if (f.editable)
            cSSP().UpdSPTInduk(App().strNPWP, f.kdForm, qint16(f.month), qint16(f.year), qint16(f.revision));
    });
}
