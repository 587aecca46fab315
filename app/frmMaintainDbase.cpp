/*
 * Builds the database maintenance window and runs its operations on the database file: backup,
 * compaction, restore and check. On activation GetLokasiDB puts the path from the data source
 * entry into strLokasiDB, which the operations then read. The two pickers go through takeFile,
 * which stores the chosen name and enables the button that uses it. Each operation starts with
 * requireLocation, works through DbMaintenance under a wait cursor and turns a LibraryError into a
 * message. A restore also logs the user out through afterRestore, and onUnload then disables the
 * main menu.
 */
#include "app/frmMaintainDbase.h"

#include "app/DbMaintenance.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/NamedButton.h"
#include "common/Services.h"
#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString Konfirmasi = QStringLiteral("KONFIRMASI");
const QString Warning = QStringLiteral("WARNING");
// Backup files are chosen among database files; ours carry other endings too.
const QString Filter = QStringLiteral("Ms. Acces File (*.mdb);;Semua File (*)");

// The text comes from code only: GetLokasiDB fills in the current path, takeFile the chosen names.
QLineEdit *box(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMinimumWidth(360);
    Look::setReadOnly(e, true); // the operations use the chosen names, never typed text
    return e;
}

QLabel *label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// A tab of one file operation (`what`: "Backup", "Restore"): the prompt, the
// chosen file's box, its "&File Name" picker and the operation's button.
struct FileTab
{
    // Non-owning pointers: the constructor copies them into the form's members and lets the struct
    // go, while the widgets live on in their tab page.
    QLineEdit *file;
    QPushButton *picker, *action;
};

// `what` goes into both the prompt and the tab's title, so "Backup" gives "... Yang Akan Di Backup
// :" and "Backup DataBase".
FileTab fileTab(QTabWidget *tabs, const QString &what, const char *fileName, const char *pickerName,
                const char *actionName, const QString &actionCaption)
{
    auto *tab = new QWidget(tabs);
    // The braces fill the members in declaration order: file, picker, action. The two buttons have
    // the same type, so swapping them would compile unnoticed.
    const FileTab t{box(QString::fromLatin1(fileName), tab),
                    namedButton(QString::fromLatin1(pickerName), QStringLiteral("&File Name"), tab),
                    namedButton(QString::fromLatin1(actionName), actionCaption, tab)};
    auto *g = new QGridLayout(tab);
    g->addWidget(label(QStringLiteral("Tentukan Nama dan Lokasi File Yang Akan Di %1 :").arg(what), tab), 0, 0, 1, 2);
    g->addWidget(t.file, 1, 0);
    g->addWidget(t.picker, 1, 1);
    g->addWidget(t.action, 2, 1);
    // Row 3 is empty and takes the spare height, which keeps rows 0 to 2 together at the top.
    g->setRowStretch(3, 1);
    tabs->addTab(tab, what + QStringLiteral(" DataBase"));
    return t;
}

// A tab of one operation on the file in place: its lines of notice and the
// operation's button under them.
QPushButton *noticeTab(QTabWidget *tabs, const QString &caption, const QStringList &lines, const char *buttonName,
                       const QString &buttonCaption)
{
    auto *tab = new QWidget(tabs);
    auto *button = namedButton(QString::fromLatin1(buttonName), buttonCaption, tab);
    auto *g = new QGridLayout(tab);
    for (int i = 0; i < lines.size(); ++i)
        g->addWidget(label(lines.at(i), tab), i, 0, 1, 2);
    // The number of lines places the button: three lines fill rows 0 to 2, so the button lands in
    // row 3 and the empty row 4 takes the spare height. Two lines give rows 2 and 3 instead.
    g->addWidget(button, int(lines.size()), 1);
    g->setColumnStretch(0, 1);
    g->setRowStretch(int(lines.size()) + 1, 1);
    tabs->addTab(tab, caption);
    return button;
}

// The start folder of the file dialogs: the user's own files.
QString startFolder()
{
    return QDir::homePath();
}
} // namespace

