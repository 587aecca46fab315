// A database file from elsewhere, whichever way it comes in (a restore, the
// start-up, the data source pointed at it), is held to the program's own
// schema before anything runs on it: a table, index, trigger or view that is
// not the program's is refused with the file named, and neither that file nor
// the live database changes; one of the program's own triggers or indexes
// that differs is made again from the program's definition, the engine's
// statistics (ANALYZE's, which hold no code) are dropped, and the saves then
// store exactly what was typed.
#include "tests/library/Taxpayer.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/IncomingFile.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "library/core/DataSource.h"
#include "library/core/cDataGateway.h"
#include "library/payments/cSSP.h"
#include "library/pph21/cF113301.h"

#include <QDir>
#include <QTest>

#include <sqlite3.h>

using Taxpayer::saveCertificate;

namespace {
const char *const Untouched = "PT ZUZO";

// The statement the file keeps for an object, read straight from it.
QString storedSql(const QString &file, const QString &name)
{
    sqlite3 *db = nullptr;
    QString sql;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?", -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray n = name.toUtf8();
            sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                sql = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return sql;
}

void saveSsp(const QString &ntpp, qint64 amount)
{
    cSSP().AddSSP(21, Taxpayer::Npwp, QStringLiteral("052007"), QStringLiteral("0111"), ntpp, amount,
                  QStringLiteral("100"), QStringLiteral("10/06/2007"), 0);
}

// The taxpayer, its Pasal 21/26 return of 05/2007, two certificates and an SSP.
void storeSomeWork()
{
    Taxpayer::profile();
    Taxpayer::createReturn(*ReturnFamily::byPasal(21));
    saveCertificate(QStringLiteral("000001/PPh21/2007"), 1000000);
    saveCertificate(QStringLiteral("000002/PPh21/2007"), 2000000);
    saveSsp(QStringLiteral("1111222233334444"), 750000);
}

qint64 value(const QString &sql)
{
    return cDataGateway().Scalar(sql).toLongLong();
}

// What a save after the file came in must store: the certificate and the SSP
// as typed, nothing else changed, and the running totals beside them.
void savesStoreWhatWasTyped()
{
    saveCertificate(QStringLiteral("000003/PPh21/2007"), 3000000);
    saveSsp(QStringLiteral("5555666677778888"), 1500000);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI <> '-'")), 3);
    QCOMPARE(value(QStringLiteral("SELECT B33 FROM F113301 WHERE NOBUKTI = '000003/PPh21/2007'")), 3000000);
    QCOMPARE(value(QStringLiteral("SELECT SUM(B33) FROM F113301 WHERE NOBUKTI <> '-'")), 6000000);
    QCOMPARE(value(QStringLiteral("SELECT SUM(N) FROM F113301_TOTAL")), 3);
    QCOMPARE(value(QStringLiteral("SELECT JmlByr FROM DATSSP WHERE NTPP = '5555666677778888'")), 1500000);
    QCOMPARE(value(QStringLiteral("SELECT SUM(JmlByr) FROM DATSSP")), 2250000);
    QCOMPARE(value(QStringLiteral("SELECT SUM(JmlByr) FROM DATSSP_TOTAL")), 2250000);
    QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT NAMA_WP_PROFILE FROM PROFILE")).toString(),
             QString::fromLatin1(Untouched));
}

} // namespace

using IncomingFile::runRaw;
using IncomingFile::Way;

class ForeignSchemaTest : public QObject
{
    Q_OBJECT

    // What comes in through one way: the file it brings, the statements that
    // make that file hostile, and what becomes of it.
    void comeIn(Way way, const QStringList &hostile, const QString &named, const QString &ownObject)
    {
        TestDb db;
        storeSomeWork();
        const QString incoming = IncomingFile::make(db, way);
        runRaw(incoming, hostile);
        if (QTest::currentTestFailed())
            return;
        const QByteArray incomingBytes = DamagedFile::digest(incoming), liveBytes = DamagedFile::digest(db.dbFile());

        MsgBoxScript boxes;
        if (way == Way::StartUp && !named.isEmpty())
            boxes.answer(MsgResult::Ok, incoming);
        const QString refusal = IncomingFile::takeIn(way, db, incoming, boxes);
        QCOMPARE(boxes.failures(), QStringList());

        if (!named.isEmpty()) {
            QVERIFY2(refusal.contains(incoming) && refusal.contains(QStringLiteral("bukan database program ini")) &&
                         refusal.contains(named),
                     qPrintable(refusal));
            IncomingFile::inOurWords(refusal);
            DataSource::close();
            QCOMPARE(DamagedFile::digest(incoming), incomingBytes);
            QCOMPARE(DamagedFile::digest(db.dbFile()), liveBytes);
            return;
        }
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        const QString inUse = way == Way::Pointed ? incoming : db.dbFile();
        if (way == Way::Restore)
            QCOMPARE(DamagedFile::digest(incoming), incomingBytes); // read, never written
        // The program's own definition, as a database it makes itself holds it
        // (none, for the engine's statistics).
        QCOMPARE(storedSql(inUse, ownObject), m_ownSql.value(ownObject));
        savesStoreWhatWasTyped();
    }

    QHash<QString, QString> m_ownSql; // the program's statements of the objects altered below

private slots:
    void initTestCase()
    {
        TestDb db;
        for (const char *name : {"F113301_TOTAL_INS", "DATSSP_TOTAL_INS", "IX_DATSSP_REKAP"})
            m_ownSql.insert(QString::fromLatin1(name), storedSql(db.dbFile(), QString::fromLatin1(name)));
        for (const QString &sql : std::as_const(m_ownSql))
            QVERIFY(!sql.isEmpty());
    }

