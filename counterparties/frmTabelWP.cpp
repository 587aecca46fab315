/*
 * Pages through the counterparty table and adds, changes or deletes its records. m_filter, m_count
 * and m_page, with the page size read from its box, decide which rows showPage fetches. setBrowse
 * switches between browsing, with the entry fields locked, and entry, with the list closed and
 * Simpan open. In entry mode m_edit tells an update from an insert, and the m_loaded fields hold
 * the identity of the record being changed. After a save or a delete, loadList counts again and
 * returns to the first page.
 */
#include "counterparties/frmTabelWP.h"

#include "counterparties/PartnerModel.h"

#include "common/AppState.h"
#include "common/CounterpartyCheck.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "library/core/Scaled.h"
#include "library/core/TransactionGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <limits>

frmTabelWP::frmTabelWP(QWidget *parent)
    : ChildWindow(QStringLiteral("frmTabelWP"), QStringLiteral("Tabel Wajib Pajak"), HelpContext, parent)
{
    buildUi();
}

void frmTabelWP::onActivate()
{
    Trap([this] { Form_Activate(); });
}

void frmTabelWP::onUnload()
{
    m_count = 0;
    m_model->clear();
}

void frmTabelWP::Form_Activate()
{
    EnableMainMenu(false);
    if (MainWindowHost *h = mainWindowHost())
        h->setMenuEnabled(QStringLiteral("mnuFile"), false);
    m_edit = false;
    setBrowse(true);
    // Set before showPage, which takes the page size from this box.
    txtData->setText(QStringLiteral("50"));
    m_page = 1;
    cmbKriteria->setCurrentIndex(0);
    m_filter = cPartnerInfo::All;
    m_count = cPartnerInfo().count(m_filter);
    cmbJenisWP->setCurrentIndex(0);
    showPage();
}

void frmTabelWP::loadList()
{
    // Cleared first, so that a count that throws leaves the window with zero records and not with
    // the total of the former filter.
    m_count = 0;
    // Browsing is restored before the query, so a failed read does not leave the entry fields
    // open. It also enables cmbKriteria, which showPage gives the focus.
    setBrowse(true);
    m_page = 1;
    // The index is cast directly, so the entries of the combo box must keep the order of the
    // Filter values.
    m_filter = cPartnerInfo::Filter(cmbKriteria->currentIndex());
    m_count = cPartnerInfo().count(m_filter);
    showPage();
}

int frmTabelWP::pageSize() const
{
    // The box takes the comma too: a page size of 2,5 shows three rows a page.
    const Scaled::Reading typed = Scaled::readIndonesian(txtData->text(), 2);
    // Unreadable, zero or negative input falls back to 50 here; txtData_Validate is where the user
    // is told.
    if (!typed.ok() || typed.value <= 0)
        return 50;
    // The value is in hundredths and is rounded up: 2,5 reads as 250, and (250 + 99) / 100 gives
    // 3, while 50 reads as 5000 and stays 50. The cap keeps the result within int.
    return int(std::min<qint64>((typed.value + 99) / 100, std::numeric_limits<int>::max()));
}

int frmTabelWP::pageCount() const
{
    const int n = m_count;
    // Rounds up so a part-filled last page counts: 101 records at 50 a page give (101 + 49) / 50 =
    // 3. An empty table still counts as one page.
    return n == 0 ? 1 : (n + pageSize() - 1) / pageSize();
}

void frmTabelWP::showPage()
{
    const int size = pageSize();
    if (m_count == 0) {
        m_model->clear();
        m_page = 1;
        txtPage->setText(QStringLiteral("Halaman 1 Dari 1 Halaman"));
    } else {
        const qint64 offset = qint64(m_page - 1) * size;
        // The page size may have changed since m_page was set: page 3 of 101 records starts at 100
        // with 50 a page, but at 120 with 60. Form_Activate then resets filter, size and page and
        // calls showPage itself, hence the return.
        if (offset >= m_count) {
            Form_Activate();
            return;
        }
        // The offset is below m_count here, so it fits an int.
        m_model->setRows(cPartnerInfo().page(m_filter, int(offset), size));
        txtPage->setText(QStringLiteral("Halaman %1 Dari %2 Halaman").arg(m_page).arg(pageCount()));
    }
    // The tick for all rows belonged to the page just replaced.
    chkAll->setChecked(false);
    cmbKriteria->setFocus();
}

void frmTabelWP::cmbKriteria_Click()
{
    Trap([this] { loadList(); });
}

void frmTabelWP::cmdFirstLast_Click(int index)
{
    Trap([&] {
        // The last page is worked out from the size now in the box, not from the size last shown.
        m_page = index == 0 ? 1 : pageCount();
        showPage();
    });
}

void frmTabelWP::cmdNextPrevPg_Click(int index)
{
    Trap([&] {
        // Index 0 goes back and 1 goes forward; at either end the press does nothing.
        if (index == 0 && m_page > 1) {
            --m_page;
            showPage();
        } else if (index == 1 && m_page < pageCount()) {
            ++m_page;
            showPage();
        }
    });
}