// The widget members have no default value, so they must be set here before a handler or SetTombol
// touches them.
frmMaintainDbase::frmMaintainDbase(QWidget *parent)
    : ChildWindow(QStringLiteral("frmMaintainDbase"), QStringLiteral("Maintain DataBase"), 10199, parent)
{
    txtCurrentDbase = box(QStringLiteral("txtCurrentDbase"), this);
    ssTabMaintain = new QTabWidget(this);
    ssTabMaintain->setObjectName(QStringLiteral("ssTabMaintain"));

    const FileTab backup = fileTab(ssTabMaintain, QStringLiteral("Backup"), "txtFileName", "cmdFileName", "cmdBackup",
                                   QStringLiteral("&Backup"));
    txtFileName = backup.file;
    cmdFileName = backup.picker;
    cmdBackup = backup.action;

    cmdRepair = noticeTab(ssTabMaintain, QStringLiteral("Compact DataBase"),
                          {QStringLiteral("Informasi Sebelum Proses Compact DataBase :"),
                           QStringLiteral("1. Pastikan DataBase tidak sedang dibuka atau diakses oleh User lain"),
                           QStringLiteral("2. Sebaiknya DataBase di Backup terlebih dahulu sebelum melakukan proses "
                                          "Compact DataBase")},
                          "cmdRepair", QStringLiteral("&Compact "));

    const FileTab restore = fileTab(ssTabMaintain, QStringLiteral("Restore"), "txtFileNameRestore", "cmdFileRestore",
                                    "cmdRestore", QStringLiteral("&Restore"));
    txtFileNameRestore = restore.file;
    cmdFileRestore = restore.picker;
    cmdRestore = restore.action;

    cmdCheck = noticeTab(ssTabMaintain, QStringLiteral("Periksa DataBase"),
                         {QStringLiteral("Pemeriksaan Keutuhan Seluruh Isi DataBase :"),
                          QStringLiteral("Untuk DataBase Yang Besar, Pemeriksaan Dapat Memakan Waktu Beberapa Menit")},
                         "cmdCheck", QStringLiteral("&Periksa"));

    cmdHelp = namedButton(QStringLiteral("cmdHelp"), QStringLiteral("&Help"), this);
    cmdTutup = namedButton(QStringLiteral("cmdTutup"), QStringLiteral("&Tutup"), this);

    auto *current = new QHBoxLayout;
    current->addWidget(new QLabel(QStringLiteral("Current DataBase :"), this));
    current->addWidget(txtCurrentDbase, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdTutup);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(current);
    outer->addWidget(ssTabMaintain, 1);
    outer->addLayout(buttons);

    connect(cmdFileName, &QPushButton::clicked, this, &frmMaintainDbase::cmdFileName_Click);
    connect(cmdBackup, &QPushButton::clicked, this, &frmMaintainDbase::cmdBackup_Click);
    connect(cmdRepair, &QPushButton::clicked, this, &frmMaintainDbase::cmdRepair_Click);
    connect(cmdFileRestore, &QPushButton::clicked, this, &frmMaintainDbase::cmdFileRestore_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &frmMaintainDbase::cmdRestore_Click);
    connect(cmdCheck, &QPushButton::clicked, this, &frmMaintainDbase::cmdCheck_Click);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
}

void frmMaintainDbase::onLoad()
{
    ssTabMaintain->setCurrentIndex(0);
    // Backup and Restore stay off until their picker has delivered a file. cmdCheck is not among
    // the five buttons SetTombol switches.
    SetTombol(true, false, true, true, false);
}

void frmMaintainDbase::onActivate()
{
    // The result can be dropped, because GetLokasiDB shows the message and closes the window
    // itself when there is no entry.
    GetLokasiDB();
}

void frmMaintainDbase::onUnload()
{
    // Closing unlocks the menus; after a restore nobody is logged in any more.
    if (m_loggedOut)
        EnableMainMenu(false);
}

// Sets all five buttons at once, so a caller has to state the whole picture. The resting state is
// true, false, true, true, false: both pickers and Compact on, Backup and Restore off.
void frmMaintainDbase::SetTombol(bool bFileName, bool bBackup, bool bCompact, bool bFileRestore, bool bRestore)
{
    cmdFileName->setEnabled(bFileName);
    cmdBackup->setEnabled(bBackup);
    cmdRepair->setEnabled(bCompact);
    cmdFileRestore->setEnabled(bFileRestore);
    cmdRestore->setEnabled(bRestore);
}

// An entry that names no file still gives true; the blank path is caught later by requireLocation.
bool frmMaintainDbase::GetLokasiDB()
{
    if (m_closing)
        return false;
    const DataSourceEntry e = DataSource::lookup();
    if (!e.found) {
        // Must come before the message: the box can bring another activation while it is open or
        // as it closes, and that call has to end at the test above instead of showing the message
        // and queuing a close again.
        m_closing = true;
        MsgBox(QStringLiteral("WINDOWS CRITCAL ERROR!!\nSilahkan Hubungi Administrator Kantor Pelayanan Pajak (KPP)"),
               MsgButtons::Ok, MsgIcon::Exclamation, Warning);
        // Not from inside the activation itself: the window closes right after it.
        QMetaObject::invokeMethod(
            this, [this] { closeWindow(); }, Qt::QueuedConnection);
        return false;
    }
    strLokasiDB = e.dbq;
    txtCurrentDbase->setText(strLokasiDB);
    return true;
}