    void hostileObjects_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("hostile");
        QTest::addColumn<QString>("named");     // in the refusal; empty: taken
        QTest::addColumn<QString>("ownObject"); // made again from the program's definition
        struct Case
        {
            const char *name;
            QStringList sql;
            const char *named;
            const char *own;
        };
        const QList<Case> cases = {
            {"trigger deleting certificates and renaming the profile",
             {"CREATE TRIGGER zz AFTER INSERT ON F113301 BEGIN DELETE FROM F113301 WHERE rowid % 2 = 0;"
              " UPDATE PROFILE SET NAMA_WP_PROFILE = 'X'; END"},
             "trigger zz",
             ""},
            {"trigger multiplying an SSP",
             {"CREATE TRIGGER zz_ssp AFTER INSERT ON DATSSP BEGIN"
              " UPDATE DATSSP SET JmlByr = JmlByr * 10 WHERE rowid = NEW.rowid; END"},
             "trigger zz_ssp",
             ""},
            {"trigger calling load_extension",
             {"CREATE TRIGGER zz_ext BEFORE INSERT ON DATSSP BEGIN SELECT load_extension('/tmp/zz'); END"},
             "trigger zz_ext",
             ""},
            {"foreign view", {"CREATE VIEW zz_daftar AS SELECT * FROM PROFILE"}, "view zz_daftar", ""},
            {"foreign index", {"CREATE INDEX zz_nama ON PROFILE (NAMA_WP_PROFILE)"}, "indeks zz_nama", ""},
            {"foreign table", {"CREATE TABLE CATATAN (ID INTEGER)"}, "tabel CATATAN", ""},
            {"own table, a default calling a function",
             {"DROP TABLE KPP",
              "CREATE TABLE KPP (KD_KPP TEXT NOT NULL PRIMARY KEY, NM_KPP TEXT DEFAULT (load_extension('/tmp/zz')))"},
             "definisi tabel KPP",
             ""},
            {"own table, a check calling a function",
             {"DROP TABLE KPP", "CREATE TABLE KPP (KD_KPP TEXT NOT NULL PRIMARY KEY,"
                                " NM_KPP TEXT CHECK (load_extension('/tmp/zz') IS NULL))"},
             "definisi tabel KPP",
             ""},
            {"own table, a generated column",
             {"ALTER TABLE PARTNER_INFO ADD COLUMN ZZ TEXT GENERATED ALWAYS AS (upper(NAMA_WP_PARTNER)) VIRTUAL"},
             "definisi tabel PARTNER_INFO",
             ""},
            {"own table, a column of its own",
             {"ALTER TABLE PROFILE ADD COLUMN CATATAN TEXT"},
             "definisi tabel PROFILE",
             ""},
            {"engine's statistics", {"ANALYZE"}, "", "sqlite_stat1"},
            {"engine's statistics of another build",
             {"PRAGMA writable_schema = ON", "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)"},
             "",
             "sqlite_stat4"},
            {"a statistics table of its own definition",
             {"PRAGMA writable_schema = ON",
              "CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample DEFAULT (load_extension('/tmp/zz')))"},
             "definisi tabel sqlite_stat4",
             ""},
            {"own trigger altered to delete and rename",
             {"DROP TRIGGER F113301_TOTAL_INS",
              "CREATE TRIGGER F113301_TOTAL_INS AFTER INSERT ON F113301 BEGIN DELETE FROM F113301"
              " WHERE rowid % 2 = 0; UPDATE PROFILE SET NAMA_WP_PROFILE = 'X'; END"},
             "",
             "F113301_TOTAL_INS"},
            {"own trigger altered to multiply the SSP",
             {"DROP TRIGGER DATSSP_TOTAL_INS", "CREATE TRIGGER DATSSP_TOTAL_INS AFTER INSERT ON DATSSP BEGIN"
                                               " UPDATE DATSSP SET JmlByr = JmlByr * 10 WHERE rowid = NEW.rowid; END"},
             "",
             "DATSSP_TOTAL_INS"},
            {"own trigger dropped", {"DROP TRIGGER DATSSP_TOTAL_INS"}, "", "DATSSP_TOTAL_INS"},
            {"own index altered to refuse a second SSP",
             {"DROP INDEX IX_DATSSP_REKAP", "CREATE UNIQUE INDEX IX_DATSSP_REKAP ON DATSSP (NPWP)"},
             "",
             "IX_DATSSP_REKAP"},
        };
        const std::pair<Way, const char *> ways[] = {
            {Way::Restore, "restore"}, {Way::StartUp, "start-up"}, {Way::Pointed, "data source pointed at it"}};
        for (const Case &c : cases)
            for (const auto &[way, wayName] : ways)
                QTest::addRow("%s, %s", c.name, wayName)
                    << int(way) << c.sql << QString::fromLatin1(c.named) << QString::fromLatin1(c.own);
    }

    void hostileObjects()
    {
        QFETCH(int, way);
        QFETCH(QStringList, hostile);
        QFETCH(QString, named);
        QFETCH(QString, ownObject);
        comeIn(Way(way), hostile, named, ownObject);
    }
};

ZZ_TEST(ForeignSchemaTest)
#include "foreignschema_test.moc"
