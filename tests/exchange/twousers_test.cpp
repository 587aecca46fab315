// Two users importing into one database: an import that meets the other
// user's write lock, or numbers the other user stored after the file was
// loaded, stores nothing, says what happened and can be done again.
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportFile.h"
#include "tests/exchange/ImportWindowDrive.h"
#include "tests/support/Drive.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "exchange/frmImportRArIvad.h"
#include "library/core/DuplicateRowError.h"
#include "library/exchange/cImporRArIvad.h"
#include "profile/ReturnCalls.h"

using ImportDb::count;
using ImportFile::lead;
using ImportFile::line;
using ImportFile::plus;
using ImportFile::taxed;

namespace {
const QString Busy = QStringLiteral("Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi");

// Three Pasal 21 final certificates of one counterparty.
QByteArray threeCertificates()
{
    QByteArray out;
    for (const char *no : {"A-1", "A-2", "A-3"})
        out += line(52, plus(lead("F113302", no, "010000131093000"), taxed("F113302")));
    return out;
}

qint64 stored()
{
    return count(QStringLiteral("SELECT COUNT(*) FROM F113302"));
}
} // namespace

class TwoUsersImportTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDb>();
        ImportDb::all();
    }
    void cleanup() { m_db.reset(); }

    void aHeldLockStoresNothingAndTheSameStoreThenSucceeds()
    {
        ImportFile::Imported i = ImportFile::loadFile(21, threeCertificates());
        QCOMPARE(i.load.valid.size(), 3);
        OtherUser other;
        other.lock();
        try {
            cImporRArIvad().store(ImportDb::Npwp, 5, 2007, 0, i.ctx, i.load.valid);
            QFAIL("stored while another user held the database");
        } catch (const BusyError &e) {
            QCOMPARE(e.description(), Busy);
        }
        QCOMPARE(stored(), 0);
        other.release();
        ImportFile::store(i);
        QCOMPARE(stored(), 3);
    }

    // The other user stores one of the file's numbers after the load: the
    // store names it and leaves the database as the other user left it.
    void aNumberStoredMeanwhileIsNamed()
    {
        ImportFile::Imported i = ImportFile::loadFile(21, threeCertificates());
        QCOMPARE(i.load.valid.size(), 3);
        {
            OtherUser other;
            other.exec(
                QStringLiteral("INSERT INTO F113302 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                               " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, NmWP, ALM)"
                               " VALUES (?, 'F113302', '03', 5, 2007, 0, 'A-2', '111', 'PT ZUZO', 'JL. MERDEKA 1')"),
                {ImportDb::Npwp});
        }
        try {
            cImporRArIvad().store(ImportDb::Npwp, 5, 2007, 0, i.ctx, i.load.valid);
            QFAIL("a number stored twice");
        } catch (const DuplicateRowError &e) {
            QCOMPARE(e.description(), QStringLiteral("Nomor Bukti A-2 Telah Dipakai, Silahkan Ganti Nomor Bukti"));
        }
        QCOMPARE(stored(), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM F113302 WHERE NOBUKTI = 'A-2'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT SUM(N) FROM F113302_TOTAL")), 1); // the running count stays exact
        // Loaded again, the file refuses that line and stores the others.
        ImportFile::Imported again = ImportFile::loadFile(21, threeCertificates());
        QCOMPARE(again.load.valid.size(), 2);
        ImportFile::store(again);
        QCOMPARE(stored(), 3);
    }

    // The other user files revision 1 of the period after the file was
    // checked against revision 0: the store refuses, and neither revision
    // holds a line of the file.
    void aRevisionFiledMeanwhileRefusesTheStore()
    {
        ImportFile::Imported i = ImportFile::loadFile(21, threeCertificates());
        QCOMPARE(i.load.valid.size(), 3);
        cImporRArIvad lib;
        QCOMPARE(lib.CekSPT(ImportDb::Npwp, 21, 5, 2007, 0), QString());
        ReturnCalls::copy(21, QString(), ImportDb::Npwp, 5, 2007, 0);
        try {
            lib.store(ImportDb::Npwp, 5, 2007, 0, i.ctx, i.load.valid);
            QFAIL("stored into a superseded revision");
        } catch (const LibraryError &e) {
            QCOMPARE(e.description(),
                     QStringLiteral("SPT Pembetulan Ke-0 Telah Digantikan Pembetulan Ke-1, Data Tidak Dapat Disimpan"));
        }
        QCOMPARE(stored(), 0);
    }

    // In the window: the message, nothing stored, the loaded lines kept; once
    // the other user is done, Simpan again stores them.
    void theWindowSaysSoAndStoresTheLinesAgain()
    {
        m_db.reset(); // the window's fixture makes its own database
        ImportWindowDrive::Window<frmImportRArIvad> t(QStringLiteral("duauser"));
        App().strNPWP = ImportDb::Npwp;
        App().strJnsWP = QStringLiteral("Pemungut");
        t.open();
        t.choosePeriod();
        const QString file = t.file("header\r\n" + threeCertificates());
        t.choose(file);
        t.load();
        QCOMPARE(t.valid(), 3);
        Drive::Boxes boxes;
        {
            OtherUser other;
            other.lock();
            boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
            boxes.answer(MsgResult::Ok, Busy);
            t.insert();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(stored(), 0);
            QCOMPARE(t.buttons(), QStringLiteral("111"));
            QCOMPARE(t.valid(), 3);
        }
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil DiImpor Sebanyak 3 Baris (Record)"));
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Pada Tabel WP Akan Diupdate ? "));
        t.insert();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(stored(), 3);
        QCOMPARE(t.buttons(), QStringLiteral("100"));
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(TwoUsersImportTest)

#include "twousers_test.moc"
