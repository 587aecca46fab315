// The database engine's failures as the person hears of them: through a
// certificate's save, an SSP's save, the imports of certificates and of SSPs
// and the copy of a revision, each failure (a full disk, a damaged table, a
// file that is no database, another program holding the file, another user's
// change, a read-only file) is said in the program's words naming the file,
// stores nothing and leaves the file whole. A file the engine has found
// damaged, by a save or by a read halfway through its rows, takes no change
// for the rest of the run.
#include "tests/exchange/ImportFile.h"
#include "tests/library/Taxpayer.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/cPartnerInfo.h"
#include "library/exchange/cImporRArIvad.h"
#include "library/exchange/cImporSSPPBK.h"
#include "library/payments/cSSP.h"
#include "library/pph21/cF113302.h"
#include "profile/ReturnCalls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
using Save = std::function<void()>;

// One way in: made ready on the sound database, then run against the
// obstacle; `stored` counts what it stores, `table` is the table it writes first.
struct Path
{
    const char *name;
    std::function<Save()> prepare;
    const char *stored;
    const char *table;
};

Save certificateSave()
{
    auto r = std::make_shared<cF113302>();
    r->AddNew(ImportDb::Npwp, QStringLiteral("PT ZUZO"), 5, 2007, cF113302::Form().draftNumber, 0,
              QStringLiteral("JL. MERDEKA 1"));
    r->OpenNew(ImportDb::Npwp, 5, 2007, cF113302::Form().draftNumber, 0);
    r->InitNew();
    r->LetTanggal(QDate(2007, 5, 15));
    ValidCertificate::fill(*r);
    r->LetNoBukti(QStringLiteral("BP-1"));
    return [r] { r->SaveRecord(); };
}

Save sspSave()
{
    return [] {
        cSSP().AddSSP(21, ImportDb::Npwp, QStringLiteral("052007"), QStringLiteral("0111"),
                      QStringLiteral("1111222233334444"), 75000, QStringLiteral("100"), QStringLiteral("10/06/2007"),
                      0);
    };
}

Save importStore()
{
    QByteArray lines;
    for (const char *no : {"A-1", "A-2", "A-3"})
        lines += ImportFile::line(
            52, ImportFile::plus(ImportFile::lead("F113302", no, "010000131093000"), ImportFile::taxed("F113302")));
    auto i = std::make_shared<ImportFile::Imported>(ImportFile::loadFile(21, lines));
    if (i->load.valid.size() != 3)
        qFatal("the import file does not load");
    return [i] { cImporRArIvad().store(ImportDb::Npwp, 5, 2007, 0, i->ctx, i->load.valid); };
}

Save paymentImportStore()
{
    auto valid = std::make_shared<ImportRows>();
    valid->add(2,
               QStringLiteral("SSP21;05;2007;1234567890123456;15/05/2007;1.500.000;0111;100").split(QLatin1Char(';')));
    return [valid] { cImporSSPPBK().store(ImportDb::Npwp, 21, 5, 2007, *valid); };
}

Save revisionCopy()
{
    return [] {
        TransactionGuard tx;
        ReturnCalls::copy(21, QString(), ImportDb::Npwp, 5, 2007, 0);
        tx.commit();
    };
}

const std::vector<Path> &paths()
{
    static const std::vector<Path> list = {
        {"certificate save", certificateSave, "SELECT COUNT(*) FROM F113302 WHERE NOBUKTI = 'BP-1'", "F113302"},
        {"SSP save", sspSave, "SELECT COUNT(*) FROM DATSSP", "DATSSP"},
        {"certificate import", importStore, "SELECT COUNT(*) FROM F113302", "F113302"},
        {"SSP import", paymentImportStore, "SELECT COUNT(*) FROM DATSSP", "DATSSP"},
        {"revision copy", revisionCopy, "SELECT COUNT(*) FROM F113201 WHERE KD_PEMBETULAN_KE = 1", "F113201"},
    };
    return list;
}

enum class Obstacle { DiskFull, DamagedTable, NotADatabase, HeldByOther, OtherUsersChange, ReadOnly };