bool frmTabelWP::txtData_Validate()
{
    const Scaled::Reading typed = Scaled::readIndonesian(txtData->text(), 2);
    if (!typed.ok() || typed.value <= 0) {
        ShowInfo(QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
        return false;
    }
    // The old page number was counted in pages of another size, so paging starts again.
    m_page = 1;
    return Trap([this] { showPage(); });
}

void frmTabelWP::lvTabelWP_Click(int row)
{
    // While the list is disabled the entry fields hold typed values, which a click must not
    // overwrite.
    if (row < 0 || row >= m_model->rowCount() || !lvTabelWP->isEnabled())
        return;
    if (chkAll->isChecked()) {
        chkAll->setChecked(false);
        m_model->setAllChecked(false);
    }
    // Read after the reset above, so clicking one row while all are ticked selects that row
    // instead of clearing the entry.
    const bool wasTicked = m_model->isChecked(row);
    m_model->setAllChecked(false);
    if (wasTicked) {
        clearEntry();
        return;
    }
    m_model->setChecked(row, true);
    fillEntry(row);
}

void frmTabelWP::chkAll_Click()
{
    if (m_model->rowCount() == 0) {
        chkAll->setChecked(false);
        return;
    }
    m_model->setAllChecked(chkAll->isChecked());
}

void frmTabelWP::fillEntry(int row)
{
    const Partner &p = m_model->row(row);
    txtFld[0]->setText(p.nama.trimmed());
    txtAlamat->setPlainText(p.alamat.trimmed());
    txtFld[2]->setText(p.kodePos.trimmed());
    txtFld[3]->setText(p.telepon.trimmed());
    txtFld[4]->setText(p.merek.trimmed());
    txtFld[5]->setText(p.kodeFaktur.trimmed());
    // The loaded NPWP is taken back from the mask below, so later comparisons use the same form
    // that typed() returns.
    mskNPWP->setDigits(p.npwp);
    cmbJenisWP->setCurrentIndex(p.jenis == 1 ? 0 : 1);
    // The NPWP alone does not identify a record, since a nil one may be shared by several
    // counterparties. Name and address are therefore kept with it, and update receives all three.
    m_loadedNpwp = mskNPWP->digits();
    m_loadedNama = p.nama.trimmed();
    m_loadedAlamat = p.alamat.trimmed();
}

void frmTabelWP::clearEntry()
{
    // The array can hold null entries, as the address has its own box, so each pointer is tested.
    for (QLineEdit *e : txtFld)
        if (e)
            e->clear();
    txtAlamat->clear();
    mskNPWP->setDigits(QString());
    cmbJenisWP->setCurrentIndex(0);
}

void frmTabelWP::lockEntry(bool locked)
{
    QList<QWidget *> fields = {mskNPWP, txtAlamat, cmbJenisWP};
    for (QLineEdit *e : txtFld)
        if (e)
            fields << e;
    for (QWidget *w : fields) {
        w->setEnabled(!locked);
        Look::setReadOnly(w, locked);
    }
}

void frmTabelWP::setBrowse(bool browse)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cmbKriteria, lvTabelWP, chkAll, txtData, txtPage,
                                                       cmdFirstLast[0], cmdFirstLast[1], cmdNextPrevPg[0],
                                                       cmdNextPrevPg[1], cmdTambah, cmdEdit, cmdHapus})
        w->setEnabled(browse);
    // Simpan is open exactly when the list controls are closed, which is why cmdSimpan_Click can
    // use its state as the mode test.
    cmdSimpan->setEnabled(!browse);
    lockEntry(browse);
}

void frmTabelWP::cmdTambah_Click()
{
    m_model->setAllChecked(false);
    clearEntry();
    setBrowse(false);
    // Must follow clearEntry, which sets the index to 0; a new record thus starts as type 2.
    cmbJenisWP->setCurrentIndex(1);
    m_edit = false;
    mskNPWP->setFocus();
}

void frmTabelWP::cmdEdit_Click()
{
    const QList<int> ticked = m_model->checkedRows();
    if (ticked.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Diubah !"));
        return;
    }
    if (ticked.size() > 1) {
        ShowInfo(QStringLiteral("Pilih Salah Satu Data Yang Akan Diubah"));
        return;
    }
    // A row ticked through chkAll has not filled the fields, so they are loaded here, together
    // with the former identity the update needs.
    fillEntry(ticked.front());
    m_edit = true;
    setBrowse(false);
    mskNPWP->setFocus();
}

