/*
 * Drives the database maintenance window by clicking its buttons, and checks what it does to the
 * files, the message boxes, the program state and the host's menus. Each test builds a temporary
 * database, then a fake host, then mostly scripts for message boxes and file dialogs, and only
 * then the window. A click runs its whole handler before it returns, so the answers must be queued
 * before the click that uses them. File digests taken before and after an operation show whether
 * the bytes on disk changed, and a string of T and F letters shows which buttons are enabled.
 */
#include "tests/support/DamagedFile.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "app/frmMaintainDbase.h"
#include "common/AppState.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"
#include "library/core/Schema.h"
#include "library/core/cDataGateway.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {
// A file that cannot be opened gives an empty array, while an empty file that opens still gives a
// 32-byte hash. A missing file therefore compares unequal to one that exists, which the "new name"
// backup row relies on.
QByteArray digest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// Deletes before inserting, so PROFILE holds exactly one row afterwards. The address is stored
// with a space at each end so that the restore test can see it trimmed on its way into the program
// state.
void putProfile(const QString &npwp, const QString &name)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?)"),
               {npwp, name, QStringLiteral(" Jl. Sudirman 5 "), QStringLiteral("Bukan Pemungut")});
}

// One letter per button in the order of the list, T for enabled. "TFTTF" means that the file
// choosers and Repair can be used while Backup (second) and Restore (fifth) cannot. The names must
// match the buttons' object names, since the pointer found is used directly.
QString states(frmMaintainDbase *w)
{
    QString s;
    for (const char *b : {"cmdFileName", "cmdBackup", "cmdRepair", "cmdFileRestore", "cmdRestore"})
        s += w->findChild<QPushButton *>(QString::fromLatin1(b))->isEnabled() ? u'T' : u'F';
    return s;
}