// The obstacle in place while it lives; the program's connection is closed
// before and after (what it opened under the obstacle goes with it).
class InTheWay
{
public:
    InTheWay(Obstacle o, const TestDb &db, const char *table) : m_obstacle(o)
    {
        DataSource::close();
        switch (o) {
        case Obstacle::DiskFull:
            m_full = std::make_unique<FullDisk>(db.dir());
            break;
        case Obstacle::DamagedTable:
            DamagedFile::overwriteTable(db.dbFile(), QString::fromLatin1(table));
            break;
        case Obstacle::NotADatabase:
            DamagedFile::overwriteHeader(db.dbFile());
            break;
        case Obstacle::HeldByOther:
            m_other = std::make_unique<OtherUser>();
            m_other->holdExclusively();
            DataSource::close();
            break;
        case Obstacle::OtherUsersChange:
            m_other = std::make_unique<OtherUser>();
            m_other->lock();
            break;
        case Obstacle::ReadOnly:
            m_readOnly = std::make_unique<ReadOnlyPath>(db.dbFile());
            break;
        }
    }
    ~InTheWay()
    {
        DataSource::close();
        m_other.reset();
        m_full.reset();
        m_readOnly.reset();
    }
    bool ok() const { return !m_readOnly || m_readOnly->ok(); }
    bool damages() const { return m_obstacle == Obstacle::DamagedTable || m_obstacle == Obstacle::NotADatabase; }

private:
    Obstacle m_obstacle;
    std::unique_ptr<FullDisk> m_full;
    std::unique_ptr<OtherUser> m_other;
    std::unique_ptr<ReadOnlyPath> m_readOnly;
};

// The engine's own words, none of which may reach a person.
const QStringList EngineWords = {"database or disk is full",
                                 "malformed",
                                 "not a database",
                                 "is locked",
                                 "readonly",
                                 "Unable to",
                                 "constraint",
                                 "no such"};

// The period's fixture (ImportDb::all) made once and copied into each test's database.
void periodFixture(const TestDb &db)
{
    static QTemporaryDir kept;
    const QString made = kept.filePath(QStringLiteral("period.db"));
    if (!QFile::exists(made)) {
        ImportDb::all();
        DataSource::close();
        QVERIFY(QFile::copy(db.dbFile(), made));
        return;
    }
    DataSource::close();
    QVERIFY(QFile::remove(db.dbFile()) && QFile::copy(made, db.dbFile()));
}

QString refusal(const Save &save)
{
    try {
        save();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}
} // namespace

