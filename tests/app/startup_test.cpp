#include "tests/support/DamagedFile.h"
#include "tests/support/FakeHost.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Startup.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/Formats.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/WindowRegistry.h"
#include "library/core/DataSource.h"
#include "library/core/ProgramFolder.h"
#include "library/core/ProgramLog.h"
#include "library/core/TextFile.h"
#include "library/core/cDataGateway.h"
#include "profile/Register.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Stands in for the profile window: stores a profile or not, then closes.
struct ProfileStandIn
{
    bool save = false;
    // Counts the loads since init(), so that firstRun can prove that the window came up exactly
    // once.
    int opened = 0;
    QString tag;
};
// Global because the window registry builds the window from a factory without arguments: this is
// the one way for a test to instruct the window and to read back what it saw. init() resets it, so
// a save flag set by one test does not reach the next.
ProfileStandIn g_profile;

const char *const SampleNpwp = "012345678901000";

// The number is stored with a blank on either side, and normalStartFillsStateAndStatusBar expects
// it without them, so the trimming is covered wherever a profile is read. The name is a QVariant
// so that a test can also store NULL. The statement needs the PROFILE table to exist already.
void insertProfile(const QVariant &name = QStringLiteral("PT Contoh Makmur"))
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?)"),
               {QStringLiteral(" %1 ").arg(QLatin1String(SampleNpwp)), name, QStringLiteral("Jl. Merdeka 1"),
                QStringLiteral("Pemungut")});
}

class ProfileWindow : public ChildWindow
{
public:
    ProfileWindow() : ChildWindow(QStringLiteral("FrmProfile"), QStringLiteral("Maintain Informasi Profile"), 0)
    {
        setLocksMenus(false);
    }

protected:
    // The tag is noted here because the window is gone by the time the test looks at it. Closing
    // goes through a zero timer: the window must not close inside its own load, so the close waits
    // until control is back in the event loop. With the window as the timer's context, the call is
    // dropped if the window is destroyed first.
    void onLoad() override
    {
        ++g_profile.opened;
        g_profile.tag = tag();
        if (g_profile.save)
            insertProfile();
        QTimer::singleShot(0, this, [this] { closeWindow(); });
    }
};

// Expects a query whose first value is the number wanted. A value that is no number comes out as
// 0, so a result of 0 says less than any other.
int count(const QString &sql)
{
    cDataGateway gw;
    return gw.Scalar(sql).toInt();
}

QStringList referenceFiles()
{
    return {QStringLiteral("REF_SSP_NEW.csv"), QStringLiteral("REF_JASA_PER178_2006.csv"),
            QStringLiteral("REF_JASA_PER70_2007.csv"), QStringLiteral("kpp.csv")};
}

// A program folder of its own holding copies of the shipped files, less some.
void copyProgramFolder(const QString &to, const QStringList &leaveOut = {})
{
    // The source is whatever program folder is set at this moment, so this has to be called before
    // setProgramFolder() points to the copy. Files named in leaveOut are simply absent from the
    // copy, which is how the tests make a missing file.
    const QString from = programFolder();
    for (const QString &f : referenceFiles() + QStringList{QStringLiteral("menu.csv")})
        if (!leaveOut.contains(f))
            QVERIFY(QFile::copy(QDir(from).filePath(f), QDir(to).filePath(f)));
}

// Starts with the bracket that closes the error number. connectionError() cuts this tail off and
// is then left with the description, " (" and the bare number.
const QString ConnectionTail =
    QStringLiteral(")\n\nSilahkan Cek Kembali Konfigurasi ODBC Orvel RAr Ivad 2.0 Pada Komputer Anda!!\n\n"
                   "Atau Hubungi Admin Anda Untuk Mengetahui Konfigurasi ODBC Orvel RAr Ivad 2.0");
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

    FakeHost *m_host = nullptr;
    // The host's own main widget under its real type, not a second object: cleanup() deletes the
    // host alone, and this pointer must not be used after that.
    QMainWindow *m_window = nullptr;
    // Read once, before a test redirects the program folder, so that referenceFileFailure can
    // still fetch the intact file from it.
    QString m_shippedFolder;
    // Raised by the hook that init() installs in place of opening the system's regional settings.
    // The date format tests expect 1 after a refused format and 0 otherwise.
    int m_regionalOpened = 0;

    StartupResult start() { return runStartup(m_window, *m_host); }

