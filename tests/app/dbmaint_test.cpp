/*
 * Exercises backup, compaction, restore and check of the program's SQLite database on real files
 * in the folder of a TestDb. The usual path is to fill the database, take digests of the files
 * involved, bring about an obstacle or damage, run the operation through errorOf or errorText,
 * then compare digests, folder listings and rows. The program works on a shared connection, which
 * is closed before the live file is altered by hand, while scalarIn reads and edits other files on
 * a connection of its own. Obstacles live in inner scopes, so they are gone before the checks run.
 */
#include "tests/support/DamagedFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/SqliteFileCopy.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// A file that is missing or cannot be opened gives an empty array, while an empty file gives the
// 32 bytes of its hash. Comparing two digests therefore also proves that a file which was absent
// is still absent.
QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The file is closed when f goes out of scope, so the bytes are written out before the caller
// takes a digest. A failed QVERIFY leaves only this helper; the calling test goes on, marked as
// failed.
void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Deleting first keeps PROFILE at a single row, so the tests can select the name without a WHERE
// clause and still know which row they get.
void putProfile(const QString &npwp, const QString &name)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, ?, ?, ?)"),
               {npwp, name, QStringLiteral("Jl. Merdeka 1"), QStringLiteral("Pemungut")});
}

// Counterparties with a long address, to give a database some weight: the
// ith has the NPWP 100000000000000 + i.
void fill(int rows, int from = 0)
{
    // One transaction round all the inserts spares a commit for each row, which matters with 12000
    // of them. Row 27, for example, gets the NPWP 100000000000027 and 400 times the letter b, as
    // 27 % 26 is 1. A second call passes a higher from, so that it does not produce the same
    // numbers again.
    cDataGateway gw;
    TransactionGuard tx;
    for (int i = from; i < from + rows; ++i)
        gw.ExecSQL(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, ALAMAT_PARTNER) VALUES (?, ?)"),
                   {QString::number(100000000000000LL + i), QString(400, QChar(u'a' + i % 26))});
    tx.commit();
}

// Counts through the program's own connection, so a right answer after an operation also shows
// that this connection works.
int filled()
{
    return cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")).toInt();
}

// A value read from a database file on a connection of its own.
QVariant scalarIn(const QString &file, const QString &sql)
{
    // One fixed connection name is enough because each call removes it again before returning;
    // calls must not overlap.
    const QString name = QStringLiteral("zz_probe");
    QVariant v;
    {
        // The inner block destroys the query and the database handle before removeDatabase is
        // called; Qt warns that the connection is still in use if a handle is left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // SQLite creates the file if it is not there, which the tests use to make databases from
        // nothing.
        db.open();
        QSqlQuery q(db);
        // A statement without result rows is executed too: exec runs it, next() gives false and
        // the returned value stays invalid. That is how the tests also use this helper for CREATE,
        // INSERT, DELETE and DROP on files other than the live one.
        if (q.exec(sql) && q.next())
            v = q.value(0);
    }
    QSqlDatabase::removeDatabase(name);
    return v;
}

QStringList scratchFiles(const QString &dir)
{
    // QDir leaves out names that start with a dot unless Hidden is given, and the work files
    // looked for here start with one. A journal ending in .tmp-journal does not match the pattern.
    return QDir(dir).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
}

// Gives 0 when nothing was thrown and -1 for an error that carries no number, so an unnumbered
// error cannot pass for success. Exceptions of other types go through to the caller.
int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const LibraryError &e) {
        return e.number() ? e.number() : -1;
    }
    return 0;
}

