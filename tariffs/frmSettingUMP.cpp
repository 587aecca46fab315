/*
 * Lists the minimum-wage periods and lets the user add, change and delete them. The rows are the
 * working copy: ticking one parses its texts back into the boxes, and deleting takes the codes
 * from the first column. Adding or changing locks the list until IsiDaftarUMP() reads it again,
 * which ends the entry whether it was saved or declined. The date rules serve both as validators
 * of the pickers and as checks before saving.
 */
#include "tariffs/frmSettingUMP.h"

#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/Clock.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/tariffs/cUMP.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

frmSettingUMP::frmSettingUMP(QWidget *parent)
    : PeriodWindow(
          {QStringLiteral("frmSettingUMP"),
           QStringLiteral("Setting Upah Minimum Provinsi"),
           10195,
           {QStringLiteral("Kode UMP                      :"), QStringLiteral("UMP Per Bulan               :")},
           QStringLiteral("Tanggal Awal Berlaku   :"),
           QStringLiteral("Tanggal Akhir Berlaku  :"),
           QStringLiteral("Daftar Upah Minimum Provinsi"),
           QStringLiteral("Pilih Semua"),
           {QStringLiteral("Kode UMP."), QStringLiteral("UMP (Rp.)"), QStringLiteral("Tgl Awal Berlaku"),
            QStringLiteral("Tgl Akhir Berlaku")},
           {600, 3000, 2000, 2000},
           {1},
           true,
           10196,
           10197,
           10198},
          parent)
{
    txtFields.at(1)->setMaxLength(15);
    KosongkanData();
    setButtons(true, false, false, false);

    connect(lvPTKP, &QTableView::clicked, this, [this](const QModelIndex &i) { Trap([&] { lvPTKP_Click(i.row()); }); });
    // toggled also fires when code changes the tick, unlike clicked. clearSelectAll() depends on
    // this to unmark the rows through Check1_Changed().
    connect(Check1, &QCheckBox::toggled, this, [this] { Trap([this] { Check1_Changed(); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { Trap([this] { cmdAdd_Click(); }); });
    connect(cmdEd, &QPushButton::clicked, this, [this] { Trap([this] { cmdEd_Click(); }); });
    Validation::onAction(cmdUpdate, [this] { cmdUpdate_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { Trap([this] { cmdDelete_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeWindow(); });

    // Enter in the amount box: an empty box becomes 0, shown "#,##0.00"; on to the start.
    onAmountEnter(1, [this] {
        if (txtFields.at(1)->text().trimmed().isEmpty())
            txtFields.at(1)->setText(QStringLiteral("0"));
        showAmount(1);
        DTPicker1[0]->setFocus();
    });
    KeyAction::onEnterOrTab(DTPicker1[0], [this] { DTPicker1[1]->setFocus(Qt::TabFocusReason); });
    KeyAction::onEnterOrTab(DTPicker1[1], [this] { cmdUpdate->setFocus(Qt::TabFocusReason); });
    Validation::setValidator(DTPicker1[0], [this] { return startAccepted(); });
    Validation::setValidator(DTPicker1[1], [this] { return endAccepted(); });
}

void frmSettingUMP::onLoad()
{
    IsiDaftarUMP();
}

void frmSettingUMP::IsiDaftarUMP()
{
    Trap([this] {
        const QList<cUMP::Period> periods = cUMP().rsData();
        std::vector<QStringList> list;
        for (const cUMP::Period &p : periods)
            list.push_back({QString::number(p.code), Fmt::amount2(p.amount), Fmt::date(p.start), Fmt::date(p.end)});
        rows()->setRows(std::move(list));
        if (periods.isEmpty())
            ShowInfo(QStringLiteral("Daftar UMP Belum Terisi"));
    });
    // These steps stand outside the Trap, so the window returns to browsing with empty boxes and
    // an unlocked list even if reading failed.
    KosongkanData();
    setFields(false, false);
    setButtons(true, false, false, false);
    lvPTKP->setEnabled(true);
    Check1->setEnabled(true);
}

void frmSettingUMP::KosongkanData()
{
    txtFields.at(0)->clear();
    txtFields.at(1)->clear();
    setDate(0, Clock::today());
    setDate(1, Clock::today());
}

void frmSettingUMP::clearSelectAll()
{
    Check1->setChecked(false); // unmarks every row when it was ticked
}

// Reads the period from the row's texts, so the columns must stay in the order code, amount,
// start, end, and the dates must be in a form that Fmt::parseDate can read back.
void frmSettingUMP::TampilData(bool show, int row)
{
    if (!show) {
        KosongkanData();
        setButtons(true, false, false, false);
        return;
    }
    const QStringList &r = rows()->row(row);
    txtFields.at(0)->setText(r.value(0).trimmed());
    txtFields.at(1)->setText(r.value(1).trimmed());
    setDate(0, Fmt::parseDate(r.value(2)));
    setDate(1, Fmt::parseDate(r.value(3)));
    setButtons(true, true, false, true);
}

void frmSettingUMP::lvPTKP_Click(int row)
{
    // Select-all is undone first. If it was ticked, all rows are unmarked before the clicked one
    // is toggled, and the boxes then follow the tick that row ends up with.
    clearSelectAll();
    if (rows()->rowCount() == 0 || row < 0)
        return;
    CheckList::toggleOnly(rows(), row);
    TampilData(rows()->isChecked(row), row);
}

void frmSettingUMP::Check1_Changed()
{
    if (rows()->rowCount() == 0) {
        if (Check1->isChecked()) {
            // Taking the tick back would fire toggled and enter this method again, so the signal
            // is blocked for the moment.
            const QSignalBlocker quiet(Check1);
            Check1->setChecked(false);
        }
        return;
    }
    rows()->setAllChecked(Check1->isChecked());
    setButtons(true, false, false, Check1->isChecked());
}

void frmSettingUMP::enterMode()
{
    setFields(true, true);
    setButtons(false, false, true, false);
    // With the list and select-all locked, no click can overwrite the boxes during an entry.
    // IsiDaftarUMP() unlocks both.
    lvPTKP->setEnabled(false);
    Check1->setEnabled(false);
    txtFields.at(1)->setFocus();
}

void frmSettingUMP::cmdAdd_Click()
{
    // This must come before enterMode(): unticking select-all runs Check1_Changed(), which sets
    // the buttons for browsing and would undo those set for entry.
    clearSelectAll();
    const std::optional<cUMP::Period> last = cUMP().GetUMPAkhir();
    if (!last) {
        txtFields.at(0)->setText(QStringLiteral("1"));
        setDate(0, Clock::today());
        setDate(1, Clock::today());
    } else {
        if (last->code >= 32767)
            throw LibraryError(QStringLiteral("Overflow: Kode UMP Tidak Boleh Melebihi 32767"));
        txtFields.at(0)->setText(QString::number(last->code + 1));
        // The new period starts on the last day of the one before.
        setDate(0, last->end);
        // The proposed end is the last day of the following year: after code 4 ending 31-12-2007
        // comes code 5, from 31-12-2007 to 31-12-2008. In the first period both dates are today,
        // and endAccepted() wants a later end.
        setDate(1, QDate(last->end.year() + 1, 12, 31));
    }
    enterMode();
}

void frmSettingUMP::cmdEd_Click()
{
    clearSelectAll();
    enterMode();
}

// Compares the start with the end of the period whose code is one lower. The shared day is
// allowed: if that period ends 31-12-2007, a start on 31-12-2007 passes and 30-12-2007 is refused.
// Where no such code is stored, any start passes.
bool frmSettingUMP::startAccepted()
{
    const std::optional<cUMP::Period> before = cUMP().find(qint16(txtFields.at(0)->text().trimmed().toInt() - 1));
    if (before && date(0) < before->end) {
        ShowInfo(QStringLiteral("Tanggal Awal Berlaku Tidak Boleh Kurang Dari Tanggal Akhir Berlaku Zuzo Sebelumnya"));
        return false;
    }
    return true;
}

// The end must lie after the start, so a period of a single day is refused.
bool frmSettingUMP::endAccepted()
{
    if (date(1) <= date(0)) {
        ShowInfo(QStringLiteral("Tanggal Akhir Berlaku Tidak Boleh Kurang Dari Tanggal Awal Berlaku"));
        return false;
    }
    return true;
}

void frmSettingUMP::cmdUpdate_Click()
{
    if (!ask(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"))) {
        IsiDaftarUMP();
        return;
    }
    // The date rules run again here because an entry can be saved without either picker having
    // been visited, and a refusal sends the focus to the picker concerned.
    if (!startAccepted()) {
        DTPicker1[0]->setFocus();
        return;
    }
    if (txtFields.at(0)->text().isEmpty() || txtFields.at(1)->text().isEmpty()) {
        ShowInfo(QStringLiteral("Anda Tidak Lengkap Mengisi Data"));
        return;
    }
    if (!endAccepted()) {
        DTPicker1[1]->setFocus();
        return;
    }
    bool ok = false;
    // The local variable hides the method of the same name, even in its own initializer, hence
    // this->.
    const qint64 amount = this->amount(1, &ok);
    if (!ok) {
        ShowInfo(QStringLiteral("Nilai Harus Berupa Angka"));
        txtFields.at(1)->setFocus();
        return;
    }
    cUMP().Save(qint16(txtFields.at(0)->text().trimmed().toInt()), amount, date(0), date(1));
    ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
    IsiDaftarUMP();
}

void frmSettingUMP::cmdDelete_Click()
{
    const QList<int> marked = rows()->checkedRows();
    if (marked.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus !"));
        return;
    }
    if (!ask(QStringLiteral("Apakah Data Tersebut Akan Dihapus?")))
        return;
    int deleted = 0;
    {
        WaitCursor wait;
        TransactionGuard tx;
        // Each marked row is deleted by the code in its first column, within one transaction that
        // is committed after the last delete. The count adds up the rows the database reports, so
        // a code that is already gone adds nothing, and the message follows from the total.
        for (int r : marked) {
            cDataGateway gw;
            gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_UMP_PPH_MASA WHERE KODE_UMP = ?"),
                       {rows()->row(r).value(0).trimmed().toInt()});
            deleted += gw.RowsAffected();
        }
        tx.commit();
    }
    ShowInfo(deleted > 0 ? QStringLiteral("Data Berhasil Dihapus") : QStringLiteral("Tidak Ada Data Yang Dihapus"));
    clearSelectAll();
    IsiDaftarUMP();
}
