// The SSP and PBK export writer.
#include "tests/exchange/ExportFixture.h"
#include "tests/exchange/PaymentsDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/cEksporSSPPBK.h"
#include "library/exchange/cImporSSPPBK.h"

#include <QDir>
#include <QTemporaryDir>

// Checks the payments export down to the bytes on disk. A new database is built and seeded before
// each slot and dropped after it, so no slot sees another's rows. One slot compares the written
// file with a fixed expected text, a data-driven one goes through refused arguments and requires
// the folder to stay empty, and the last feeds the exported bytes to the import and exports again.
// That last slot holds only while the writer and the import's row check agree on the format.
class SSPExportTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDb>();
        ImportDb::all();
        PaymentsDb::all();
    }
    void cleanup() { m_db.reset(); }

    // The headers, then the SSPs by date and the PBKs, as the report file
    // writes them; the counts are those written.
    void thePeriodsPaymentsAreWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ekspor"));
        const cEksporSSPPBK::Counts n = cEksporSSPPBK().EksporData(ImportDb::Npwp, 21, 5, 2007, path);
        QCOMPARE(n.ssp, 2);
        QCOMPARE(n.pbk, 1);
        const QByteArray file = ExportFixture::read(path);
        QCOMPARE(file, PaymentsDb::File);
        // The length is pinned apart from the text, so an edit to the expected constant itself
        // also shows up here.
        QCOMPARE(file.size(), 351);
        // Another family or period has none of them.
        QCOMPARE(cEksporSSPPBK::content(ImportDb::Npwp, 23, 5, 2007).count("\r\n"), 1);
        // One line break is the heading line alone: content still yields it when no payment
        // matches.
        QCOMPARE(cEksporSSPPBK::content(ImportDb::Npwp, 21, 6, 2007).count("\r\n"), 1);
    }

    void wrongArgumentsWriteNothing_data()
    {
        QTest::addColumn<int>("pasal");
        QTest::addColumn<int>("masa");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("no family") << 0 << 5 << "a.csv"
                                   << "Jenis Pasal Tidak Valid";
        QTest::newRow("month 0") << 21 << 0 << "a.csv"
                                 << "Zuzo Pajak Tidak Valid";
        QTest::newRow("month 13") << 21 << 13 << "a.csv"
                                  << "Zuzo Pajak Tidak Valid";
        QTest::newRow("no name") << 21 << 5 << ""
                                 << "Nama File Masih Kosong";
        QTest::newRow("no folder") << 21 << 5 << "tidak/ada/a.csv"
                                   << "tidak dapat dibuat";
    }
    void wrongArgumentsWriteNothing()
    {
        QFETCH(int, pasal);
        QFETCH(int, masa);
        QFETCH(QString, name);
        QFETCH(QString, error);
        QTemporaryDir dir;
        try {
            // An empty name goes in as it is. dir.filePath would turn it into the folder's own
            // path, and the check for an empty name would not be reached.
            cEksporSSPPBK().EksporData(ImportDb::Npwp, pasal, qint16(masa), 2007,
                                       name.isEmpty() ? name : dir.filePath(name));
            QFAIL("no error");
        } catch (const LibraryError &e) {
            QVERIFY2(e.description().contains(error), qPrintable(e.description()));
        }
        // Hidden entries are listed too, so a leftover file whose name starts with a dot would
        // also fail the case.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Imported through the SSP and PBK import into a fresh database holding
    // the return, and exported again: the same bytes.
    void thePaymentsTravelWhole()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.csv")), second = dir.filePath(QStringLiteral("b.csv"));
        cEksporSSPPBK().EksporData(ImportDb::Npwp, 21, 5, 2007, first);
        const QByteArray file = ExportFixture::read(first);

        // The old database is dropped first; assigning directly would build the second while the
        // first is still open.
        m_db.reset();
        m_db = std::make_unique<TestDb>();
        // PaymentsDb::all is left out this time, so the payments in the second export can come
        // only from the import.
        ImportDb::all();
        cImporSSPPBK lib;
        SSPPBKContext ctx = lib.context(ImportDb::Npwp, 21, 5, 2007);
        const ImportLoad load = ImportLoad::ssppbk(file, ctx);
        QCOMPARE(load.refused.size(), 0);
        QCOMPARE(load.valid.size(), 3);
        lib.store(ImportDb::Npwp, 21, 5, 2007, load.valid);
        const cEksporSSPPBK::Counts n = cEksporSSPPBK().EksporData(ImportDb::Npwp, 21, 5, 2007, second);
        QCOMPARE(n.ssp + n.pbk, 3);
        QCOMPARE(ExportFixture::read(second), file);
    }

private:
    std::unique_ptr<TestDb> m_db;
};
ZZ_TEST(SSPExportTest)

#include "sspexport_test.moc"