// QPushButton::click works on a button whose tab is not showing, but does nothing on a disabled
// one. In that case the answers queued for it stay unused.
void click(frmMaintainDbase *w, const char *name)
{
    w->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Events are processed once so that work queued while showing has run before the first check.
// Callers keep the result in a QPointer, which turns null if closing deletes the window.
frmMaintainDbase *open()
{
    auto *w = new frmMaintainDbase;
    w->showChild();
    QCoreApplication::processEvents();
    return w;
}

// The questions the tests hand to the message box script as the text to expect.
const QString BackupQ = QStringLiteral("Apakah DataBase Akan Di Backup?");
const QString OverwriteQ = QStringLiteral("Apakah File Tersebut Akan Di OverWrite?");
const QString RestoreQ = QStringLiteral("Apakah DataBase Akan Di Restore?");
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", if there is one. The fixtures are locals, so they are made anew for each test and
// each row, and the window has to be closed before they go out of scope.
class MaintainDbaseWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Follows one window through cancelled, refused, abandoned and completed operations. The steps
    // depend on each other: the backup made halfway is the file restored at the end.
    void buttonStatesFollowTheChoices()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript boxes;
        FileDialogScript dialogs;
        QPointer<frmMaintainDbase> w = open();
        QCOMPARE(w->lokasiDB(), db.dbFile());
        QCOMPARE(states(w), QStringLiteral("TFTTF"));
        // The open window locks the host's menus; closing it at the end has to give them back.
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuTools")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuFile")));

        const QString copy = db.dir() + QStringLiteral("/copy.mdb");
        dialogs.answer(QString()); // cancelled: nothing changes, nothing is said
        click(w, "cmdFileName");
        QCOMPARE(states(w), QStringLiteral("TFTTF"));
        dialogs.answer(copy);
        click(w, "cmdFileName");
        // Only the second letter changes: a backup name enables Backup and leaves Restore alone.
        QCOMPARE(states(w), QStringLiteral("TTTTF"));
        QCOMPARE(w->fileBackup(), copy);

        boxes.answer(MsgResult::No, BackupQ); // abandoned: states stay
        click(w, "cmdBackup");
        QCOMPARE(states(w), QStringLiteral("TTTTF"));
        boxes.answer(MsgResult::Yes, BackupQ).answer(MsgResult::Ok, QStringLiteral("Backup DataBase Berhasil"));
        click(w, "cmdBackup");
        // A finished backup disables Backup again until a name is chosen anew, unlike the "No"
        // above, which kept it enabled.
        QCOMPARE(states(w), QStringLiteral("TFTTF"));

        dialogs.answer(copy);
        click(w, "cmdFileRestore");
        QCOMPARE(states(w), QStringLiteral("TFTTT"));
        dialogs.answer(copy);
        click(w, "cmdFileName"); // a backup name disables Restore again
        QCOMPARE(states(w), QStringLiteral("TTTTF"));

        // Choosing the live database as the restore source is accepted here; the refusal comes
        // only when Restore is clicked.
        dialogs.answer(db.dbFile());
        click(w, "cmdFileRestore");
        boxes.answer(MsgResult::Ok, QStringLiteral("Sama Dengan File Asli"));
        click(w, "cmdRestore"); // refused before any question; Restore stays enabled
        QCOMPARE(states(w), QStringLiteral("TFTTT"));
        QCOMPARE(boxes.shown().last().title, QStringLiteral("INFORMASI"));

        dialogs.answer(copy);
        click(w, "cmdFileRestore");
        boxes.answer(MsgResult::No, RestoreQ);
        click(w, "cmdRestore");
        QCOMPARE(states(w), QStringLiteral("TFTTT"));
        boxes.answer(MsgResult::Yes, RestoreQ).answer(MsgResult::Ok, QStringLiteral("Restore DataBase Berhasil"));
        click(w, "cmdRestore");
        QCOMPARE(states(w), QStringLiteral("TFTTF"));

        click(w, "cmdTutup");
        QCoreApplication::processEvents();
        // The window may be deleted by now or merely hidden. The null test comes first so that a
        // deleted window is not asked for its visibility.
        QVERIFY(!w || !w->isVisible());
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuFile")));
        QVERIFY(boxes.failures().isEmpty());
        QVERIFY(dialogs.failures().isEmpty());
    }

    // "written" decides both whether a success box is expected and whether the digest must change.
    // "overwrite" matters only in the "existing" rows, as the other targets never get that
    // question.
    void backupQuestions_data()
    {
        QTest::addColumn<QString>("target"); // "new", "existing" or "live"
        QTest::addColumn<bool>("overwrite"); // the answer to the overwrite question
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("states");
        QTest::newRow("new name") << "new" << false << true << "TFTTF";
        QTest::newRow("existing, overwrite") << "existing" << true << true << "TFTTF";
        // When nothing is written the chosen name stays and Backup remains enabled, so the
        // expected states are those from before the click.
        QTest::newRow("existing, keep") << "existing" << false << false << "TTTTF";
        QTest::newRow("the live file") << "live" << false << false << "TTTTF";
    }

    void backupQuestions()
    {
        QFETCH(QString, target);
        QFETCH(bool, overwrite);
        QFETCH(bool, written);
        QFETCH(QString, states);
        TestDb db;
        FakeHost host;
        MsgBoxScript boxes;
        FileDialogScript dialogs;
        const QString file = target == QStringLiteral("live") ? db.dbFile() : db.dir() + QStringLiteral("/copy.mdb");
        // The block ends before the digest is taken, which closes the file and puts its text on
        // disk. That text is no database, so a successful overwrite must turn the file into one.
        if (target == QStringLiteral("existing")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("last month's backup");
        }
        const QByteArray before = digest(file);
        QPointer<frmMaintainDbase> w = open();
        dialogs.answer(file);
        click(w, "cmdFileName");

        // The live file is turned away with a single box and no backup question. The other targets
        // queue their boxes in the order they appear: confirm, overwrite if the file exists, then
        // success if written.
        if (target == QStringLiteral("live")) {
            boxes.answer(MsgResult::Ok, QStringLiteral("Sedang Dipakai"));
        } else {
            boxes.answer(MsgResult::Yes, BackupQ);
            if (target == QStringLiteral("existing"))
                boxes.answer(overwrite ? MsgResult::Yes : MsgResult::No,
                             QStringLiteral("File [%1] Telah Ada").arg(file));
            if (written)
                boxes.answer(MsgResult::Ok,
                             QStringLiteral("Backup DataBase Berhasil Dengan Nama File : [%1]").arg(file));
        }
        click(w, "cmdBackup");

        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join(u'\n')));
        // Catches an expected box that never appeared, for instance an overwrite question that was
        // skipped.
        QCOMPARE(boxes.pending(), 0);
        // For a new name the digest goes from empty to 32 bytes, so the two differ and "written"
        // is true. For "existing, keep" both digests are the same and "written" is false.
        QCOMPARE(digest(file) != before, written);
        if (written)
            QVERIFY(Schema::isProgramDatabase(file));
        // The fetched column "states" hides the helper of the same name, so the helper is called
        // through the global scope.
        QCOMPARE(::states(w), states);
        w->closeWindow();
    }

    void compactionStopsAtABackupMdbNotItsOwn()
    {
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<frmMaintainDbase> w = new frmMaintainDbase;
        Drive::show(w);
        QWidget *repair = Drive::find(w, QStringLiteral("cmdRepair"));
        // This first compaction succeeds, which ties the refusals below to the file put in its
        // way.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Proses Repair Basis Data Tersebut Akan Dilakukan?"))
            .answer(MsgResult::Ok, QStringLiteral("Proses Compact Basis Data Berhasil"));
        Drive::click(repair);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("KONFIMASI"));

        // An empty "Backup.mdb" the compaction did not make, and a complete
        // copy of the database under that name: each stays, named, and the
        // compaction does not run.
        const QString work = DbMaintenance::workFile(db.dbFile());
        QFile left(work);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        // Round 0 meets the empty file, round 1 a full copy of the database. The empty one is
        // removed first so that the copy can take its name.
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                QVERIFY(QFile::remove(work));
                DbMaintenance::backup(db.dbFile(), work, false);
            }
            // Taken anew in each round because the file in the way differs between them.
            const QByteArray before = digest(db.dbFile()), kept = digest(work);
            boxes.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("File [%1] sudah ada").arg(work));
            Drive::click(repair);
            QCOMPARE(digest(db.dbFile()), before);
            QCOMPARE(digest(work), kept);
        }
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Three clicks on Repair with two boxes each, a question and a result: 2 + 2 * 2 = 6.
        QCOMPARE(boxes.shown().size(), 6);
        w->closeWindow();
    }

    // Restores a database with another taxpayer's profile and expects the program state, status
    // bar, login and menus to follow the restored file.
    void restoreReloadsProfileAndLogsOut()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript boxes;
        FileDialogScript dialogs;
        putProfile(QStringLiteral("013456789012000"), QStringLiteral(" PT Arsip "));
        const QString copy = db.dir() + QStringLiteral("/copy.mdb");
        // The copy is taken between the two putProfile calls, so it holds "PT Arsip" while the
        // live file goes on to hold "PT Sekarang". Only a real restore can bring the first name
        // back.
        DbMaintenance::backup(db.dbFile(), copy, false);
        putProfile(QStringLiteral("024567890123000"), QStringLiteral("PT Sekarang"));
        // Sets the state of a logged-in user by hand, with every menu right granted, so that the
        // logout has something to clear.
        App().strNPWP = QStringLiteral("024567890123000");
        App().bLoggedIn = true;
        App().bHakMenu.fill(true);
        host.setMenuCaption(QStringLiteral("mnuLogin"), QStringLiteral("Logout"));

        QPointer<frmMaintainDbase> w = open();
        dialogs.answer(copy);
        click(w, "cmdFileRestore");
        boxes.answer(MsgResult::Yes, RestoreQ).answer(MsgResult::Ok, QStringLiteral("Restore DataBase Berhasil"));
        click(w, "cmdRestore");
        QVERIFY(boxes.failures().isEmpty());

        QCOMPARE(App().strNPWP, QStringLiteral("013456789012000"));
        // The row holds " PT Arsip " with its spaces; the program state gets it trimmed. The
        // stored value itself must stay untrimmed, as the query further down checks.
        QCOMPARE(App().strNamaWP, QStringLiteral("PT Arsip"));
        QCOMPARE(App().strAlamatWP, QStringLiteral("Jl. Sudirman 5"));
        QCOMPARE(App().strJnsWP, QStringLiteral("Bukan Pemungut"));
        QCOMPARE(host.statusText(2), QStringLiteral("PT Arsip"));
        QCOMPARE(host.statusText(3), QStringLiteral("01.345.678.9-012.000"));
        QVERIFY(!App().bLoggedIn);
        QVERIFY(std::none_of(App().bHakMenu.begin(), App().bHakMenu.end(), [](bool b) { return b; }));
        QCOMPARE(host.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Login"));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuPPh21")));
        // Reads through a new gateway, so the database the program now uses is the restored one
        // and not just the cached state.
        QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral(" PT Arsip "));

        w->closeWindow(); // closing must not unlock the menus of a logged-out program
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuTools")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuSetting")));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuFile"))); // so that one can log in again
    }

    void restoreRefusesForeignFile()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript boxes;
        FileDialogScript dialogs;
        const QString other = db.dir() + QStringLiteral("/daftar.csv");
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("NPWP;NAMA\n");
        // Closed here so that the text is on disk when the window examines the file.
        f.close();
        // Logged in beforehand, so that the check at the end can show that a refused restore does
        // not log the user out, as a completed one does.
        App().bLoggedIn = true;
        const QByteArray before = digest(db.dbFile());
        QPointer<frmMaintainDbase> w = open();
        dialogs.answer(other);
        click(w, "cmdFileRestore");
        boxes.answer(MsgResult::Ok, QStringLiteral("Critical Error in Restoring Database File"));
        click(w, "cmdRestore"); // no question: the file is refused first
        QVERIFY(boxes.failures().isEmpty());
        QCOMPARE(boxes.shown().last().title, QStringLiteral("WARNING"));
        QCOMPARE(digest(db.dbFile()), before);
        QVERIFY(App().bLoggedIn);
        w->closeWindow();
    }

    void locationFromDataSource_data()
    {
        QTest::addColumn<bool>("userEntry");
        QTest::newRow("user and system entry: the user's") << true;
        QTest::newRow("system entry only") << false;
    }

    // The system entry is written in both rows and the user entry only in the first, so that row
    // shows which of the two wins.
    void locationFromDataSource()
    {
        QFETCH(bool, userEntry);
        TestDb db(TestDb::NoEntry);
        FakeHost host;
        const QString systemFile = db.dir() + QStringLiteral("/system.db");
        {
            // The inner block destroys the settings object, which writes the entry out before the
            // window looks it up.
            QSettings s(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("SPTZuzoPPh"),
                        QStringLiteral("datasources"));
            // The test puts no file at this path; only the location the window reports is
            // compared.
            s.setValue(QStringLiteral("dbRArIvad/DBQ"), systemFile);
        }
        if (userEntry)
            db.writeEntry(db.dbFile());
        QPointer<frmMaintainDbase> w = open();
        QCOMPARE(w->lokasiDB(), userEntry ? db.dbFile() : systemFile);
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("txtCurrentDbase"))->text(), w->lokasiDB());
        w->closeWindow();
    }

    // With no entry at all the window shows one error box and closes by itself, leaving the menus
    // enabled.
    void noDataSourceEntryClosesWindow()
    {
        TestDb db(TestDb::NoEntry);
        FakeHost host;
        MsgBoxScript boxes;
        // Queued before the window is opened, since the box comes without any click.
        boxes.answer(
            MsgResult::Ok,
            QStringLiteral("WINDOWS CRITCAL ERROR!!\nSilahkan Hubungi Administrator Kantor Pelayanan Pajak (KPP)"));
        QPointer<frmMaintainDbase> w = open();
        QCoreApplication::processEvents();
        QVERIFY(boxes.failures().isEmpty());
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("WARNING"));
        QVERIFY(!w || !w->isVisible());
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuTools")));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuFile")));
    }

    void entryWithoutFileRefusesEachOperation()
    {
        TestDb db;
        FakeHost host;
        {
            QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("SPTZuzoPPh"),
                        QStringLiteral("datasources"));
            // Removes only the path and keeps the rest of the entry. The window then stays open
            // with an empty location, unlike the case with no entry.
            s.remove(QStringLiteral("dbRArIvad/DBQ"));
        }
        DataSource::close();
        MsgBoxScript boxes;
        FileDialogScript dialogs;
        QPointer<frmMaintainDbase> w = open();
        QVERIFY(w->lokasiDB().isEmpty());
        // Two answers, used in order: the first by cmdFileName, the second by cmdFileRestore.
        dialogs.answer(db.dir() + QStringLiteral("/copy.mdb")).answer(db.dir() + QStringLiteral("/copy.mdb"));
        click(w, "cmdFileName");
        for (const char *b : {"cmdBackup", "cmdRepair"}) {
            boxes.answer(MsgResult::Ok, QStringLiteral("DBQ")); // said at once, before any question
            click(w, b);
        }
        click(w, "cmdFileRestore");
        boxes.answer(MsgResult::Ok, QStringLiteral("DBQ"));
        click(w, "cmdRestore");
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join(u'\n')));
        // One box each for Backup, Repair and Restore; a confirmation question would raise the
        // count.
        QCOMPARE(boxes.shown().size(), 3);
        w->closeWindow();
    }
    // A backup whose copy cannot be flushed to the disk says why, never that
    // it succeeded; the earlier backup under the name stays as it was.
    void aFailedBackupIsReportedAndTheEarlierCopyKept()
    {
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        FileDialogScript dialogs;
        const QString copy = db.dir() + QStringLiteral("/copy.mdb");
        // Makes the earlier backup, so the click below has to ask about overwriting and there is
        // something to lose.
        DbMaintenance::backup(db.dbFile(), copy, false);
        const QByteArray before = digest(copy);
        QPointer<frmMaintainDbase> w = open();
        Drive::show(w);
        dialogs.answer(copy);
        Drive::click(Drive::find(w, "cmdFileName"));
        {
            // The fault makes the sync step fail and lasts only for this block.
            WriteFault fault(SafeWrite::Step::Sync);
            const QString said = QStringLiteral("Critical Error in Copying File\nRuang Disk Tidak Cukup Untuk File [");
            boxes.answer(MsgResult::Yes, BackupQ)
                .answer(MsgResult::Yes, OverwriteQ)
                .answer(MsgResult::Ok, said + copy + QLatin1Char(']'));
            Drive::click(Drive::find(w, "cmdBackup"));
        }
        QCOMPARE(boxes.pending(), 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!boxes.texts().join(QLatin1Char('|')).contains(QStringLiteral("Berhasil")));
        QCOMPARE(digest(copy), before);
        // No temporary file may remain beside the database. QDir::Hidden is needed because names
        // starting with a dot are hidden on Unix and would otherwise be left out of the list.
        QCOMPARE(QDir(db.dir()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(dialogs.failures().isEmpty());
        w->closeWindow();
    }

    // The full check of the file says a whole one is whole, and a damaged one
    // damaged in our words, with the way out; the backup of the damaged file
    // is its bytes as they are, with a warning in place of the success.
    void theCheckAndTheBackupOfADamagedDatabase()
    {
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        FileDialogScript dialogs;
        QPointer<frmMaintainDbase> w = new frmMaintainDbase;
        Drive::show(w);
        auto *tabs = Drive::find<QTabWidget>(w, QStringLiteral("ssTabMaintain"));
        // Clicks the middle of the tab as a user would, so the page really changes. The check
        // button is on tab 3 and the backup buttons are on tab 0.
        auto toTab = [&](int i) { Drive::click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center()); };
        toTab(3);
        QWidget *check = Drive::find(w, QStringLiteral("cmdCheck"));
        QVERIFY(check->isVisible());
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("Pemeriksaan DataBase [%1] Selesai, Tidak Ditemukan Kerusakan").arg(db.dbFile()));
        Drive::click(check);
        QCOMPARE(boxes.shown().last().title, QStringLiteral("INFORMASI"));

        // The connection is closed before the file's bytes are changed from outside.
        DataSource::close();
        DamagedFile::overwriteTable(db.dbFile(), QStringLiteral("PROFILE"));
        // Taken after the damage. Matching it at the end shows both that the copy is byte for byte
        // the damaged file and that the backup left the source alone.
        const QByteArray damaged = digest(db.dbFile());
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("File Database %1 Rusak Atau Bukan Database Program Ini\n").arg(db.dbFile()));
        Drive::click(check);
        QCOMPARE(boxes.shown().last().title, QStringLiteral("WARNING"));
        QVERIFY(boxes.texts().last().contains(QStringLiteral("Restore Backup Sebelumnya")));

        const QString copy = db.dir() + QStringLiteral("/copy.mdb");
        toTab(0);
        QVERIFY(Drive::find(w, QStringLiteral("cmdBackup"))->isVisible());
        dialogs.answer(copy);
        Drive::click(Drive::find(w, QStringLiteral("cmdFileName")));
        boxes.answer(MsgResult::Yes, BackupQ)
            .answer(MsgResult::Ok, QStringLiteral("DataBase [%1] Rusak, Sehingga File Backup [%2] Adalah Salinan Apa "
                                                  "Adanya Yang Juga Rusak")
                                       .arg(db.dbFile(), copy));
        Drive::click(Drive::find(w, QStringLiteral("cmdBackup")));
        QCOMPARE(boxes.shown().last().title, QStringLiteral("WARNING"));
        QCOMPARE(boxes.pending(), 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(!boxes.texts().join(QLatin1Char('|')).contains(QStringLiteral("Berhasil")));
        QCOMPARE(digest(copy), damaged);
        QCOMPARE(digest(db.dbFile()), damaged);
        // The states are those of a finished backup: the warning replaces the success message, but
        // the name is used up all the same.
        QCOMPARE(::states(w), QStringLiteral("TFTTF"));
        QVERIFY(dialogs.failures().isEmpty());
        w->closeWindow();
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
ZZ_TEST(MaintainDbaseWindowTest)
#include "dbmaint_window_test.moc"