// An entry without the database file's name: each operation says so before it asks anything.
bool frmMaintainDbase::requireLocation()
{
    // A path made of blanks counts as missing. The trimming serves this test only; the operations
    // get the path as it was found.
    if (!strLokasiDB.trimmed().isEmpty())
        return true;
    MsgBox(QStringLiteral("Lokasi File DataBase Tidak Diketahui\n"
                          "(Data Source dbRArIvad Tidak Menyebutkan File DataBase / DBQ)\n"
                          "Silahkan Hubungi Administrator"),
           MsgButtons::Ok, MsgIcon::Exclamation, Warning);
    return false;
}

// `file` and `box` are a pair, strFileBackup with txtFileName or strFileRestore with
// txtFileNameRestore, so the name used and the name shown change together. On an early return the
// previous choice and the buttons stay as they were.
void frmMaintainDbase::takeFile(const QString &name, QString &file, QLineEdit *box, bool restore)
{
    if (name.isEmpty())
        return; // cancelled
    // An empty name has already left above; one such as "   " gets here and is refused with a
    // message.
    if (name.trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("Nama File Masih Kosong"));
        return;
    }
    file = name;
    box->setText(name);
    // Only the matching operation is enabled: a backup file gives (true, true, true, true, false),
    // a restore file (true, false, true, true, true). Choosing one therefore turns the other's
    // button off until its own file is picked again.
    SetTombol(true, !restore, true, true, restore);
}

void frmMaintainDbase::cmdFileName_Click()
{
    Trap([&] {
        // The dialog is an argument, so it has finished before takeFile runs, and takeFile sorts
        // out a cancelled or blank name.
        takeFile(FileDialogs::saveFile(this,
                                       QStringLiteral("Tentukan Lokasi Dan Nama File Database Yang Akan Dibackup"),
                                       startFolder(), Filter),
                 strFileBackup, txtFileName, false);
    });
}

void frmMaintainDbase::cmdFileRestore_Click()
{
    Trap([&] {
        // An open dialog, since the source of a restore must already exist, while the target of a
        // backup need not.
        takeFile(FileDialogs::openFile(this,
                                       QStringLiteral("Tentukan Lokasi Dan Nama File Database Yang Akan Direstore"),
                                       startFolder(), Filter),
                 strFileRestore, txtFileNameRestore, true);
    });
}

// The library's error number travels in the same int as 0, DamagedCopy and -1, so TargetExists has
// to differ from these three.
int frmMaintainDbase::copyBackup(bool replace)
{
    try {
        // Lives only inside the try block, so the wait cursor object is gone before the handler
        // shows its message.
        WaitCursor wait;
        return DbMaintenance::backup(strLokasiDB, strFileBackup, replace) == DbMaintenance::BackupCopy::Checked
                   ? 0
                   : DamagedCopy;
    } catch (const LibraryError &e) {
        // Passed on without a message, because the caller turns it into a question. With `replace`
        // true the same error is shown as a failure and gives -1, so the caller's second attempt
        // cannot lead to a third.
        if (!replace && e.number() == DbMaintenance::TargetExists)
            return DbMaintenance::TargetExists;
        MsgBox(QStringLiteral("Critical Error in Copying File\n") + e.description(), MsgButtons::Ok,
               MsgIcon::Exclamation, Warning);
        return -1;
    }
}

void frmMaintainDbase::cmdBackup_Click()
{
    Trap([&] {
        if (!requireLocation())
            return;
        // Refused before any question, since a Yes to overwriting would otherwise mean the
        // database itself.
        if (DbMaintenance::isSameFile(strLokasiDB, strFileBackup)) {
            ShowInfo(QStringLiteral("Proses Backup DataBase Tidak Dapat Dilakukan\n"
                                    "(File Backup Sama Dengan File DataBase Yang Sedang Dipakai)"));
            return;
        }
        if (MsgBox(QStringLiteral("Apakah DataBase Akan Di Backup?"), MsgButtons::YesNo, MsgIcon::Question,
                   Konfirmasi) != MsgResult::Yes)
            return;
        const QString overwrite =
            QStringLiteral("File [%1] Telah Ada, Apakah File Tersebut Akan Di OverWrite?").arg(strFileBackup);
        // QFileInfo::exists follows a link and is false when its target is missing, so the link
        // itself is tested too. The name is taken in both cases and the user has to be asked.
        const bool exists = QFileInfo::exists(strFileBackup) || QFileInfo(strFileBackup).isSymLink();
        if (exists && MsgBox(overwrite, MsgButtons::YesNo, MsgIcon::Question, Konfirmasi) != MsgResult::Yes)
            return;
        // `exists` doubles as the permission to replace: when it is true, the user has just said
        // Yes. When it is false, a file that turns up in the meantime comes back as TargetExists
        // and gets its own question.
        int result = copyBackup(exists);
        if (result == DbMaintenance::TargetExists) { // it appeared while the copy was being made
            if (MsgBox(overwrite, MsgButtons::YesNo, MsgIcon::Question, Konfirmasi) != MsgResult::Yes)
                return;
            result = copyBackup(true);
        }
        // A damaged copy still counts as a finished backup: the message differs, but the buttons
        // are reset as after success. After -1 the return leaves Backup enabled for another try
        // with the same file.
        if (result == DamagedCopy)
            MsgBox(DbMaintenance::damagedBackupText(strLokasiDB, strFileBackup), MsgButtons::Ok, MsgIcon::Exclamation,
                   Warning);
        else if (result == 0)
            ShowInfo(QStringLiteral("Backup DataBase Berhasil Dengan Nama File : [%1]").arg(strFileBackup));
        else
            return;
        // Backup goes off until a file is picked again, though strFileBackup and its box keep the
        // last name.
        SetTombol(true, false, true, true, false);
    });
}