// An empty result stands for success, so tests that expect no error check for an empty string and
// print the text if there is one.
QString errorText(const std::function<void()> &f)
{
    try {
        f();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

// Every file of a folder, hidden ones too.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Each slot ending in _data supplies rows to the slot of the same name, which runs once for each
// row. A test builds its own TestDb inside the function, so the files one row leaves or damages do
// not reach the next row.
class DbMaintenanceTest : public QObject
{
    Q_OBJECT
private slots:
    void backupTargets_data()
    {
        QTest::addColumn<QString>("target"); // relative to the test folder; "=" is the database itself
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("replace");
        // The expected number as errorOf gives it; 0 means that the backup goes through.
        QTest::addColumn<int>("error");
        QTest::newRow("new name") << "copy.mdb" << false << false << 0;
        QTest::newRow("existing, not replaced") << "copy.mdb" << true << false << int(DbMaintenance::TargetExists);
        QTest::newRow("existing, replaced") << "copy.mdb" << true << true << 0;
        // replace is true here on purpose: permission to overwrite must not allow the database to
        // be overwritten by its own backup.
        QTest::newRow("the live file") << "=" << true << true << int(DbMaintenance::SameFile);
        QTest::newRow("the live file, other spelling")
            << "sub/../test.db" << true << true << int(DbMaintenance::SameFile);
    }

    void backupTargets()
    {
        QFETCH(QString, target);
        QFETCH(bool, exists);
        QFETCH(bool, replace);
        QFETCH(int, error);
        TestDb db;
        putProfile(QStringLiteral("012345678901000"), QStringLiteral("PT Maju"));
        // The spelling sub/../test.db leads to the database only if the folder sub exists.
        QDir(db.dir()).mkpath(QStringLiteral("sub"));
        const QString path = target == QStringLiteral("=") ? db.dbFile() : QDir(db.dir()).filePath(target);
        // In the rows for the live file the path exists already, so the database is not replaced
        // by this text.
        if (exists && !QFileInfo::exists(path))
            writeText(path, "an older file\n");
        // For a new name the first digest is empty. Both are taken before the call, since
        // afterwards there is nothing left to compare with.
        const QByteArray before = digest(path), live = digest(db.dbFile());

        QCOMPARE(errorOf([&] { DbMaintenance::backup(db.dbFile(), path, replace); }), error);

        // Holds for success and refusal alike: a backup reads the live file and does not change a
        // byte of it.
        QCOMPARE(digest(db.dbFile()), live);
        QVERIFY(scratchFiles(db.dir()).isEmpty());
        // On a refusal the target must keep its bytes, be it an older file or the database itself;
        // there is no copy to look into, so the test ends here.
        if (error) {
            QCOMPARE(digest(path), before);
            return;
        }
        QVERIFY(Schema::isProgramDatabase(path));
        // Read on a separate connection from the file alone, so the copy has to be complete in
        // itself.
        QCOMPARE(scalarIn(path, QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral("PT Maju"));
        QVERIFY(DataSource::isOpen()); // the program's connection is not disturbed
    }

    void backupIsAConsistentSnapshot()
    {
        TestDb db;
        putProfile(QStringLiteral("012345678901000"), QStringLiteral("PT Maju"));
        const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.mdb"));
        {
            // The backup runs while this change is open on the program's own connection, which
            // already sees the new name. The copy must hold the last committed state, PT Maju, so
            // it may not pick up what that connection has pending.
            TransactionGuard tx; // a change in progress, never committed
            cDataGateway().ExecSQL(QStringLiteral("UPDATE PROFILE SET NAMA_WP_PROFILE = 'half written'"));
            DbMaintenance::backup(db.dbFile(), copy, false);
        }
        QCOMPARE(scalarIn(copy, QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral("PT Maju"));
    }

    void backupIntoMissingFolderSaysSo()
    {
        TestDb db;
        try {
            DbMaintenance::backup(db.dbFile(), db.dir() + QStringLiteral("/nowhere/copy.mdb"), false);
            // Reached only if backup threw nothing; without it a silent success would pass the
            // test.
            QFAIL("no error");
        } catch (const LibraryError &e) {
            QVERIFY2(e.description().contains(QStringLiteral("nowhere")), qPrintable(e.description()));
        }
    }

    void compactionShrinksAndKeepsData()
    {
        TestDb db;
        putProfile(QStringLiteral("012345678901000"), QStringLiteral("PT Maju"));
        fill(12000); // well above the size of the empty schema (near 1 MB with every family)
        // Keeps the numbers ending in 000 to 099, which makes 100 rows. The column is compared as
        // text, which agrees with the order of the numbers because they all have 15 digits.
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM PARTNER_INFO WHERE NPWP_PARTNER >= '100000000000100'"));
        // Taken after the delete, so the comparison below measures what the compaction itself
        // gives back and not what the delete did.
        const qint64 before = QFileInfo(db.dbFile()).size();
        const auto rights = QFileInfo(db.dbFile()).permissions();

        DbMaintenance::compact(db.dbFile());

        // The rows held about 4.8 MB of addresses, so with a schema near 1 MB the file was about
        // 5.8 MB and the limit is about 1.45 MB. The schema and the 100 rows left, some 40 KB, fit
        // below it; a file that still carried the freed pages would not.
        QVERIFY2(QFileInfo(db.dbFile()).size() < before / 4,
                 qPrintable(QString::number(QFileInfo(db.dbFile()).size())));
        // The compacted copy takes the place of the old file, so the rights have to be carried
        // over to it.
        QCOMPARE(QFileInfo(db.dbFile()).permissions(), rights);
        QVERIFY(!QFileInfo::exists(DbMaintenance::workFile(db.dbFile())));
        QVERIFY(DataSource::isOpen());
        cDataGateway gw;
        QCOMPARE(filled(), 100);
        // Row 27 of the fill: 27 % 26 is 1, hence the letter b. It shows that the content came
        // over whole, where the count shows only the number of rows.
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT ALAMAT_PARTNER FROM PARTNER_INFO WHERE NPWP_PARTNER = '100000000000027'"))
                .toString(),
            QString(400, u'b'));
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral("PT Maju"));
        QCOMPARE(Schema::currentVersion(gw.database()), Schema::latestVersion());
    }

    void compactionFailureLeavesDatabase_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("leftover database of this program") << "file";
        QTest::newRow("leftover folder of that name") << "folder";
        QTest::newRow("work file cannot be written") << "unwritable";
    }

    void compactionFailureLeavesDatabase()
    {
        QFETCH(QString, obstacle);
        TestDb db;
        fill(300);
        const QString work = DbMaintenance::workFile(db.dbFile());
        // Pins the name of the work file, since the obstacles below are placed under exactly that
        // name.
        QCOMPARE(work, QDir(db.dir()).filePath(QStringLiteral("Backup.mdb")));
        if (obstacle == QStringLiteral("file"))
            DbMaintenance::backup(db.dbFile(), work, false); // may be somebody's own copy
        if (obstacle == QStringLiteral("folder"))
            QVERIFY(QDir(db.dir()).mkdir(QStringLiteral("Backup.mdb")));
        // The folder and the missing file give an empty digest for the work file; that value is
        // compared only in the row where a real file lies there.
        const QByteArray live = digest(db.dbFile()), left = digest(work);

        QString error;
        {
            // Root writes into read-only folders; a file-size limit makes the
            // write of the work file fail for anybody.
            const bool root = ::geteuid() == 0;
            rlimit old{};
            if (obstacle == QStringLiteral("unwritable")) {
                if (root) {
                    // Going over the file-size limit raises this signal, which ends the process by
                    // default. When it is ignored the write fails with an error instead, and the
                    // compaction can report it.
                    std::signal(SIGXFSZ, SIG_IGN);
                    ::getrlimit(RLIMIT_FSIZE, &old);
                    // Starts from the current values and lowers only the soft limit, so the old
                    // one can be set again afterwards. 8192 bytes is far too little for a copy of
                    // the database.
                    rlimit small = old;
                    small.rlim_cur = 8192;
                    ::setrlimit(RLIMIT_FSIZE, &small);
                } else {
                    // Without write permission on the folder no new file can be created in it,
                    // while the database file keeps its own rights.
                    QFile::setPermissions(db.dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                }
            }
            // The error is caught here so that the code below always gets to put the limit and the
            // folder rights back; otherwise later tests would run under them.
            try {
                DbMaintenance::compact(db.dbFile());
            } catch (const LibraryError &e) {
                error = e.description();
            }
            if (obstacle == QStringLiteral("unwritable")) {
                if (root)
                    ::setrlimit(RLIMIT_FSIZE, &old);
                // The checks below and the removal of the test folder need a writable folder
                // again.
                QFile::setPermissions(db.dir(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
        }
        QVERIFY(!error.isEmpty());
        // The message has to name the file that stood in the way, so that the user can find it.
        QVERIFY2(error.contains(QStringLiteral("Backup.mdb")), qPrintable(error));
        QCOMPARE(digest(db.dbFile()), live);
        // A database lying under the work file's name must not be overwritten or deleted, even
        // though it is a good database of this program.
        if (obstacle == QStringLiteral("file"))
            QCOMPARE(digest(work), left);
        if (obstacle == QStringLiteral("folder"))
            QVERIFY(QFileInfo(work).isDir());
        // A write that broke off must not leave a partial work file, which would stop the next
        // compaction.
        if (obstacle == QStringLiteral("unwritable"))
            QVERIFY(!QFileInfo::exists(work));
        QCOMPARE(filled(), 300);
    }

    void restoreOfGoodCopy()
    {
        TestDb db;
        putProfile(QStringLiteral("012345678901000"), QStringLiteral("PT Lama"));
        const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.mdb"));
        DbMaintenance::backup(db.dbFile(), copy, false);
        // Both changes come after the copy was made, so a restore has to undo them: the name goes
        // back to PT Lama and the count from 50 to 0.
        putProfile(QStringLiteral("098765432109000"), QStringLiteral("PT Baru"));
        fill(50);
        const QByteArray source = digest(copy);

        DbMaintenance::restore(copy, db.dbFile());

        QCOMPARE(digest(copy), source); // read, never written
        QVERIFY(DataSource::isOpen());
        // Reads through the program's connection, which must now be looking at the restored file
        // and not at the one it replaced.
        cDataGateway gw;
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral("PT Lama"));
        QCOMPARE(filled(), 0);
        QVERIFY(scratchFiles(db.dir()).isEmpty());
    }

    void restoreRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file") << "text";
        QTest::newRow("database of another program") << "foreign";
        QTest::newRow("newer program version") << "newer";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("the live file") << "live";
        QTest::newRow("the live file through a link") << "link";
    }

    void restoreRefusals()
    {
        QFETCH(QString, kind);
        TestDb db;
        putProfile(QStringLiteral("012345678901000"), QStringLiteral("PT Maju"));
        // The row "missing" has no branch below, so nothing is ever created under this name.
        QString source = QDir(db.dir()).filePath(QStringLiteral("source.mdb"));
        if (kind == QStringLiteral("text"))
            writeText(source, "NPWP;NAMA\n012345678901000;PT Lain\n");
        if (kind == QStringLiteral("foreign")) {
            // Opening the absent file creates it, and the statement makes it a valid SQLite
            // database without a single table of the program.
            scalarIn(source, QStringLiteral("CREATE TABLE CUSTOMERS (ID INTEGER)"));
        }
        if (kind == QStringLiteral("newer")) {
            DbMaintenance::backup(db.dbFile(), source, false);
            // Records a step one above the newest this program knows, as a copy made by a later
            // version would have it.
            scalarIn(
                source,
                QStringLiteral("INSERT INTO SCHEMA_VERSION (VERSION) VALUES (%1)").arg(Schema::latestVersion() + 1));
        }
        if (kind == QStringLiteral("live"))
            source = db.dbFile();
        // The link has a different path but leads to the same file, so comparing the names would
        // not be enough to notice it.
        if (kind == QStringLiteral("link"))
            QVERIFY(QFile::link(db.dbFile(), source));
        const QByteArray live = digest(db.dbFile());

        const int error = errorOf([&] { DbMaintenance::restore(source, db.dbFile()); });

        // For the text file and the missing file only the refusal itself is required; the numbers
        // are pinned for the other kinds below.
        QVERIFY(error != 0);
        if (kind == QStringLiteral("live") || kind == QStringLiteral("link"))
            QCOMPARE(error, int(DbMaintenance::SameFile));
        if (kind == QStringLiteral("foreign") || kind == QStringLiteral("newer"))
            QCOMPARE(error, int(DbMaintenance::NotProgramDatabase));
        // Every refusal must come before the live database is touched, leave no work file behind
        // and keep the program's connection usable.
        QCOMPARE(digest(db.dbFile()), live);
        QVERIFY(scratchFiles(db.dir()).isEmpty());
        QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral("PT Maju"));
    }
    // "Backup.mdb" beside the database is the compaction's own only while its
    // mark (a second name of that same file) is there: what a killed
    // compaction left goes without a word and the compaction runs; a file of
    // any other origin stops it, named, and stays as it is, as does the
    // database.
    void compactionAndABackupMdbOfEachOrigin_data()
    {
        // The text is also the recipe: its beginning says which file is made, and the ending ",
        // marked" adds the mark as a second name of that file.
        QTest::addColumn<QString>("left"); // what lies in the folder under the work file's name
        QTest::addColumn<bool>("ours");    // left by a killed compaction of the program
        QTest::newRow("a clerk's file") << "text" << false;
        QTest::newRow("an empty file") << "empty" << false;
        QTest::newRow("a backup of the database") << "database" << false;
        QTest::newRow("the as-is copy of a damaged database") << "damaged" << false;
        QTest::newRow("half a database") << "part" << false;
        QTest::newRow("a clerk's file beside a mark of an earlier run") << "text, stale mark" << false;
        QTest::newRow("a journal of that name alone") << "journal" << false;
        QTest::newRow("a link to the database") << "symlink" << false;
        QTest::newRow("killed before the copy") << "mark" << true;
        QTest::newRow("killed mid-copy") << "part, marked" << true;
        QTest::newRow("killed with the copy complete") << "database, marked" << true;
        QTest::newRow("killed after the move") << "moved" << true;
    }

    void compactionAndABackupMdbOfEachOrigin()
    {
        QFETCH(QString, left);
        QFETCH(bool, ours);
        TestDb db;
        fill(300);
        const QString work = DbMaintenance::workFile(db.dbFile());
        const QString mark = DbMaintenance::compactionMark(db.dbFile());
        const QString journal = work + QStringLiteral("-journal");
        // Covers the row with the stale mark as well, since both names start with "text".
        if (left.startsWith(QLatin1String("text")))
            writeText(work, "Daftar rekanan 2024\n");
        if (left == QLatin1String("empty"))
            writeText(work, "");
        if (left.startsWith(QLatin1String("database")) || left.startsWith(QLatin1String("part")))
            DbMaintenance::backup(db.dbFile(), work, false);
        // Cuts the complete backup to half its length, as a copy that was interrupted would be.
        if (left.startsWith(QLatin1String("part"))) {
            QFile f(work);
            QVERIFY(f.resize(f.size() / 2));
        }
        // The connection is closed first so that the plain file copy takes a database at rest.
        // Only the copy is then damaged; the live database stays sound.
        if (left == QLatin1String("damaged")) {
            DataSource::close();
            QVERIFY(QFile::copy(db.dbFile(), work));
            DamagedFile::overwriteTable(work, QStringLiteral("PARTNER_INFO"));
        }
        // In one row the journal lies there alone and belongs to nobody, in the other it
        // accompanies the marked half copy and has to go with it.
        if (left == QLatin1String("journal") || left == QLatin1String("part, marked"))
            writeText(journal, QByteArray(512, '\0'));
        if (left == QLatin1String("symlink"))
            QVERIFY(QFile::link(db.dbFile(), work));
        // This mark is a file of its own and not a second name of the work file. Beside a clerk's
        // text it therefore proves nothing, and without a work file it is only what an interrupted
        // run left.
        if (left == QLatin1String("text, stale mark") || left == QLatin1String("mark"))
            writeText(mark, "");
        // A hard link gives the mark and the work file the same identity on disk, which neither an
        // equal name nor equal content could imitate.
        if (left.endsWith(QLatin1String(", marked")))
            QCOMPARE(::link(QFile::encodeName(work).constData(), QFile::encodeName(mark).constData()), 0);
        // After the move the work file has become the database, so the mark left behind is a
        // second name of the live file. Clearing it must remove that name only and not the data.
        if (left == QLatin1String("moved"))
            QCOMPARE(::link(QFile::encodeName(db.dbFile()).constData(), QFile::encodeName(mark).constData()), 0);
        DataSource::close();
        // Taken with the connection closed and everything in place, so that the only differences
        // found later are those the compaction made.
        const QStringList before = filesIn(db.dir());
        const QByteArray live = digest(db.dbFile()), kept = digest(work), keptJournal = digest(journal);

        QString error;
        // The inner catch keeps the text and throws on, so that errorOf can take the number from
        // the same run. A second run to fetch the other value could meet a folder that the first
        // had already changed.
        const int number = errorOf([&] {
            try {
                DbMaintenance::compact(db.dbFile());
            } catch (const LibraryError &e) {
                error = e.description();
                throw;
            }
        });

        if (ours) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const QStringList after = filesIn(db.dir());
            // The work file, its journal and the mark must all be gone, whichever of them the row
            // had put there.
            for (const QString &gone : {work, journal, mark})
                QVERIFY2(!after.contains(QFileInfo(gone).fileName()), qPrintable(after.join(u' ')));
        } else {
            QCOMPARE(number, 4217);
            // When only the journal is there the message must name the journal, as there is no
            // work file the user could look for.
            const QString named = left == QLatin1String("journal") ? journal : work;
            QVERIFY2(error.contains(QStringLiteral("File [%1] sudah ada").arg(named)) &&
                         error.contains(QStringLiteral("Database tidak diubah")),
                     qPrintable(error));
            QCOMPARE(digest(db.dbFile()), live);
            // For the row with the link this reads the database through it, so the check covers
            // the target as well. Where no such file was made both digests are empty, which proves
            // that none appeared.
            QCOMPARE(digest(work), kept);
            QCOMPARE(digest(journal), keptJournal);
            QStringList after = filesIn(db.dir());
            after.removeAll(QFileInfo(mark).fileName()); // a mark of no work file goes
            // The mark is taken out of both lists, since its removal is allowed; any other file
            // that came or went makes the lists differ.
            QStringList expected = before;
            expected.removeAll(QFileInfo(mark).fileName());
            QCOMPARE(after, expected);
        }
        QCOMPARE(filled(), 300);
    }

    void compactionIgnoresAZeroedJournal()
    {
        // The engine leaves a journal whose header it zeroed in place and
        // ignores it; it says nothing about another user.
        TestDb db;
        fill(100);
        DataSource::close();
        // 4096 zero bytes have no valid journal header. With an intact header SQLite would treat
        // the journal as an unfinished change and roll it back.
        writeText(db.dbFile() + QStringLiteral("-journal"), QByteArray(4096, '\0'));
        DbMaintenance::compact(db.dbFile());
        cDataGateway gw;
        QCOMPARE(filled(), 100);
        QCOMPARE(gw.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    void nextRunRemovesItsOwnKindOfWorkFile()
    {
        TestDb db;
        putProfile(QStringLiteral("012345678901000"), QStringLiteral("PT Maju"));
        const QString dir = db.dir();
        const QString name = QFileInfo(db.dbFile()).fileName();
        const QString copy = QDir(dir).filePath(QStringLiteral("copy.mdb"));
        // What killed runs left, with their journals, and files that only look alike.
        const QStringList backups = {QStringLiteral(".copy.mdb.backup-0123456789ab.tmp"),
                                     QStringLiteral(".copy.mdb.backup-0123456789ab.tmp-journal"),
                                     QStringLiteral(".arsip.mdb.backup-00000000ffff.tmp")};
        // Work files of a restore carry the name of the database they were made for, so only those
        // with the name of this database may be removed.
        const QStringList restores = {QStringLiteral(".%1.restore-0123456789ab.tmp").arg(name),
                                      QStringLiteral(".%1.restore-0123456789ab.tmp-journal").arg(name)};
        // Each name misses the pattern in one respect: an identifier of 4 digits where 12 belong,
        // an extra ending, another database's name, no leading dot, or no resemblance but the
        // ending.
        const QStringList strangers = {
            QStringLiteral(".copy.mdb.backup-0123.tmp"), QStringLiteral(".copy.mdb.backup-0123456789ab.tmp.bak"),
            QStringLiteral(".lain.db.restore-0123456789ab.tmp"), QStringLiteral("copy.mdb.backup-0123456789ab.tmp"),
            QStringLiteral("catatan.tmp")};
        for (const QStringList &group : {backups, restores, strangers})
            for (const QString &f : group)
                writeText(QDir(dir).filePath(f), QByteArray(2048, 'x'));
        // A work file of a run still going on stays.
        SqliteFileCopy::ScratchFile running(
            SqliteFileCopy::ScratchFile::uniqueName(dir, QStringLiteral("copy.mdb"), QStringLiteral("backup")), copy);

        // A backup clears the backup work files of this folder, including one made for a different
        // target, arsip.mdb. It must leave those of a restore alone, as well as the one still in
        // use.
        DbMaintenance::backup(db.dbFile(), copy, false);
        QStringList now = filesIn(dir);
        for (const QString &f : backups)
            QVERIFY2(!now.contains(f), qPrintable(f));
        for (const QStringList &group : {restores, strangers})
            for (const QString &f : group)
                QVERIFY2(now.contains(f), qPrintable(f));
        QVERIFY(now.contains(QFileInfo(running.path()).fileName()));

        // Now the leftovers of a restore go as well, while the files that only look alike have
        // survived both runs.
        DbMaintenance::restore(copy, db.dbFile());
        now = filesIn(dir);
        for (const QString &f : restores)
            QVERIFY2(!now.contains(f), qPrintable(f));
        for (const QString &f : strangers)
            QVERIFY2(now.contains(f), qPrintable(f));
        QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                 QStringLiteral("PT Maju"));
    }

    void restoreChecksTheTablesItNeeds_data()
    {
        // One SQL statement, or one of two special values: "older" builds a copy from before a
        // later step, and an empty text builds a file with only the marker tables.
        QTest::addColumn<QString>("change"); // made to a good copy before the restore
        QTest::addColumn<QString>("named");  // in the refusal; empty: restored
        QTest::newRow("a table dropped") << "DROP TABLE DS_FORM_INDUK"
                                         << "DS_FORM_INDUK";
        QTest::newRow("a column dropped") << "ALTER TABLE KPP DROP COLUMN NM_KPP"
                                          << "KPP.NM_KPP";
        QTest::newRow("a later step's table dropped") << "DROP TABLE F113203"
                                                      << "F113203";
        QTest::newRow("first step not recorded") << "DELETE FROM SCHEMA_VERSION WHERE VERSION = 1"
                                                 << "langkah skema 1";
        QTest::newRow("a table of its own beside") << "CREATE TABLE CATATAN (ID INTEGER)"
                                                   << "tabel CATATAN tidak dikenal";
        QTest::newRow("older copy without a later step") << "older"
                                                         << "";
        QTest::newRow("just the two marker tables") << ""
                                                    << "DS_FORM_INDUK";
    }

    void restoreChecksTheTablesItNeeds()
    {
        QFETCH(QString, change);
        QFETCH(QString, named);
        TestDb db;
        putProfile(QStringLiteral("012345678901000"), QStringLiteral("PT Maju"));
        const QString source = QDir(db.dir()).filePath(QStringLiteral("source.mdb"));
        // The file has both marker tables and a recorded version, so a test for those alone would
        // accept it. The refusal must come from the check of the other tables.
        if (change.isEmpty()) {
            // PROFILE and SCHEMA_VERSION, nothing else of the program.
            scalarIn(source, QStringLiteral("CREATE TABLE PROFILE (NPWP TEXT)"));
            scalarIn(source, QStringLiteral("CREATE TABLE SCHEMA_VERSION (VERSION INTEGER)"));
            scalarIn(source, QStringLiteral("INSERT INTO SCHEMA_VERSION VALUES (1)"));
        } else {
            DbMaintenance::backup(db.dbFile(), source, false);
            // Allows several statements in one row, as QSqlQuery runs them one at a time with
            // SQLite.
            QStringList sql = change.split(u';');
            if (change == QStringLiteral("older")) {
                // A copy made before the Pasal 4 ayat (2) tables came.
                sql = QStringList{QStringLiteral("DELETE FROM SCHEMA_VERSION WHERE VERSION = 20")};
                for (const CertificateForm *f : CertificateTables::family(4))
                    sql << QStringLiteral("DROP TABLE %1").arg(f->table);
            }
            for (const QString &s : sql)
                scalarIn(source, s.trimmed());
        }
        // Gives the live database a different name from the copy, so the name found afterwards
        // tells which of the two is in place.
        putProfile(QStringLiteral("098765432109000"), QStringLiteral("PT Baru"));
        const QByteArray live = digest(db.dbFile());

        const QString error = errorText([&] { DbMaintenance::restore(source, db.dbFile()); });

        if (named.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            cDataGateway gw;
            QCOMPARE(gw.Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
                     QStringLiteral("PT Maju"));
            // The restore has to bring the older copy up to the newest version. The tables of the
            // missing step are there again and empty, since the copy had no rows for them.
            QCOMPARE(Schema::currentVersion(gw.database()), Schema::latestVersion());
            for (const CertificateForm *f : CertificateTables::family(4))
                QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(f->table)).toInt(), 0);
            return;
        }
        QVERIFY2(error.contains(QStringLiteral("bukan database program ini")) && error.contains(source) &&
                     error.contains(named),
                 qPrintable(error));
        // Wording of the SQLite engine or pieces of its SQL must not reach the user.
        QVERIFY2(!error.contains(QStringLiteral("no such")) && !error.contains(QStringLiteral("CREATE")),
                 qPrintable(error));
        // A second attempt must be refused with the same number. The digest below is taken after
        // both attempts, so it covers the two of them.
        QCOMPARE(errorOf([&] { DbMaintenance::restore(source, db.dbFile()); }), int(DbMaintenance::NotProgramDatabase));
        QCOMPARE(digest(db.dbFile()), live);
        QVERIFY(scratchFiles(db.dir()).isEmpty());
    }

    void failuresNameTheUsersFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("obstacle");
        // A part of the message that the user must see; the file it has to name is worked out in
        // the test.
        QTest::addColumn<QString>("said");
        QTest::newRow("backup, disk full") << "backup"
                                           << "full"
                                           << "Ruang Disk Tidak Cukup";
        QTest::newRow("restore, disk full") << "restore"
                                            << "full"
                                            << "Ruang Disk Tidak Cukup";
        QTest::newRow("backup, folder read-only") << "backup"
                                                  << "readonly"
                                                  << "tidak dapat dibuat";
        QTest::newRow("backup, database held by another program") << "backup"
                                                                  << "held"
                                                                  << "sedang dipakai program lain, silahkan ulangi";
        QTest::newRow("restore, another user amid a change") << "restore"
                                                             << "change"
                                                             << "sedang dipakai program lain, silahkan ulangi";
    }

    void failuresNameTheUsersFile()
    {
        QFETCH(QString, operation);
        QFETCH(QString, obstacle);
        QFETCH(QString, said);
        TestDb db;
        fill(20);
        // The backup gets a folder of its own, so that a full disk or a read-only folder hits the
        // target without touching the live database.
        const QString out = QDir(db.dir()).filePath(QStringLiteral("keluar"));
        QVERIFY(QDir(db.dir()).mkdir(QStringLiteral("keluar")));
        const QString copy = QDir(out).filePath(QStringLiteral("copy.mdb"));
        if (operation == QStringLiteral("restore"))
            DbMaintenance::backup(db.dbFile(), copy, false);
        // The file the message must name: the target when a backup cannot be written, but the
        // database when that is held and cannot be read. A restore writes into the database, so it
        // names that one.
        const QString named =
            operation == QStringLiteral("backup") && obstacle != QStringLiteral("held") ? copy : db.dbFile();
        const QByteArray live = digest(db.dbFile());

        QString error;
        {
            // Only the obstacle of the row is created. All of them are released at the closing
            // brace, before the digests and listings below need free access to the files.
            std::unique_ptr<FullDisk> full;
            std::unique_ptr<ReadOnlyPath> ro;
            std::unique_ptr<OtherUser> other;
            ShortWaits waits;
            if (obstacle == QStringLiteral("full"))
                full = std::make_unique<FullDisk>(operation == QStringLiteral("backup") ? out : db.dir());
            else if (obstacle == QStringLiteral("held"))
                (other = std::make_unique<OtherUser>())->holdExclusively();
            else if (obstacle == QStringLiteral("change"))
                (other = std::make_unique<OtherUser>())->lock();
            else if (!(ro = std::make_unique<ReadOnlyPath>(out))->ok())
                QSKIP("no read-only folder here");
            // The conditional picks the operation, and errorText returns what it said, or an empty
            // text, which then fails the check below.
            error = operation == QStringLiteral("backup")
                        ? errorText([&] { DbMaintenance::backup(db.dbFile(), copy, false); })
                        : errorText([&] { DbMaintenance::restore(copy, db.dbFile()); });
        }
        QVERIFY2(error.contains(said) && error.contains(QStringLiteral("[%1]").arg(named)), qPrintable(error));
        // The hidden work file means nothing to the user, so neither its name nor the driver's own
        // wording may show in the message.
        QVERIFY2(!error.contains(QStringLiteral(".tmp")) && !error.contains(QStringLiteral("Unable to fetch")),
                 qPrintable(error));
        QCOMPARE(digest(db.dbFile()), live);
        QVERIFY(scratchFiles(db.dir()).isEmpty());
        QVERIFY(scratchFiles(out).isEmpty());
        // A failed backup must not leave a file under the chosen name that could be taken for a
        // good copy.
        if (operation == QStringLiteral("backup"))
            QVERIFY(!QFileInfo::exists(copy));
    }
    // A damaged file, a page overwritten or its header: each message names the
    // file that is damaged, and the damaged live database still goes out byte
    // for byte, said to be damaged too. Nothing is left behind; the live
    // database keeps its bytes.
    void damagedFilesAreNamed_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("damage");
        // Four operations with two kinds of damage each give eight rows.
        for (const char *op : {"backup", "restore", "compact", "check"})
            for (const char *damage : {"page", "header"})
                QTest::addRow("%s, %s", op, damage) << QString::fromLatin1(op) << QString::fromLatin1(damage);
    }
    void damagedFilesAreNamed()
    {
        QFETCH(QString, operation);
        QFETCH(QString, damage);
        TestDb db;
        fill(60);
        const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.mdb"));
        const QString out = QDir(db.dir()).filePath(QStringLiteral("keluar.mdb"));
        if (operation == QLatin1String("restore"))
            DbMaintenance::backup(db.dbFile(), copy, false);
        // A restore reads the copy, so that is the file to damage; the other operations work on
        // the live database.
        const QString damaged = operation == QLatin1String("restore") ? copy : db.dbFile();
        // The bytes are overwritten behind the engine's back, so no connection may have the file
        // open meanwhile.
        DataSource::close();
        if (damage == QLatin1String("page"))
            DamagedFile::overwriteTable(damaged, QStringLiteral("PARTNER_INFO"));
        else
            DamagedFile::overwriteHeader(damaged);
        // Taken after the damage: the operations must leave even a damaged database exactly as
        // they found it.
        const QByteArray live = digest(db.dbFile());

        QString error;
        if (operation == QLatin1String("backup")) {
            // Starts with the other value, so the check below passes only if backup really
            // reported a damaged copy.
            DbMaintenance::BackupCopy made = DbMaintenance::BackupCopy::Checked;
            error = errorText([&] { made = DbMaintenance::backup(db.dbFile(), out, false); });
            // Damage in the database is no error for a backup: it returns normally and tells of
            // the damage by its result, because a copy as it is may be all the user can still
            // save.
            QCOMPARE(error, QString());
            QCOMPARE(int(made), int(DbMaintenance::BackupCopy::DamagedAsItIs));
            QCOMPARE(digest(out), live);
            error = DbMaintenance::damagedBackupText(db.dbFile(), out);
            QVERIFY2(error.contains(QStringLiteral("[%1] Rusak").arg(db.dbFile())) &&
                         error.contains(QStringLiteral("[%1] Adalah Salinan Apa Adanya Yang Juga Rusak").arg(out)),
                     qPrintable(error));
        } else {
            error = errorText([&] {
                if (operation == QLatin1String("restore"))
                    DbMaintenance::restore(copy, db.dbFile());
                else if (operation == QLatin1String("compact"))
                    DbMaintenance::compact(db.dbFile());
                else
                    DbMaintenance::check(db.dbFile());
            });
            // The check has a message form of its own with the bare file name, while the others
            // put the name in brackets. The name is filled in just below.
            const QString said = operation == QLatin1String("check")
                                     ? QStringLiteral("File Database %1 Rusak Atau Bukan Database Program Ini\n")
                                     : QStringLiteral("[%1] ");
            QVERIFY2(error.contains(said.arg(damaged)) && error.contains(QStringLiteral("rusak"), Qt::CaseInsensitive),
                     qPrintable(error));
            if (operation == QLatin1String("restore"))
                QVERIFY2(!error.contains(db.dbFile()), qPrintable(error)); // the live database is sound
            QVERIFY2(!error.contains(QStringLiteral("out of order")) && !error.contains(QStringLiteral("malformed")),
                     qPrintable(error));
        }
        QCOMPARE(digest(db.dbFile()), live);
        QVERIFY(scratchFiles(db.dir()).isEmpty());
        // A compaction that stopped at the damage must not leave its work file either.
        QVERIFY(!QFileInfo::exists(DbMaintenance::workFile(db.dbFile())));
        // Row 1000 is well outside the 60 rows from 0 to 59, so the insert cannot meet an existing
        // number.
        if (operation == QLatin1String("restore")) // the live database takes changes as before
            fill(1, 1000);
    }

    // The copy's last steps fail: the flush to the disk, or the move onto the
    // name. Every file the user knows stays as it was and nothing is left.
    void aFailingLastStepKeepsEveryFile_data()
    {
        QTest::addColumn<QString>("operation");
        // The step travels as an int, because a test column needs a type known to Qt's type
        // system; the test turns it back into a SafeWrite::Step.
        QTest::addColumn<int>("step");
        for (const char *op : {"backup", "backup over an earlier copy", "compact", "restore"})
            for (SafeWrite::Step step : {SafeWrite::Step::Sync, SafeWrite::Step::Rename})
                QTest::addRow("%s, %s", op, step == SafeWrite::Step::Sync ? "flush" : "rename")
                    << QString::fromLatin1(op) << int(step);
    }
    void aFailingLastStepKeepsEveryFile()
    {
        QFETCH(QString, operation);
        QFETCH(int, step);
        TestDb db;
        fill(20);
        const QString copy = QDir(db.dir()).filePath(QStringLiteral("copy.mdb"));
        // True for a restore and for the backup over an earlier copy, the two rows that need
        // copy.mdb beforehand. It serves later as the replace argument and as the expected
        // existence of that file.
        const bool earlier = operation != QLatin1String("backup") && operation != QLatin1String("compact");
        if (earlier)
            DbMaintenance::backup(db.dbFile(), copy, false);
        // Adds rows 20 to 24 after the copy was made, so the copy has 20 rows and the live
        // database 25. Had an operation gone through despite the fault, the digests would show it.
        fill(5, 20);
        const QByteArray live = digest(db.dbFile()), before = digest(copy);
        QString error;
        {
            // The fault holds only in this block, so the checks afterwards run with normal writes.
            WriteFault fault{SafeWrite::Step(step)};
            if (operation == QLatin1String("compact"))
                error = errorText([&] { DbMaintenance::compact(db.dbFile()); });
            else if (operation == QLatin1String("restore"))
                error = errorText([&] { DbMaintenance::restore(copy, db.dbFile()); });
            else
                error = errorText([&] { DbMaintenance::backup(db.dbFile(), copy, earlier); });
        }
        // A compaction's copy is its work file until it is moved.
        const QString named = operation.startsWith(QLatin1String("backup")) ? copy
                              : operation == QLatin1String("compact") && step == int(SafeWrite::Step::Sync)
                                  ? DbMaintenance::workFile(db.dbFile())
                                  : db.dbFile();
        // Both failing steps are reported in the same words; what differs is the file named. For a
        // compaction that is Backup.mdb when the flush fails and the database when the move fails.
        QVERIFY2(error.startsWith(QStringLiteral("Ruang Disk Tidak Cukup Untuk File [%1]").arg(named)),
                 qPrintable(error));
        QCOMPARE(digest(db.dbFile()), live);
        // Where no copy existed both digests are empty, and the next check makes the absence
        // explicit.
        QCOMPARE(digest(copy), before);
        QCOMPARE(QFileInfo::exists(copy), earlier);
        QVERIFY(scratchFiles(db.dir()).isEmpty());
        QVERIFY(!QFileInfo::exists(DbMaintenance::workFile(db.dbFile())));
        cDataGateway gw; // the shared connection is usable again
        QCOMPARE(filled(), 25);
    }
};

ZZ_TEST(DbMaintenanceTest)
#include "dbmaint_test.moc"