private slots:
    void initTestCase()
    {
        m_shippedFolder = programFolder();
        WindowRegistry::add(QStringLiteral("FrmProfile"), [] { return new ProfileWindow; });
    }
    void init()
    {
        m_host = new FakeHost;
        m_window = qobject_cast<QMainWindow *>(m_host->mainWidget());
        QVERIFY(m_window);
        g_profile = ProfileStandIn();
        m_regionalOpened = 0;
        RegionalSettings::setOpenHook([this](const QString &) { ++m_regionalOpened; });
    }
    // Runs after a failed or skipped test as well, so what a test redirects is undone here and not
    // at its end. The program folder may point into a QTemporaryDir that is already deleted, and
    // the hook holds this object's pointer, so neither may outlive the test.
    void cleanup()
    {
        setProgramFolder(QString());
        RegionalSettings::setOpenHook({});
        delete m_host;
    }
    void cleanupTestCase() { registerProfileWindows(); } // the real profile window again

    void firstStartCreatesTheEntryAndTheDatabase()
    {
        TestDb db(TestDb::NoEntry);
        const QByteArray home = qgetenv("HOME");
        // The new database is created below the home folder, so HOME points to the test's own
        // folder while start-up runs. Without this the test would write into the home of whoever
        // runs it.
        qputenv("HOME", db.dir().toLocal8Bit());
        RegionalSettings::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        g_profile.save = true;
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
        const StartupResult result = start();
        const DataSourceEntry entry = DataSource::lookup();
        // Put back before the first check: a failing QCOMPARE returns from the function at once
        // and would leave HOME changed for the tests that follow.
        qputenv("HOME", home);

        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(result, StartupResult::Continue);
        QVERIFY(entry.found);
        QVERIFY(entry.userScope);
        QVERIFY(entry.dbq.startsWith(db.dir()));
        QVERIFY(QFileInfo(entry.dbq).isFile());
        // Masks the two read bits for group and others and expects neither to be set: the file
        // holds tax data, so a newly created one is readable by its owner only.
        QCOMPARE(QFileInfo(entry.dbq).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP")), 61);
    }

    // QtTest runs this first and then connectionError() once per row. Both rows must end in the
    // same kind of message, whether the file has the wrong content or is not there.
    void connectionError_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("file that is no database") << true;
        QTest::newRow("missing file") << false;
    }
    void connectionError()
    {
        QFETCH(bool, fileExists);
        TestDb db(TestDb::NoEntry);
        const QString path = QDir(db.dir()).filePath(QStringLiteral("data.mdb"));
        if (fileExists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Sixteen characters repeated 512 times make 8192 bytes of plain text, so the file is
            // refused for its content and not for being empty.
            f.write(QByteArray("Bukan database. ").repeated(512));
        }
        db.writeEntry(path);
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        QCOMPARE(start(), StartupResult::EndProgram);
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.shown().size(), 1);
        const ShownMessage &m = script.shown().first();
        QCOMPARE(m.title, QStringLiteral("CONNECTION ERROR"));
        QCOMPARE(m.icon, MsgIcon::Critical);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        // description " (" number ")" and the advice
        QVERIFY2(m.text.endsWith(ConnectionTail), qPrintable(m.text));
        // Takes the message apart from its end, since the description itself may hold brackets.
        // From "Some text (26" the last " (" is found, and what follows it, "26", must convert to
        // a number. open > 0 also demands that a description stands before the bracket.
        const QString head = m.text.left(m.text.size() - ConnectionTail.size());
        const int open = head.lastIndexOf(QStringLiteral(" ("));
        QVERIFY(open > 0);
        bool numeric = false;
        head.mid(open + 2).toInt(&numeric);
        QVERIFY(numeric);
        QCOMPARE(QFileInfo::exists(path), fileExists); // never a silent new database
    }

    // A database the program may not write is a connection error naming the
    // cause, never a missing reference or a failure at the first save.
    void unwritableDatabaseIsAConnectionError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only file") << "file"
                                        << "File database tidak dapat ditulis";
        QTest::newRow("read-only folder") << "folder"
                                          << "Folder database tidak dapat ditulis";
        QTest::newRow("folder as DBQ") << "dbq"
                                       << "DBQ menunjuk sebuah folder, bukan file database";
    }
    // The profile is stored while the file can still be written, and the connection is closed
    // before the path is locked, so that start-up meets the obstacle when it opens the database.
    // For "dbq" nothing is locked: the entry is rewritten to point to the folder itself.
    void unwritableDatabaseIsAConnectionError()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        TestDb db;
        insertProfile();
        DataSource::close();
        // Stays empty for "dbq", so the skip below concerns only the two rows that need a locked
        // path. Declared after db, it is destroyed before db, and the lock does not outlast the
        // database it was put on.
        std::unique_ptr<ReadOnlyPath> ro;
        if (kind == QLatin1String("file"))
            ro = std::make_unique<ReadOnlyPath>(db.dbFile());
        if (kind == QLatin1String("folder"))
            ro = std::make_unique<ReadOnlyPath>(QFileInfo(db.dbFile()).absolutePath());
        if (kind == QLatin1String("dbq"))
            db.writeEntry(db.dir());
        if (ro && !ro->ok())
            QSKIP("this file system cannot make a path unwritable for this user");
        MsgBoxScript script;
        script.answer(MsgResult::Ok, cause);
        QCOMPARE(start(), StartupResult::EndProgram);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('|')));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("CONNECTION ERROR"));
        // The message must name the thing the user has to mend: the file when the file is
        // read-only, the folder when the folder is, and the folder entered as DBQ in the last
        // case.
        const QString named = kind == QLatin1String("file")  ? db.dbFile()
                              : kind == QLatin1String("dbq") ? db.dir()
                                                             : QFileInfo(db.dbFile()).absolutePath();
        QVERIFY2(script.shown().first().text.contains(named), qPrintable(script.shown().first().text));
    }

    // A reference load the database refuses says so in our words, and the
    // upkeep's failure when that came first (once when it is the same);
    // never a missing reference, never the engine's words.
    void databaseFailureKeepsItsDescription_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("causes");
        const QString refused = QStringLiteral("Menolak Perintah Program");
        QTest::newRow("insert refused") << "trigger" << QStringList{refused};
        QTest::newRow("upkeep failed first") << "upkeep" << QStringList{refused};
    }
    // Two ways for the database to refuse. In the "trigger" row the schema is complete and only
    // inserts into REF_SSP fail. In the "upkeep" row the database starts empty and a PROFILE table
    // with a foreign column stands in the way of the real one, which is also why no profile is
    // inserted there.
    void databaseFailureKeepsItsDescription()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, causes);
        TestDb db(kind == QLatin1String("upkeep") ? TestDb::EmptyFile : TestDb::Upkept);
        cDataGateway gw;
        if (kind == QLatin1String("trigger")) {
            insertProfile();
            // Empties the table first, so that there are no account codes from before and start-up
            // depends on the load that the trigger aborts.
            gw.ExecSQL(QStringLiteral("DELETE FROM REF_SSP"));
            gw.ExecSQL(QStringLiteral("CREATE TRIGGER ZZ_REFUSE BEFORE INSERT ON REF_SSP BEGIN"
                                      " SELECT RAISE(ABORT, 'penyimpanan ditolak oleh database'); END"));
        } else {
            gw.ExecSQL(QStringLiteral("CREATE TABLE PROFILE (X TEXT)")); // the upkeep's first step fails on it
        }
        MsgBoxScript script;
        script.answer(MsgResult::Ok, causes.first());
        QCOMPARE(start(), StartupResult::EndProgram);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('|')));
        QCOMPARE(script.texts().size(), 1);
        for (const QString &cause : causes)
            QVERIFY2(script.texts().first().contains(cause), qPrintable(script.texts().first()));
        QVERIFY(!script.texts().first().contains(QStringLiteral("Belum Ada")));
        // The upkeep and the later load may both fail with the same cause. The user must read it
        // once, not once for each failure.
        QCOMPARE(script.texts().first().count(causes.first()), 1);
        // The first is the text raised by the trigger above, the other two are SQLite's own
        // wording for a table that exists already and for one that is missing. None of them may
        // reach the user.
        for (const char *engine : {"penyimpanan ditolak", "already exists", "no such table"})
            QVERIFY2(!script.texts().first().contains(QLatin1String(engine)), qPrintable(script.texts().first()));
    }

    // The database damaged, held by another program, changed by another user
    // or on a full disk at start-up: what happened in our words, the file
    // named, and the program ends; nothing stored and the file whole (one
    // that does not open untouched).
    void databaseFailureAtStartUp_data()
    {
        // One row for each obstacle. The connection column decides the title: a failure met while
        // opening is a CONNECTION ERROR, one met by a later step carries the program's title. The
        // said column is the beginning of the message, not the whole of it.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("connection"); // said as a connection error
        QTest::addColumn<QString>("said");    // %1: the database file
        const QString damaged = QStringLiteral("File Database %1 Rusak Atau Bukan Database Program Ini\n");
        QTest::newRow("header overwritten") << "header" << true << damaged;
        QTest::newRow("text file") << "text" << true << damaged;
        QTest::newRow("cut at half") << "half" << true << damaged;
        QTest::newRow("reference table damaged")
            << "table" << false
            << damaged + "Serahkan File Tersebut Kepada Admin Anda, Atau Ganti Dengan Backup Sebelumnya";
        QTest::newRow("held by another program")
            << "held" << true << "Database %1 Sedang Dipakai Program Lain, Silahkan Ulangi (26)";
        QTest::newRow("another user's change")
            << "change" << false << "Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi";
        QTest::newRow("disk full") << "full" << false
                                   << "Ruang Disk Tidak Cukup, Data Tidak Disimpan\nKosongkan Sebagian Isi Disk "
                                      "Tempat File Database %1, Lalu Ulangi";
    }
    // Order matters here. The references are counted while the database is whole, the connection
    // is closed, the obstacle is set up, and only then is the digest taken, so a difference
    // afterwards can come from start-up alone. The exact text is left open in the scripted answer
    // and compared below.
    void databaseFailureAtStartUp()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, connection);
        QFETCH(QString, said);
        TestDb db;
        insertProfile();
        const int references = count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP"));
        ShortWaits waits;
        DataSource::close();
        std::unique_ptr<OtherUser> other;
        std::unique_ptr<FullDisk> full;
        if (obstacle == QLatin1String("header"))
            DamagedFile::overwriteHeader(db.dbFile());
        if (obstacle == QLatin1String("text")) {
            QFile f(db.dbFile());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("NPWP;NAMA;ALAMAT\r\n").repeated(400));
        }
        if (obstacle == QLatin1String("half"))
            DamagedFile::truncateToHalf(db.dbFile());
        if (obstacle == QLatin1String("table"))
            DamagedFile::overwriteTable(db.dbFile(), QStringLiteral("REF_SSP"));
        // Both rows need a second user of the same file: "held" shuts start-up out altogether,
        // while with "change" the database still opens and the failure comes from a later step.
        if (obstacle == QLatin1String("held") || obstacle == QLatin1String("change")) {
            other = std::make_unique<OtherUser>();
            if (obstacle == QLatin1String("held"))
                other->holdExclusively();
            else
                other->lock();
            DataSource::close();
        }
        if (obstacle == QLatin1String("full"))
            full = std::make_unique<FullDisk>(db.dir());
        DataSource::close();
        const QByteArray bytes = DamagedFile::digest(db.dbFile());
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        const StartupResult result = start();
        // The program's own connection is closed and the other user and the full disk are removed
        // before the first check, because the checks at the end open the database again and a
        // failing one would return early with the obstacles still in place.
        DataSource::close();
        other.reset();
        full.reset();

        QCOMPARE(result, StartupResult::EndProgram);
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.shown().size(), 1);
        const ShownMessage &m = script.shown().first();
        QCOMPARE(m.title, connection ? QStringLiteral("CONNECTION ERROR") : QString::fromLatin1(AppTitle));
        // Only some of the texts carry the place for the file name. QString::arg() on a text
        // without one prints a warning and changes nothing.
        if (said.contains(QLatin1String("%1")))
            said = said.arg(db.dbFile());
        QVERIFY2(m.text.startsWith(said), qPrintable(m.text));
        // Fragments of SQLite's English messages. Finding one means that the engine's text was
        // passed on instead of the program's own.
        for (const char *engine : {"malformed", "not a database", "is locked", "is full", "Unable to"})
            QVERIFY2(!m.text.contains(QLatin1String(engine)), qPrintable(m.text));
        // A table's damage is met only when a step reads it: the upkeep may
        // have written before. A damaged header stops the opening itself.
        if (obstacle == QLatin1String("table"))
            return;
        // Covers "header", "text" and "half": such a file cannot pass an integrity check, so the
        // proof is that its bytes are the same as before. A "held" file is whole and goes on to
        // the checks below, together with "change" and "full".
        if (connection && obstacle != QLatin1String("held")) {
            QCOMPARE(DamagedFile::digest(db.dbFile()), bytes);
            return;
        }
        QCOMPARE(DamagedFile::integrity(db.dbFile()), QStringLiteral("ok"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP")), references);
    }

    // A bad line is appended to the shipped file, so the line number in the message is the shipped
    // count plus one: the PER-70 list has 34 lines and gives 35, the PER-178 list has 19 and gives
    // 20. When a shipped file gains or loses lines, these numbers have to follow. The menu rows
    // leave the number open as %1.
    void referenceFileFailure_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("badLine"); // empty: the file is missing
        QTest::addColumn<QString>("message");
        const QString ssp = QStringLiteral("Referensi Kode Map SSP Baru Belum Ada.\nSilahkan Hubungi Admin Anda.");
        QTest::newRow("account codes missing") << "REF_SSP_NEW.csv" << QString() << ssp;
        QTest::newRow("account codes, bad last line")
            << "REF_SSP_NEW.csv"
            << "0111;100;199;Pasal tak dikenal"
            << "Referensi Kode Map SSP Baru Belum Ada.\nSilahkan Hubungi Admin Anda.\n"
               "File REF_SSP_NEW.csv Tidak Valid (Baris Ke: 63)";
        QTest::newRow("PER-178 missing")
            << "REF_JASA_PER178_2006.csv" << QString()
            << "Referensi Jasa Yang Sesuai Dengan Peraturan Norvadi No. Per-178/QV/2006 Belum Ada.\n"
               "Silahkan Hubungi Admin Anda.";
        QTest::newRow("PER-70 missing")
            << "REF_JASA_PER70_2007.csv" << QString()
            << "Referensi Jasa Yang Sesuai Dengan Peraturan Norvadi No. Per-70/QV/2007 Belum Ada.\n"
               "Silahkan Hubungi Admin Anda.";
        // A line whose percentage the net-income window would refuse is refused too.
        const QString per70 = QStringLiteral("Referensi Jasa Yang Sesuai Dengan Peraturan Norvadi No. Per-70/QV/2007 "
                                             "Belum Ada.\nSilahkan Hubungi Admin Anda.\n"
                                             "File REF_JASA_PER70_2007.csv Tidak Valid (Baris Ke: 35)");
        QTest::newRow("account codes, control character")
            << "REF_SSP_NEW.csv"
            << "0111;100;111;PPh\x01 Pasal 21"
            << "Referensi Kode Map SSP Baru Belum Ada.\nSilahkan Hubungi Admin Anda.\n"
               "File REF_SSP_NEW.csv Tidak Valid (Baris Ke: 63)";
        // A hex escape in C++ takes in every hex digit that follows it. The blank after \x1b ends
        // the escape. Without it the b and a of "baru" would become part of the character code.
        QTest::newRow("PER-70, control character") << "REF_JASA_PER70_2007.csv"
                                                   << "34;Jasa\x1b baru;30" << per70;
        QTest::newRow("PER-70, bad percentage") << "REF_JASA_PER70_2007.csv"
                                                << "34;Jasa baru;tiga puluh" << per70;
        // Counted in hundredths this is -9223372036854775808, the lowest value 64 bits can hold,
        // whose positive counterpart does not fit. It must be refused like any other bad
        // percentage and not slip through a sign change.
        QTest::newRow("PER-70, lowest 64-bit value") << "REF_JASA_PER70_2007.csv"
                                                     << "01;Jasa;-92233720368547758.08" << per70;
        // The main menu: without it the window offers neither the log-in nor a way out.
        QTest::newRow("menu, a field short") << "menu.csv"
                                             << "1;mnuZZ;Baru;;;0;;;0;"
                                             << "File menu.csv Tidak Valid (Baris Ke: %1)";
        // Ten semicolons give the full eleven fields, so this line can be refused for its control
        // character only. The row before it has nine semicolons and so ten fields.
        QTest::newRow("menu, control character") << "menu.csv"
                                                 << "1;mnuZZ;Ba\x01ru;;;0;;;0;;0"
                                                 << "File menu.csv Tidak Valid (Baris Ke: %1)";
        QTest::newRow("PER-178, zero")
            << "REF_JASA_PER178_2006.csv"
            << "01;Jasa teknik;0"
            << "Referensi Jasa Yang Sesuai Dengan Peraturan Norvadi No. Per-178/QV/2006 Belum Ada.\n"
               "Silahkan Hubungi Admin Anda.\nFile REF_JASA_PER178_2006.csv Tidak Valid (Baris Ke: 20)";
    }
    // Each row spoils one file and leaves the others good, so the message can come from that file
    // alone. The profile is stored beforehand, so that a request for one does not mix in.
    void referenceFileFailure()
    {
        QFETCH(QString, file);
        QFETCH(QString, badLine);
        QFETCH(QString, message);
        TestDb db;
        insertProfile();
        QTemporaryDir folder;
        // The file under test is left out in either case. QFile::copy() does not overwrite, so the
        // shipped file can be copied and extended below only if it is not there yet.
        copyProgramFolder(folder.path(), {file});
        if (!badLine.isEmpty()) {
            QVERIFY(QFile::copy(QDir(m_shippedFolder).filePath(file), folder.filePath(file)));
            QFile f(folder.filePath(file));
            QVERIFY(f.open(QIODevice::Append));
            f.write(badLine.toUtf8() + "\n");
        }
        setProgramFolder(folder.path());
        const bool menu = file == QLatin1String("menu.csv");
        // Read after the bad line was appended, so the number of lines is also the number of the
        // bad one. The other messages have their number written out and no place for it.
        if (menu) // its last line
            message = message.arg(TextFile::readLines(folder.filePath(file)).size());
        DataSource::close();
        const QByteArray bytes = DamagedFile::digest(db.dbFile());
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        QCOMPARE(start(), StartupResult::EndProgram);
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.texts(), QStringList{message});
        QCOMPARE(script.shown().first().icon, MsgIcon::None);
        QCOMPARE(script.shown().first().title, QString::fromLatin1(AppTitle));
        if (menu) { // the first step: the database is not even opened
            QVERIFY(!DataSource::isOpen());
            QCOMPARE(DamagedFile::digest(db.dbFile()), bytes);
            return;
        }
        // A failed load leaves nothing of its file behind.
        const QString table =
            file == QLatin1String("REF_SSP_NEW.csv") ? QStringLiteral("REF_SSP") : file.section('.', 0, 0);
        // REF_SSP_NEW.csv loads into REF_SSP; the other tables are named like their file without
        // the ending. Zero rows shows that the good lines before the bad one were not kept either.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0);
    }

    // These tables are loaded by the upkeep, which skips a bad line, logs it and goes on, unlike
    // the files in referenceFileFailure, where one bad line ends the program. DbUpkeep() is
    // therefore called directly, without the rest of start-up.
    void referenceTablesPassOverABadLine()
    {
        TestDb db;
        QTemporaryDir folder;
        copyProgramFolder(folder.path());
        // Each file: a good line, one holding a control character and one
        // short of a field (and an account code whose new code is taken).
        const std::pair<const char *, const char *> added[] = {
            {"kpp.csv", "\n998;KPP Baru\n999;KPP\x01Rusak\n997\n"},
            {"REF_MAP.csv", "\n9991;999991;MAP Baru\n9992;999992;MAP\x7fRusak\n9993;999993\n9994;999991;MAP Kembar\n"},
            {"DS_REF_JENIS_PAJAK.csv", "\n999;01;Uraian Baru\n999;02;Uraian\x1b Rusak\n999;03\n"}};
        // Opening for append creates a file that is missing. copyProgramFolder() brings kpp.csv
        // but not the other two, so those consist of the added lines alone.
        for (const auto &[file, lines] : added) {
            QFile f(QDir(folder.path()).filePath(QString::fromLatin1(file)));
            QVERIFY(f.open(QIODevice::Append));
            f.write(lines);
        }
        setProgramFolder(folder.path());
        // Where each file's lines were numbered before the lines added.
        QHash<QString, int> before;
        for (const auto &[file, lines] : added)
            before.insert(QString::fromLatin1(file),
                          int(TextFile::readLines(folder.filePath(QString::fromLatin1(file))).size()) -
                              int(QByteArray(lines).count('\n')));
        const qint64 logged = QFileInfo(ProgramLog::path()).size();
        cDataGateway gw;
        gw.DbUpkeep();
        auto rows = [&](const char *sql) { return gw.Scalar(QString::fromLatin1(sql)).toString(); };
        // Each line passed over is named in the program's log, the blank one not.
        QFile log(ProgramLog::path());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Skips what earlier tests logged, so the count of notes below belongs to this upkeep
        // only. The smaller of the two sizes is used in case the log has become shorter in the
        // meantime.
        QVERIFY(log.seek(std::min(logged, log.size())));
        const QString notes = QString::fromUtf8(log.readAll());
        // After the blank line and the good one: the bad lines, the twin code too.
        QStringList expected;
        for (const auto &[file, lines] : added) {
            const QString name = QString::fromLatin1(file);
            for (int k = 3; k <= (name == QLatin1String("REF_MAP.csv") ? 5 : 4); ++k)
                expected << TextFile::lineRefusal(name, before.value(name) + k) +
                                QStringLiteral(", Baris Tersebut Dilewati");
        }
        for (const QString &e : expected)
            QVERIFY2(notes.contains(e), qPrintable(e + QStringLiteral(" not in: ") + notes));
        QCOMPARE(notes.count(QStringLiteral("Dilewati")), expected.size());
        QCOMPARE(rows("SELECT group_concat(KD_KPP || ':' || NM_KPP) FROM KPP WHERE KD_KPP IN ('997', '998', '999')"),
                 QStringLiteral("998:KPP Baru"));
        // The underscore stands for exactly one character, so 9991 to 9994 are all asked for and
        // only the good line may come back. 9994 is missing because its new code, 999991, already
        // belongs to 9991.
        QCOMPARE(rows("SELECT group_concat(KD_MAP_LAMA || ':' || NM_MAP) FROM REF_MAP WHERE KD_MAP_LAMA LIKE '999_'"),
                 QStringLiteral("9991:MAP Baru"));
        QCOMPARE(rows("SELECT group_concat(KD_DOK_SPT || ':' || URAIAN) FROM DS_REF_JENIS_PAJAK"
                      " WHERE KD_JENIS_PAJAK = '999'"),
                 QStringLiteral("01:Uraian Baru"));
    }

    // The two kinds of reference behave differently at a second start. The account codes are
    // brought back to the file's text, so the changed description disappears, yet there are still
    // 61 of them and no duplicates. The services lists are loaded only when absent, so the user's
    // percentage stays.
    void secondStartPassesEveryLineAgain()
    {
        TestDb db;
        insertProfile();
        QCOMPARE(start(), StartupResult::Continue);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP")), 61);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM REF_JASA_PER178_2006 WHERE PASAL = 23")), 19);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM REF_JASA_PER70_2007 WHERE PASAL = 23")), 34);
        cDataGateway gw;
        gw.ExecSQL(
            QStringLiteral("UPDATE REF_SSP SET URAIAN = 'lama' WHERE KD_MAP = '411121' AND KD_JNS_SETOR = '100'"));
        // A percentage changed by the user is kept: a present services list is not reloaded.
        gw.ExecSQL(QStringLiteral("UPDATE REF_JASA_PER70_2007 SET TARIF_NETTO = '25.00' WHERE KODE_KOMODITI = '01'"));

        // Clears the application state left by the first start, so that the second begins as a
        // newly launched program would, on the same database.
        App().reset();
        QCOMPARE(start(), StartupResult::Continue);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM REF_SSP")), 61);
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT KD_JENIS_PAJAK || ':' || URAIAN FROM REF_SSP"
                                     " WHERE KD_MAP = '411121' AND KD_JNS_SETOR = '100'"))
                .toString(),
            QStringLiteral("111:PPh Pasal 21 atas gaji, upah, honorarium dan imbalan lain yang diterima pegawai dan "
                           "bukan pegawai"));
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT TARIF_NETTO FROM REF_JASA_PER70_2007 WHERE KODE_KOMODITI = '01'"))
                     .toString(),
                 QStringLiteral("25.00"));
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT TARIF_NETTO FROM REF_JASA_PER178_2006 WHERE KODE_KOMODITI = '02'"))
                     .toString(),
                 QStringLiteral("26.66"));
    }

    // The first start loads the lists, the second runs from a folder without their files. No
    // answer is scripted, and the test demands that no message at all was shown. The account codes
    // and the menu stay in the folder, as they are not part of this exception.
    void servicesFilesNotNeededWhenLoaded()
    {
        TestDb db;
        insertProfile();
        QCOMPARE(start(), StartupResult::Continue);
        QTemporaryDir folder;
        copyProgramFolder(folder.path(),
                          {QStringLiteral("REF_JASA_PER178_2006.csv"), QStringLiteral("REF_JASA_PER70_2007.csv")});
        setProgramFolder(folder.path());
        MsgBoxScript script;
        QCOMPARE(start(), StartupResult::Continue);
        QCOMPARE(script.shown().size(), 0);
    }

    // The row inserted between the two starts is the proof: if the second start made the table
    // again, the row would be gone. COUNT(ID_HSTRY) passes over NULL, so it also shows that the
    // number, which the insert does not give, was filled in by the table. The next row must get 2.
    void kppHistoryCreatedOnce()
    {
        TestDb db;
        insertProfile();
        cDataGateway gw;
        // The schema brings the table; a database from before it has none.
        gw.ExecSQL(QStringLiteral("DROP TABLE KPP_HISTORY"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'KPP_HISTORY'")), 0);
        QCOMPARE(start(), StartupResult::Continue);
        gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES ('012345678901000')"));
        QCOMPARE(start(), StartupResult::Continue);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(ID_HSTRY) AS CntHstryKPP FROM KPP_HISTORY")), 1);
        gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES ('012345678902000')"));
        QCOMPARE(count(QStringLiteral("SELECT MAX(ID_HSTRY) FROM KPP_HISTORY")), 2);
    }

    void firstRun_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<bool>("continues");
        QTest::newRow("closed without saving") << false << "dd/MM/yyyy" << false;
        QTest::newRow("saved") << true << "dd/MM/yyyy" << true;
        QTest::newRow("saved, wrong date format") << true << "d/M/yyyy" << false;
    }
    // Start-up asks for a profile, opens the window and then looks whether one was stored. Without
    // one it ends there; with one it goes on to the date format, which can still end it.
    void firstRun()
    {
        QFETCH(bool, save);
        QFETCH(QString, dateFormat);
        QFETCH(bool, continues);
        TestDb db;
        RegionalSettings::setShortDateFormat(dateFormat);
        g_profile.save = save;
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
        // Only the third row gets as far as the date message. pending() must be 0 afterwards, so
        // an answer that was scripted but never asked for fails the test as well.
        if (save && !continues)
            script.answer(MsgResult::Ok, QStringLiteral("Format Tanggal"));
        QCOMPARE(start(), continues ? StartupResult::Continue : StartupResult::EndProgram);
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.shown().first().title, QStringLiteral("INFORMASI"));
        QCOMPARE(script.shown().first().icon, MsgIcon::Information);
        QCOMPARE(g_profile.opened, 1);
        QCOMPARE(g_profile.tag, QStringLiteral("INITIALIZE"));
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->windowState() & Qt::WindowMaximized);
        QCOMPARE(m_regionalOpened, dateFormat == QLatin1String("dd/MM/yyyy") ? 0 : 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), save ? 1 : 0);
        // The three menus are locked only on the way to the log-in. Where start-up ends the
        // program they are still enabled, hence the negation.
        QCOMPARE(m_host->isMenuEnabled(QStringLiteral("mnuSetting")), !continues);
        QCOMPARE(m_host->isMenuEnabled(QStringLiteral("mnuPPh")), !continues);
        QCOMPARE(m_host->isMenuEnabled(QStringLiteral("mnuTools")), !continues);
    }

    // Upper or lower case makes no difference, but the order of the parts, the number of letters
    // and the slash do: "DD/MM/YYYY" fits, while "d/M/yyyy" and "dd-MM-yyyy" do not.
    void shortDateFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("fits");
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy" << true;
        QTest::newRow("DD/MM/YYYY") << "DD/MM/YYYY" << true;
        QTest::newRow("d/M/yyyy") << "d/M/yyyy" << false;
        QTest::newRow("dd-MM-yyyy") << "dd-MM-yyyy" << false;
        QTest::newRow("dd/MM/yy") << "dd/MM/yy" << false;
        QTest::newRow("dd.MM.yyyy") << "dd.MM.yyyy" << false;
        QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy" << false;
    }
    void shortDateFormat()
    {
        QFETCH(QString, format);
        QFETCH(bool, fits);
        TestDb db;
        insertProfile();
        RegionalSettings::setShortDateFormat(format);
        MsgBoxScript script;
        if (!fits)
            script.answer(MsgResult::Ok);
        QCOMPARE(start(), fits ? StartupResult::Continue : StartupResult::EndProgram);
        QCOMPARE(script.failures(), QStringList());
        if (!fits) {
            QCOMPARE(script.texts(),
                     QStringList{QStringLiteral("Format Tanggal Pada Sistem Komputer Tidak Sesuai, Silahkan "
                                                "Ubah Dahulu Ke Format 'DD/MM/YYYY'")});
            QCOMPARE(script.shown().first().title, QStringLiteral("INFORMASI"));
            QCOMPARE(script.shown().first().icon, MsgIcon::Information);
        }
        QCOMPARE(m_regionalOpened, fits ? 0 : 1);
        QCOMPARE(App().intBaru, qint16(fits ? 1 : 0)); // the entry mode is reset only after the check
    }

    void normalStartFillsStateAndStatusBar()
    {
        TestDb db;
        // The blanks around the name must be gone both from the state and from the status bar.
        insertProfile(QStringLiteral("  PT Contoh Makmur  "));
        RegionalSettings::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        // Leftovers planted on purpose: the checks below for 0 and for an empty text would prove
        // little if the fields had been clear from the beginning.
        App().intUbah = 1;
        App().strNPWPLT = QStringLiteral("x");
        MsgBoxScript script;
        QCOMPARE(start(), StartupResult::Continue);
        QCOMPARE(script.shown().size(), 0);

        const AppState &s = App();
        QCOMPARE(s.strNPWP, QString::fromLatin1(SampleNpwp));
        QCOMPARE(s.strNamaWP, QStringLiteral("PT Contoh Makmur"));
        QCOMPARE(s.strAlamatWP, QStringLiteral("Jl. Merdeka 1"));
        QCOMPARE(s.strJnsWP, QStringLiteral("Pemungut"));
        QCOMPARE(m_host->statusText(2), QStringLiteral("PT Contoh Makmur"));
        QCOMPARE(m_host->statusText(3), QStringLiteral("01.234.567.8-901.000"));
        QCOMPARE(m_host->statusText(4), Fmt::date(QDate::currentDate()));
        QVERIFY(!m_host->statusText(5).isEmpty());

        const QDate today = QDate::currentDate();
        // Each tax family has a period of its own, and all five must start at the current month
        // and year, with correction 0 and not in edit mode. The month is text of two digits, so
        // March is "03" and not "3".
        for (int family : {4, 15, 21, 22, 23}) {
            AppState::Period p = App().period(family);
            QCOMPARE(*p.masa, QString::asprintf("%02d", today.month()));
            QCOMPARE(*p.tahun, QString::number(today.year()));
            QCOMPARE(*p.pemb, QStringLiteral("0"));
            QCOMPARE(*p.edit, false);
        }
        for (const char *m : {"mnuSetting", "mnuPPh", "mnuTools"})
            QVERIFY2(!m_host->isMenuEnabled(QString::fromLatin1(m)), m);
        QVERIFY(m_host->isMenuEnabled(QStringLiteral("mnuFile")));
        QCOMPARE(s.intBaru, qint16(1));
        QCOMPARE(s.intUbah, qint16(0));
        QVERIFY(s.strNPWPLT.isEmpty());
        QVERIFY(s.strNoBukti.isEmpty());
        QVERIFY(m_window->windowState() & Qt::WindowMaximized);
    }

    void profileWithoutAValueStillLocksTheMenus()
    {
        TestDb db;
        // A QVariant that has the type QString but no value is stored as NULL, which is different
        // from an empty name.
        insertProfile(QVariant(QMetaType(QMetaType::QString)));
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("NAMA_WP_PROFILE"));
        // The unreadable name is reported under the program's title and start-up still continues
        // to the log-in. The menus must be locked all the same, or a user could work without
        // having logged in.
        QCOMPARE(start(), StartupResult::Continue);
        QCOMPARE(script.failures(), QStringList());
        QCOMPARE(script.shown().first().title, QString::fromLatin1(AppTitle));
        for (const char *m : {"mnuSetting", "mnuPPh", "mnuTools"})
            QVERIFY2(!m_host->isMenuEnabled(QString::fromLatin1(m)), m);
        QCOMPARE(App().intBaru, qint16(0)); // the remaining steps were skipped
    }
};

ZZ_TEST(StartupTest)
#include "startup_test.moc"