class EngineFailuresTest : public QObject
{
    Q_OBJECT
private slots:
    void eachFailureIsSaidStoresNothingAndLeavesTheFileWhole_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<QString>("said");
        const QList<std::pair<Obstacle, QString>> obstacles = {
            {Obstacle::DiskFull, "Ruang Disk Tidak Cukup, Data Tidak Disimpan\nKosongkan Sebagian Isi Disk Tempat "
                                 "File Database %1, Lalu Ulangi"},
            {Obstacle::DamagedTable, "File Database %1 Rusak Atau Bukan Database Program Ini\n"},
            {Obstacle::NotADatabase, "File Database %1 Rusak Atau Bukan Database Program Ini\n"},
            {Obstacle::HeldByOther, "Database %1 Sedang Dipakai Program Lain, Silahkan Ulangi"},
            {Obstacle::OtherUsersChange, "Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi"},
            {Obstacle::ReadOnly, "File Database %1 Tidak Dapat Ditulis, Data Tidak Disimpan\n"},
        };
        const QStringList names = {
            "disk full",     "damaged table", "no database", "held by another program", "another user's change",
            "read-only file"};
        for (int p = 0; p < int(paths().size()); ++p)
            for (int o = 0; o < obstacles.size(); ++o)
                QTest::addRow("%s, %s", paths()[size_t(p)].name, qPrintable(names[o]))
                    << p << int(obstacles[o].first) << obstacles[o].second;
    }
    void eachFailureIsSaidStoresNothingAndLeavesTheFileWhole()
    {
        QFETCH(int, path);
        QFETCH(int, obstacle);
        QFETCH(QString, said);
        TestDb db;
        periodFixture(db);
        ShortWaits waits;
        const Path &p = paths()[size_t(path)];
        const Save save = p.prepare();
        const qint64 before = Taxpayer::count(QString::fromLatin1(p.stored));
        QString text;
        QByteArray damaged;
        bool damages = false;
        {
            InTheWay obstacleInTheWay(Obstacle(obstacle), db, p.table);
            if (!obstacleInTheWay.ok())
                QSKIP("this file system cannot make a file unwritable for this user");
            damages = obstacleInTheWay.damages();
            damaged = DamagedFile::digest(db.dbFile());
            text = refusal(save);
            if (damages) // not a byte written to the damaged file
                QCOMPARE(DamagedFile::digest(db.dbFile()), damaged);
        }
        if (said.contains(QLatin1String("%1")))
            said = said.arg(db.dbFile());
        QVERIFY2(text.startsWith(said), qPrintable(text));
        for (const QString &w : EngineWords)
            QVERIFY2(!text.contains(w, Qt::CaseInsensitive), qPrintable(text));
        if (damages)
            return;
        QCOMPARE(DamagedFile::integrity(db.dbFile()), QStringLiteral("ok"));
        QCOMPARE(Taxpayer::count(QString::fromLatin1(p.stored)), before);
        p.prepare()(); // the obstacle gone, the same save goes in
        QVERIFY(Taxpayer::count(QString::fromLatin1(p.stored)) > before);
    }

    // A page in the middle damaged: the program opens the file as usual; from
    // the first statement that meets the damage on, no save of any table goes
    // in, not even through a connection opened again, and the file keeps its
    // bytes. A sound file restored over it takes changes again.
    void afterTheFirstReportOfDamageNothingIsWritten()
    {
        TestDb db;
        periodFixture(db);
        const QString backup = QDir(db.dir()).filePath(QStringLiteral("sebelum.mdb"));
        DbMaintenance::backup(db.dbFile(), backup, false);
        const Save ssp = sspSave(), certificate = certificateSave();
        DataSource::close();
        DamagedFile::overwriteTable(db.dbFile(), QStringLiteral("F113201"));
        const QByteArray damaged = DamagedFile::digest(db.dbFile());
        const QString said =
            QStringLiteral("File Database %1 Rusak Atau Bukan Database Program Ini\n").arg(db.dbFile());

        // Opens, and reads what the damage does not touch.
        QCOMPARE(Taxpayer::count(QStringLiteral("SELECT COUNT(*) FROM PROFILE")), 1);
        const QString reading =
            refusal([] { cDataGateway().OpenRecordset(QStringLiteral("SELECT * FROM F113201 ORDER BY rowid")); });
        QVERIFY2(reading.startsWith(said), qPrintable(reading));
        for (const Save &save : {ssp, certificate}) {
            const QString text = refusal(save);
            QVERIFY2(text.startsWith(said), qPrintable(text));
        }
        QVERIFY2(refusal([] { cDataGateway().ExecSQL(QStringLiteral("DELETE FROM PARTNER_INFO")); }).startsWith(said),
                 "a plain statement changed the damaged file");
        DataSource::close();
        QVERIFY2(refusal(ssp).startsWith(said), "a new connection wrote to the damaged file");
        QCOMPARE(DamagedFile::digest(db.dbFile()), damaged);

        DbMaintenance::restore(backup, db.dbFile());
        ssp();
        QCOMPARE(Taxpayer::count(QStringLiteral("SELECT COUNT(*) FROM DATSSP")), 1);
    }

    // A page damaged halfway through a table: a read of its rows in order
    // meets the damage after its first rows, says so and never passes for a
    // shorter list; from there on no other table takes a change either.
    void aReadThatMeetsTheDamageHalfwayIsRefused_data()
    {
        QTest::addColumn<bool>("search");
        QTest::newRow("counterparties' row numbers") << false;
        QTest::newRow("counterparties found by name") << true;
    }
    void aReadThatMeetsTheDamageHalfwayIsRefused()
    {
        QFETCH(bool, search);
        TestDb db;
        periodFixture(db);
        {
            TransactionGuard tx;
            cPartnerInfo partners;
            for (int i = 0; i < 400; ++i) {
                Partner p;
                p.npwp = QStringLiteral("01%1").arg(i, 13, 10, QLatin1Char('0'));
                p.nama = QStringLiteral("PT MITRA USAHA %1").arg(i);
                p.alamat = QStringLiteral("JL. PELABUHAN %1").arg(i);
                partners.insert(p);
            }
            tx.commit();
        }
        const Save ssp = sspSave();
        DataSource::close();
        DamagedFile::overwriteMiddleOf(db.dbFile(), QStringLiteral("PARTNER_INFO"));
        const QByteArray damaged = DamagedFile::digest(db.dbFile());
        const QString said =
            QStringLiteral("File Database %1 Rusak Atau Bukan Database Program Ini\n").arg(db.dbFile());

        const QString reading = refusal([search] {
            cPartnerInfo partners;
            if (search)
                partners.searchRowNumbers(true, QStringLiteral("MITRA"));
            else
                partners.rowNumbers();
        });
        QVERIFY2(reading.startsWith(said), qPrintable(reading));
        const QString saving = refusal(ssp);
        QVERIFY2(saving.startsWith(said), qPrintable(saving));
        QCOMPARE(DamagedFile::digest(db.dbFile()), damaged);
    }
};

ZZ_TEST(EngineFailuresTest)

#include "enginefailures_test.moc"
