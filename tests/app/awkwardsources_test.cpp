// A database file that the engine cannot read as it lies, though it is the
// program's own: held by another program, kept in a write-ahead log on a
// medium that cannot be written, or left with a change unfinished beside it.
// A restore and the data source pointed at it say what is so, never that the
// file is not the program's; the live database keeps its bytes. Where the
// engine can finish the change (the data source writes its folder), the file
// is taken as it stood before that change.
#include "tests/library/Taxpayer.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/IncomingFile.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TestRegistry.h"

#include <QTest>
#include <memory>

using IncomingFile::Way;

namespace {
// A connection of another program on `file`, which may keep it to itself.
class AnotherProgram
{
public:
    explicit AnotherProgram(const QString &file)
    {
        QVERIFY(sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) ==
                SQLITE_OK);
    }
    ~AnotherProgram() { sqlite3_close(m_db); }
    AnotherProgram(const AnotherProgram &) = delete;
    AnotherProgram &operator=(const AnotherProgram &) = delete;
    void run(const char *sql) { QCOMPARE(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3 *m_db = nullptr;
};

// `copy` made of `file` as a program killed amid a change leaves it: the
// file with some of the change written, and the journal that undoes it.
void leaveUnfinished(const QString &file, const QString &copy)
{
    AnotherProgram other(file);
    other.run("PRAGMA cache_size = 1");
    other.run("BEGIN");
    other.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
              " INSERT INTO KPP (KD_KPP, NM_KPP) SELECT 'K' || i, hex(randomblob(600)) FROM n");
    QVERIFY(QFile::copy(file, copy));
    QVERIFY(QFile::copy(file + QStringLiteral("-journal"), copy + QStringLiteral("-journal")));
    other.run("ROLLBACK");
}
} // namespace

class AwkwardSourcesTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DataSource::close(); }

    void eachSaysWhatIsSo_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("said"); // %1: the file; empty: taken
        const QString held = QStringLiteral("File [%1] sedang dipakai program lain, silahkan ulangi");
        const QString wal = QStringLiteral("File [%1] disimpan dalam mode WAL, yang tidak dapat dibaca dari media "
                                           "yang tidak dapat ditulis");
        const QString unfinished =
            QStringLiteral("File [%1] berisi perubahan yang belum selesai ditulis (file [%1-journal] di sampingnya)");
        QTest::newRow("held by another program, restore") << "held" << int(Way::Restore) << held;
        QTest::newRow("held by another program, data source")
            << "held" << int(Way::Pointed) << "Database %1 Sedang Dipakai Program Lain, Silahkan Ulangi";
        QTest::newRow("write-ahead log on a read-only medium, restore") << "wal" << int(Way::Restore) << wal;
        QTest::newRow("write-ahead log on a read-only medium, data source")
            << "wal" << int(Way::Pointed)
            << "File Database %1 Disimpan Dalam Mode WAL, Yang Tidak Dapat Dibaca Dari Media Yang Tidak Dapat "
               "Ditulis\nSalin File Tersebut Ke Folder Yang Dapat Ditulis, Lalu Ulangi";
        QTest::newRow("a change left unfinished, restore") << "unfinished" << int(Way::Restore) << unfinished;
        QTest::newRow("a change left unfinished, data source") << "unfinished" << int(Way::Pointed) << "";
    }
    void eachSaysWhatIsSo()
    {
        QFETCH(QString, source);
        QFETCH(int, way);
        QFETCH(QString, said);
        TestDb db;
        Taxpayer::profile();
        const QString medium = QDir(db.dir()).filePath(QStringLiteral("cd"));
        QVERIFY(QDir().mkpath(medium));
        const QString file = QDir(medium).filePath(QStringLiteral("backup.mdb"));
        if (source == QLatin1String("unfinished")) {
            DataSource::close();
            leaveUnfinished(db.dbFile(), file);
        } else {
            DbMaintenance::backup(db.dbFile(), file, false);
        }
        if (source == QLatin1String("wal"))
            IncomingFile::runRaw(file, {QStringLiteral("PRAGMA journal_mode = WAL")});
        DataSource::close();
        const QByteArray live = DamagedFile::digest(db.dbFile()), bytes = DamagedFile::digest(file);

        ShortWaits waits;
        std::unique_ptr<AnotherProgram> other;
        std::unique_ptr<ReadOnlyPath> readOnly;
        if (source == QLatin1String("held")) {
            other = std::make_unique<AnotherProgram>(file);
            other->run("PRAGMA locking_mode = EXCLUSIVE");
            other->run("BEGIN EXCLUSIVE");
        } else if (source == QLatin1String("wal") && !(readOnly = std::make_unique<ReadOnlyPath>(medium))->ok()) {
            QSKIP("no read-only folder here");
        }
        MsgBoxScript boxes;
        const QString refusal = IncomingFile::takeIn(Way(way), db, file, boxes);
        DataSource::close();
        readOnly.reset();
        other.reset();

        if (said.isEmpty()) {
            // The engine undid the change, as the program that made it would.
            QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
            db.writeEntry(file);
            QCOMPARE(Taxpayer::count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 1);
            QCOMPARE(Taxpayer::count(QStringLiteral("SELECT COUNT(*) FROM KPP WHERE KD_KPP LIKE 'K%'")), 0);
            QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
            return;
        }
        QVERIFY2(refusal.startsWith(said.arg(file)), qPrintable(refusal));
        QVERIFY2(!refusal.contains(QStringLiteral("bukan database program ini")), qPrintable(refusal));
        IncomingFile::inOurWords(refusal);
        QCOMPARE(DamagedFile::digest(file), bytes);
        QCOMPARE(DamagedFile::digest(db.dbFile()), live);
    }
};

ZZ_TEST(AwkwardSourcesTest)
#include "awkwardsources_test.moc"