bool frmTabelWP::mskNPWP_Validate()
{
    const QString v = mskNPWP->digits().trimmed();
    using R = CounterpartyCheck::Result;
    switch (CounterpartyCheck::classify(v)) {
    case R::Empty:
        ShowInfo(QStringLiteral("NPWP WP Harus Diisi"));
        return false;
    case R::WrongLength:
        ShowInfo(QStringLiteral("Panjang Data NPWP WP Harus 15 Digit"));
        return false;
    // A nil NPWP may repeat, so it skips the lookup below; cmdSimpan_Click compares it together
    // with name and address.
    case R::Nil:
        return true;
    case R::KppInvalid:
        ShowInfo(QStringLiteral("Kode KPP Tidak Valid"));
        return false;
    case R::Invalid:
        ShowInfo(QStringLiteral("NPWP Tidak Valid"));
        return false;
    default:
        break;
    }
    bool taken = false;
    if (!Trap([&] { taken = cPartnerInfo().hasNpwp(v); }))
        return false;
    // A registered NPWP is accepted only when it is the one the record under change already had.
    if (taken && (!m_edit || v != m_loadedNpwp)) {
        ShowInfo(QStringLiteral("NPWP WP Tersebut Telah Terdaftar, Silahkan Ganti NPWP Tersebut"));
        return false;
    }
    return true;
}

Partner frmTabelWP::typed() const
{
    Partner p;
    p.npwp = mskNPWP->digits();
    p.nama = txtFld[0]->text().trimmed();
    p.kodeFaktur = txtFld[5]->text().trimmed();
    // Reverses fillEntry: index 0 is type 1 and the other entry is type 2.
    p.jenis = cmbJenisWP->currentIndex() == 0 ? 1 : 2;
    p.alamat = cPartnerInfo::oneLine(txtAlamat->toPlainText());
    p.kodePos = txtFld[2]->text().trimmed();
    p.telepon = txtFld[3]->text().trimmed();
    p.merek = txtFld[4]->text().trimmed();
    return p;
}

void frmTabelWP::cmdSimpan_Click()
{
    if (!cmdSimpan->isEnabled())
        return;
    if (txtFld[0]->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("Nama WP Harus Diisi"));
        txtFld[0]->setFocus();
        return;
    }
    if (txtAlamat->toPlainText().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("Alamat WP Harus Diisi"));
        txtAlamat->setFocus();
        return;
    }
    // The NPWP box's own check, also when the focus is elsewhere.
    if (!mskNPWP_Validate()) {
        mskNPWP->setFocus();
        return;
    }
    const Partner p = typed();
    if (cPartnerInfo::isNilNpwp(p.npwp)) {
        bool found = false;
        if (!Trap([&] { found = cPartnerInfo().hasNil(p.npwp, p.nama, p.alamat); }))
            return;
        // A nil record saved with the same identity, say with only a new telephone number, would
        // find itself; own lets it through.
        const bool own = m_edit && p.npwp == m_loadedNpwp && p.nama == m_loadedNama && p.alamat == m_loadedAlamat;
        if (found && !own) {
            ShowInfo(QStringLiteral(
                         "NPWP Nihil Dengan : \r\n\r\nNama     : %1\r\nAlamat   : %2\r\n\r\nTersebut Telah Terdaftar")
                         .arg(p.nama, p.alamat));
            mskNPWP->setFocus();
            return;
        }
    }
    const MsgResult answer = MsgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"), MsgButtons::YesNoCancel,
                                    MsgIcon::Question, QStringLiteral("KONFIRMASI"));
    // Cancel goes back to the typed values, No drops them and leaves entry mode, and Yes stores
    // them first.
    if (answer == MsgResult::Cancel) {
        mskNPWP->setFocus();
        return;
    }
    if (answer == MsgResult::Yes) {
        const bool stored = Trap([&] {
            cPartnerInfo t;
            if (m_edit)
                t.update(m_loadedNpwp, m_loadedNama, m_loadedAlamat, p);
            else
                t.insert(p);
        });
        if (!stored)
            return; // the window stays in add or edit mode with the typed values
        ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
    }
    // Reached after a successful store and after No alike; loadList then locks the fields again.
    clearEntry();
    m_edit = false;
    Trap([this] { loadList(); });
}

void frmTabelWP::cmdHapus_Click()
{
    const QList<int> ticked = m_model->checkedRows();
    if (ticked.isEmpty()) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus !"));
        return;
    }
    if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan Dihapus?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    int deleted = 0;
    const bool done = Trap([&] {
        cPartnerInfo t;
        // All ticked rows share one transaction, and commit is reached only after the last
        // removal. An error on the third row therefore leaves the first two uncommitted as well.
        TransactionGuard tx(t.database());
        for (int r : ticked) {
            // The ticked numbers are positions in the model, so the list must not be reloaded
            // before this loop ends.
            const Partner &p = m_model->row(r);
            deleted += t.remove(p.npwp, p.nama, p.alamat);
        }
        tx.commit();
    });
    if (!done)
        return;
    // The total is the sum of what remove returned, not the number of ticks, so it can be 0
    // although rows were ticked.
    ShowInfo(deleted > 0 ? QStringLiteral("Data Berhasil Dihapus\r\nJumlah Data Yang Dihapus : %1").arg(deleted)
                         : QStringLiteral("Tidak Ada Data Yang Dihapus"));
    chkAll->setChecked(false);
    clearEntry();
    Trap([this] { loadList(); });
}