void frmMaintainDbase::cmdRepair_Click()
{
    Trap([&] {
        if (!requireLocation())
            return;
        if (MsgBox(QStringLiteral("Apakah Proses Repair Basis Data Tersebut Akan Dilakukan?"), MsgButtons::YesNo,
                   MsgIcon::Question, QStringLiteral("KONFIMASI")) == MsgResult::Yes)
            CompactDB();
    });
}

void frmMaintainDbase::CompactDB()
{
    try {
        // Ends with the try block, before either ShowError or ShowInfo is called.
        WaitCursor wait;
        DbMaintenance::compact(strLokasiDB);
    } catch (const LibraryError &e) {
        ShowError(e.description());
        return;
    }
    ShowInfo(QStringLiteral("Proses Compact Basis Data Berhasil"));
}

void frmMaintainDbase::cmdRestore_Click()
{
    Trap([&] {
        if (!requireLocation())
            return;
        const QString failed = QStringLiteral("Critical Error in Restoring Database File\n");
        try {
            // Checked before the question, so the user is asked to give up the current database
            // only for a file that passed.
            DbMaintenance::checkRestoreSource(strFileRestore, strLokasiDB);
        } catch (const LibraryError &e) {
            // Choosing the database itself is answered with plain information and the buttons
            // stay. Other failures reset them, so a file must be picked again before Restore can
            // be pressed.
            if (e.number() == DbMaintenance::SameFile) {
                ShowInfo(e.description());
                return;
            }
            MsgBox(failed + e.description(), MsgButtons::Ok, MsgIcon::Exclamation, Warning);
            SetTombol(true, false, true, true, false);
            return;
        }
        if (MsgBox(QStringLiteral("Apakah DataBase Akan Di Restore?,\n(Jika YA Maka Database Saat Ini Akan DiHapus "
                                  "dan Diganti Dengan Database Yang Akan Direstore Tersebut)"),
                   MsgButtons::YesNo, MsgIcon::Question, Konfirmasi) != MsgResult::Yes)
            return;
        try {
            WaitCursor wait;
            DbMaintenance::restore(strFileRestore, strLokasiDB);
        } catch (const LibraryError &e) {
            // This error is handled as a replacement that did take place: the session ends as
            // after a successful restore, and only then is the failure shown.
            if (e.number() == DbMaintenance::ReplacedNotReopened)
                afterRestore();
            MsgBox(failed + e.description(), MsgButtons::Ok, MsgIcon::Exclamation, Warning);
            SetTombol(true, false, true, true, false);
            return;
        }
        // The logout comes first, so the user is already logged out when the message asks for a
        // new login.
        afterRestore();
        ShowInfo(QStringLiteral("Restore DataBase Berhasil\n(Silahkan Login Kembali)"));
        SetTombol(true, false, true, true, false);
    });
}

void frmMaintainDbase::cmdCheck_Click()
{
    Trap([&] {
        if (!requireLocation())
            return;
        try {
            WaitCursor wait;
            // Damage has to arrive as a LibraryError, whose text is shown; getting past the try
            // block is what counts as a clean result.
            DbMaintenance::check(strLokasiDB);
        } catch (const LibraryError &e) {
            MsgBox(e.description(), MsgButtons::Ok, MsgIcon::Exclamation, Warning);
            return;
        }
        ShowInfo(QStringLiteral("Pemeriksaan DataBase [%1] Selesai, Tidak Ditemukan Kerusakan").arg(strLokasiDB));
    });
}

// The restored file may hold another taxpayer and other users.
void frmMaintainDbase::afterRestore()
{
    LogoutAfterRestore();
    // Set before the reload, so that onUnload disables the menus even if reloading the profile
    // fails.
    m_loggedOut = true;
    Trap([] { ReloadProfileAfterRestore(); });
}
