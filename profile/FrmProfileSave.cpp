// Saving the profile: the question, the checks, the store, and back to viewing.
#include "profile/FrmProfile.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "library/core/Clock.h"
#include "library/profile/ProfileStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

// Any answer but Yes, a refused check or a failed store leaves the window in editing mode with the
// typed text. Only a completed store reaches backToViewing.
void FrmProfile::cmdSave_Click()
{
    if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), MsgButtons::YesNoCancel, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    if (!checkAndStore())
        return;
    ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
    backToViewing();
}

bool FrmProfile::canSaveTypedWork() const
{
    // The first start: what was typed is the profile the program cannot
    // start without.
    return !bProfilAda && bModeUbah;
}

bool FrmProfile::saveTypedWork()
{
    // The closing question's Ya: the checks of Simpan without its question.
    return checkAndStore();
}

bool FrmProfile::checkAndStore()
{
    // The NPWP is checked only while no profile is stored, with the same npwpError that
    // validateNpwp uses when the field is left.
    if (!bProfilAda) {
        const QString error = npwpError(mskNPWP->digits());
        if (!error.isEmpty()) {
            ShowInfo(error);
            // A disabled field cannot take the focus, so in that case only the message is shown.
            if (mskNPWP->isEnabled())
                mskNPWP->setFocus();
            return false;
        }
    }
    const struct
    {
        int box;
        const char *message;
    } required[] = {
        {2, "Nama Pemotong/Pemungut Pajak Belum Diisi"},
        {3, "Alamat Pemotong/Pemungut Pajak Belum Diisi"},
        {10, "KLU Belum Diisi"},
    };
    // Stops at the first empty box, so the user sees one message at a time. Text made of spaces
    // alone counts as empty.
    for (const auto &r : required) {
        if (m_txt[r.box]->text().trimmed().isEmpty()) {
            ShowInfo(QString::fromLatin1(r.message));
            return false;
        }
    }
    if (CB_Aktivasi14->currentText().isEmpty()) {
        ShowInfo(QStringLiteral("Jenis WP Belum Dipilih"));
        return false;
    }
    // Declared after the last check, so the refusal messages come before it and its scope covers
    // the store.
    WaitCursor wait;
    return SimpanProfile();
}

// Makes no checks of its own; checkAndStore does them first. It gathers the controls into one
// input, stores it, and then updates the status bar and the application state from what the store
// returned.
bool FrmProfile::SimpanProfile()
{
    ProfileStore::Input in;
    in.npwp = mskNPWP->digits();
    // Boxes travel under their index, the hidden 1 and 11 included.
    for (auto it = m_txt.cbegin(); it != m_txt.cend(); ++it)
        in.boxes.insert(it.key(), it.value()->text());
    in.jenisWp = CB_Aktivasi14->currentText();
    in.tahunBukuAwal = DTPicker1->date();
    in.tahunBukuAkhir = DTPicker2->date();
    in.tglIjin = DTPicker3->date();
    in.tglPengukuhan = DTPicker4->date();
    for (int i = 0; i < 5; ++i) {
        in.noUrut[i] = txtAutoNo[i]->text();
        in.formatString[i] = txtFormat[i]->text();
    }

    ProfileStore::Saved s;
    // A failed store returns here, before the status bar or the application state has changed.
    if (!Trap([&] { s = ProfileStore::save(in); }))
        return false;

    // Only a stored taxpayer becomes the current one.
    if (MainWindowHost *host = mainWindowHost()) {
        host->setStatusText(2, s.nama);
        host->setStatusText(3, Fmt::npwp(s.npwp));
        host->setStatusText(1, Fmt::date(Clock::today()));
        host->setStatusText(4, Fmt::time(QTime::currentTime()));
        host->setStatusText(5, QStringLiteral("Orvel RAr Ivad ver.2.0"));
    }
    AppState &app = App();
    app.strNPWP = s.npwp;
    app.strNamaWP = s.nama;
    app.strAlamatWP = s.alamat;
    app.strJnsWP = s.jenisWp;
    return true;
}

void FrmProfile::backToViewing()
{
    // From now on validateNpwp lets the NPWP pass and canSaveTypedWork returns false, because the
    // first run is over.
    bProfilAda = true;
    setProfileBoxesReadOnly(true);
    setNumberingReadOnly(true);
    Look::setReadOnly(mskNPWP, true);
    Look::setReadOnly(mskNPPKP, true);
    for (QDateEdit *d : {DTPicker1, DTPicker2, DTPicker3, DTPicker4})
        d->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdModify->setEnabled(true);
    if (MainWindowHost *host = mainWindowHost())
        host->setMenuEnabled(QStringLiteral("MnuSettingSPT"), true);
    // With this flag off, the focus handlers no longer strip, pad or select the numbering boxes.
    // It is cleared before the focus moves to the close button.
    bModeUbah = false;
    cmdCloseForm->setFocus();
}
