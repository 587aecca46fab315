// Two users on one database: while the other user's change holds the write
// lock, a save says so in our words, stores nothing, and succeeds once the lock
// is gone; a row the database refuses as a repeated key is named, not quoted.
#include "tests/library/Taxpayer.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/DuplicateRowError.h"
#include "library/core/Recordset.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/cPartnerInfo.h"
#include "library/documents/ReturnClasses.h"
#include "library/payments/cPBK.h"
#include "library/pph21/cF113302.h"
#include "library/selfpaid/cDWklDagang.h"

#include <QTest>
#include <functional>

using namespace Taxpayer;

namespace {
// A save made ready before the lock, done while it is held and again after.
struct Save
{
    const char *name;
    // Runs before the lock is taken, so whatever it writes while getting ready is not refused. The
    // function it returns is called twice, so it must own what it uses and be repeatable.
    std::function<std::function<void()>()> prepare; // returns the save itself
    // Must match only what the save leaves behind, because the test expects the count to rise by
    // exactly one.
    const char *stored;                             // counts what the save stores
};
} // namespace

class TwoUsersTest : public QObject
{
    Q_OBJECT
private slots:
    void aHeldLockRefusesTheSaveUntilItIsGone_data()
    {
        QTest::addColumn<int>("which");
        // A row carries only its index into saves(), and the test body looks the entry up again.
        for (int i = 0; i < int(saves().size()); ++i)
            QTest::newRow(saves()[size_t(i)].name) << i;
    }
    void aHeldLockRefusesTheSaveUntilItIsGone()
    {
        QFETCH(int, which);
        TestDb db;
        profile();
        createReturn(*ReturnFamily::byPasal(21));
        const Save &s = saves()[size_t(which)];
        const std::function<void()> save = s.prepare();
        // Counted after prepare(), so rows made while getting ready are not taken for the save's
        // own.
        const qint64 before = count(QString::fromLatin1(s.stored));
        OtherUser other;
        other.lock();
        try {
            save();
            // Reached only when save() returns without throwing. An exception other than BusyError
            // is not caught here either.
            QFAIL("stored while another user held the database");
        } catch (const BusyError &e) {
            QCOMPARE(e.description(), QStringLiteral("Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi"));
        }
        // Read while the lock is still held, so it also relies on reads getting through.
        QCOMPARE(count(QString::fromLatin1(s.stored)), before);
        other.release();
        // The same function again, not a newly prepared one: a refused save must leave its record
        // fit to be saved. With nothing matching at first, the count goes 0, 0, 1.
        save();
        QCOMPARE(count(QString::fromLatin1(s.stored)), before + 1);
    }

    // The engine's words for a busy database and a repeated key become ours,
    // wherever the statement runs.
    void theDatabasesRefusalsAreNamed()
    {
        TestDb db;
        profile();
        cPartnerInfo partners;
        Partner p;
        p.npwp = QStringLiteral("010000131093000");
        p.nama = QStringLiteral("PT LAMA");
        p.alamat = QStringLiteral("JL. LAMA");
        p.jenis = 2;
        partners.insert(p);
        // The same partner unchanged, so its key is already in the table.
        QVERIFY_THROWS_EXCEPTION(DuplicateRowError, partners.insert(p));
        cDataGateway gw;
        // Both runs use this one text, so any key over these columns repeats on the second.
        const QString sameCertificate = QStringLiteral(
            "INSERT INTO F113302 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI,"
            " KD_JENIS_PAJAK) VALUES ('092542943407000', 'F113302', '03', 5, 2007, 0, 'BP-9', '111')");
        gw.ExecSQL(sameCertificate);
        try {
            gw.ExecSQL(sameCertificate);
            QFAIL("a repeated number was stored");
        } catch (const DuplicateRowError &e) {
            QCOMPARE(e.description(), QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
        }
        // Locked only now, since the inserts above need to write.
        OtherUser other;
        other.lock();
        // The refused DELETE must leave the BP-9 row in place; the two reads below each expect
        // that one row.
        QVERIFY_THROWS_EXCEPTION(BusyError, gw.ExecSQL(QStringLiteral("DELETE FROM F113302")));
        // Reading goes on while the other user writes.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM F113302")), 1);
        QCOMPARE(cDataGateway().OpenRecordset(QStringLiteral("SELECT * FROM F113302")).RecordCount(), 1);
    }

private:
    static const std::vector<Save> &saves()
    {
        // Built on the first call, which comes from the data function before any TestDb exists.
        // That works because the list only holds the lambdas; none of them touches the database
        // until prepare() is called.
        static const std::vector<Save> list = {
            {"certificate",
             [] {
                 // Shared and captured by value: the record outlives prepare(), both attempts work
                 // on the same object, and std::function needs a callable it can copy.
                 auto r = std::make_shared<cF113302>();
                 r->AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, cF113302::Form().draftNumber, 0,
                           QStringLiteral("JL. MERDEKA 1"));
                 r->OpenNew(Npwp, 5, 2007, cF113302::Form().draftNumber, 0);
                 r->InitNew();
                 r->LetTanggal(QDate(2007, 5, 10));
                 ValidCertificate::fill(*r);
                 // The record was opened under the draft number. The query looks for BP-1, so a
                 // row still under the draft number is not counted.
                 r->LetNoBukti(QStringLiteral("BP-1"));
                 return [r] { r->SaveRecord(); };
             },
             "SELECT COUNT(*) FROM F113302 WHERE NOBUKTI = 'BP-1'"},
            {"payment",
             [] {
                 auto r = std::make_shared<cPBK>();
                 r->AddNew(21, cPBK::Draft, 5, 2007);
                 r->OpenRecord(Npwp, 21, cPBK::Draft, 5, 2007);
                 r->LetNoBuktiPBK(QStringLiteral("PBK-1"));
                 // The key passed is still the draft's, while the record already holds PBK-1. The
                 // retry passes it again, so a refused save must not have renumbered the draft.
                 return [r] { r->SaveRecord(Npwp, 21, 5, 2007, cPBK::Draft); };
             },
             "SELECT COUNT(*) FROM DATPBK WHERE NoBuktiPBK = 'PBK-1'"},
            {"list",
             [] {
                 auto r = std::make_shared<cDWklDagang>();
                 // Opening and filling belong to the save here, so they too run under the lock,
                 // and the retry opens the record afresh.
                 return [r] {
                     r->OpenRecord(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
                     r->LetTglSetor(QDate(2007, 6, 10));
                     r->LetTglLapor(QDate(2007, 6, 20));
                     r->SaveRecord();
                 };
             },
             "SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DWklDagang'"},
            {"return",
             [] {
                 // Nothing is kept between attempts: each opens its own record, and the name set
                 // in the refused one is lost with it. The query counts by the new name, so it
                 // finds the row only once the change is stored.
                 return [] {
                     std::unique_ptr<ReturnRecord> r = ReturnClasses::open(QStringLiteral("F113201"), Npwp, 5, 2007, 0);
                     r->set(QStringLiteral("NAMA_WP"), QStringLiteral("PT ZUZO BARU"));
                     r->SaveRecord();
                 };
             },
             "SELECT COUNT(*) FROM F113201 WHERE NAMA_WP = 'PT ZUZO BARU'"},
        };
        return list;
    }
};

ZZ_TEST(TwoUsersTest)

#include "twousers_test.moc"
