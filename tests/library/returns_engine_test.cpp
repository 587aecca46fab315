/*
 * Exercises the tax return classes against a database each test builds for itself: creating,
 * opening, saving, copying into the next revision and deleting a return, then moving a taxpayer to
 * another tax office. The helpers store a return and its certificates for period 5 of 2007, and
 * the tests judge the outcome mostly by counting rows per NPWP, family and revision over the
 * tables DocumentCatalog lists. Copies are named by their source revision and land one higher.
 * Calls that must be refused throw LibraryError, and the counts are taken again afterwards to show
 * that nothing was written.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryCallLog.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnIndex.h"
#include "library/documents/TaxOfficeMove.h"
#include "library/pph15/cF113205.h"
#include "library/pph21/cF113201.h"
#include "library/pph22/cF113202.h"
#include "library/pph23/cF113203.h"
#include "library/pph4/cF113204.h"

#include <QTest>

namespace {
// Digits 10 to 12 are the tax office code, here 011. NewNpwp differs only there (022), so the two
// stand for one taxpayer before and after a move.
const QString Npwp = QStringLiteral("012345678011000");
const QString NewNpwp = QStringLiteral("012345678022000");
const QDate Awal(2007, 6, 1);
const QDate Tgl(2007, 6, 10);

// Stores one return of family 113 for period 5 of 2007. It adds two rows to the revision, the
// header in DS_FORM_INDUK and the form's own row in F113204, and the counts in the tests build on
// that. AddNew has to come before OpenRecord, because opening a return that is not there throws.
void createPph4(const QString &npwp, qint16 rev)
{
    cF113204 r;
    r.AddNew(npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, rev, QStringLiteral("-"),
             QStringLiteral("113"), QStringLiteral("PT MAJU"), QStringLiteral("JL. SATU"), Awal, Tgl);
    r.OpenRecord(npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, rev, QStringLiteral("-"),
                 QStringLiteral("113"));
    r.Recalc(1);
    r.InitNew();
    r.SaveRecord();
}

// A certificate header of the family under the same revision, as the
// certificate windows store them.
void addCertificate(const QString &npwp, int rev, const QString &noBukti)
{
    // Only the header row is written, so each certificate raises the count of its revision by
    // exactly one. Period and family are fixed in the SQL and must stay the same as in createPph4
    // and rowsOfRevision.
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                       " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, 'F113310', '02', 5, 2007, ?, ?, '113')"),
        {npwp, rev, noBukti});
}

// Sums over every catalogued table, so a stray row left in any one of them shows up. A return
// counts 2 and each certificate 1: a return with one certificate gives 3.
int rowsOfRevision(const QString &npwp, const QString &family, int rev)
{
    int n = 0;
    for (const DocumentTable &t : DocumentCatalog::tables())
        n += DocumentCatalog::countRows(t, npwp, family, 5, 2007, rev);
    return n;
}
} // namespace

// Qt Test runs each private slot as a test of its own. There is no init or cleanup slot, so a new
// test has to declare its own TestDb before it touches any data.
class ReturnEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void createStoresHeaderAndOwnRow()
    {
        TestDb db;
        createPph4(Npwp, 0);
        QVERIFY(ReturnIndex::exists(Npwp, QStringLiteral("F113204"), QStringLiteral("113"), 5, 2007, 0));
        QVERIFY(!ReturnIndex::exists(Npwp, QStringLiteral("F113204"), QStringLiteral("113"), 5, 2007, 1));
        QCOMPARE(ReturnIndex::latest(Npwp, QStringLiteral("F113204"), 5, 2007), 0);
        // No return exists for period 6, and -1 says so; 0 cannot, since it is a real revision
        // number.
        QCOMPARE(ReturnIndex::latest(Npwp, QStringLiteral("F113204"), 6, 2007), -1);

        cF113204 r;
        r.OpenRecord(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                     QStringLiteral("113"));
        QCOMPARE(r.get(QStringLiteral("NAMA_WP")).toString(), QStringLiteral("PT MAJU"));
        QCOMPARE(r.get(QStringLiteral("TGL_AWAL_MASA_BERIKUT")).toDate(), Awal);
        cDataGateway gw;
        // Reads the column past the record class, to pin the stored text form of the date as
        // year-month-day.
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT TGL_SETTING FROM DS_FORM_INDUK WHERE KD_FORM = 'F113204'")).toString(),
            QStringLiteral("2007-06-10"));

        // Saving again changes the row, never doubles it.
        r.SaveRecord();
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113204")).toInt(), 1);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK")).toInt(), 1);
    }

    void eachClassTakesItsOwnArguments()
    {
        TestDb db;
        // The log has to exist before the first AddNew, because the check further down expects
        // that call as its first entry.
        LibraryCallLog log;
        cF113205 p15;
        p15.AddNew(Npwp, QStringLiteral("PT"), 5, 2007, 0, Awal, Tgl, QStringLiteral("JL"));
        p15.OpenRecord(Npwp, 5, 2007, 0);
        p15.SaveRecord();
        cF113202 p22;
        p22.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 1, QStringLiteral("-"),
                   QStringLiteral("112"), QStringLiteral("PT"), QStringLiteral("JL"), Awal, Tgl,
                   QStringLiteral("Pemungut"));
        // This class takes year and revision as text, unlike the others here. "01" must come out
        // as revision 1, which the key check confirms.
        p22.OpenRecord(Npwp, 5, QStringLiteral("2007"), QStringLiteral("01"));
        QCOMPARE(p22.key().pembetulan, 1);
        p22.SaveRecord();
        QCOMPARE(p22.get(QStringLiteral("JENIS_WP")).toString(), QStringLiteral("Pemungut"));
        cF113203 p23;
        p23.AddNew(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                   QStringLiteral("114"), Tgl, QStringLiteral("PT"), QStringLiteral("JL"), Awal);
        // cF113203 takes the setting date before the name and the next period's start last, while
        // cF113204 takes the two side by side the other way round. Both are QDate, so the compiler
        // accepts a swap; only these two checks catch it.
        QCOMPARE(p23.get(QStringLiteral("TGL_SETTING")).toDate(), Tgl);
        QCOMPARE(p23.get(QStringLiteral("TGL_AWAL_MASA_BERIKUT")).toDate(), Awal);
        QCOMPARE(log.calls().first(),
                 QStringLiteral("cF113205.AddNew(012345678011000, PT, 5, 2007, 0, 2007-06-01, 2007-06-10, JL)"));

        // A form or family code of another return is refused.
        cF113201 p21;
        QVERIFY_THROWS_EXCEPTION(LibraryError, p21.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5,
                                                          2007, 0, QStringLiteral("-"), QStringLiteral("111"),
                                                          QString(), QString(), Awal, Tgl));
        // Family 112 belongs to cF113202, while cF113201 works on 111.
        QVERIFY_THROWS_EXCEPTION(LibraryError, p21.CopyPembetulan(Npwp, QStringLiteral("112"), 5, 2007, 0));
        // Opening a return that is not stored is an error.
        QVERIFY_THROWS_EXCEPTION(LibraryError, p21.OpenRecord(Npwp, 5, 2007, 0));
    }

    void copyTakesEveryDocumentOfTheRevision()
    {
        TestDb db;
        createPph4(Npwp, 0);
        addCertificate(Npwp, 0, QStringLiteral("000001/PPh4"));
        addCertificate(Npwp, 0, QStringLiteral("000002/PPh4"));
        createPph4(Npwp, 1);
        addCertificate(Npwp, 1, QStringLiteral("000001/PPh4"));
        const int before = rowsOfRevision(Npwp, QStringLiteral("113"), 1);
        // Revision 1 holds header, own row and one certificate, 3 in all, while revision 0 holds
        // 4. The differing totals prove that the copy reads the revision it was given and not the
        // first one.
        QCOMPARE(before, 3);

        cF113204 r;
        // The argument 1 is the source; the target is revision 2. The row totals are compared only
        // after both copy calls have run.
        r.CopyPembetulan(Npwp, QStringLiteral("113"), 5, 2007, 1);
        r.CopyPembetulan2(Npwp, QStringLiteral("113"), 5, 2007, 1);
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 2), before);
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 1), before);
        QCOMPARE(ReturnIndex::latest(Npwp, QStringLiteral("F113204"), 5, 2007), 2);
        // After the copy the record itself stands on the new revision, so its cells can be read
        // without another OpenRecord.
        QCOMPARE(r.key().pembetulan, 2);
        QCOMPARE(r.get(QStringLiteral("NAMA_WP")).toString(), QStringLiteral("PT MAJU"));

        // A copy onto a revision that exists is refused and writes nothing.
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.CopyPembetulan(Npwp, QStringLiteral("113"), 5, 2007, 1));
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 2), before);
    }

    void copyFromThePreviousNpwpStoresUnderTheCurrentOne()
    {
        TestDb db;
        createPph4(Npwp, 0);
        addCertificate(Npwp, 0, QStringLiteral("000001/PPh4"));
        cF113204 r;
        // Reads revision 0 under the old NPWP and stores revision 1 under the new one. The old
        // NPWP keeps its 3 rows and gains no revision 1.
        r.CopyPembetulanNPWPLama(Npwp, NewNpwp, QStringLiteral("113"), 5, 2007, 0);
        r.CopyPembetulanNPWPLama2(Npwp, NewNpwp, QStringLiteral("113"), 5, 2007, 0);
        QCOMPARE(rowsOfRevision(NewNpwp, QStringLiteral("113"), 1), 3);
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 1), 0);
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 0), 3);
        QVERIFY(ReturnIndex::exists(NewNpwp, QStringLiteral("F113204"), QStringLiteral("113"), 5, 2007, 1));
    }

    void failedCopyLeavesNothing()
    {
        TestDb db;
        createPph4(Npwp, 0);
        addCertificate(Npwp, 0, QStringLiteral("000001/PPh4"));
        cDataGateway gw;
        // Makes the insert of the form's own row fail in the middle of a copy. The trigger must
        // come after createPph4, which inserts into the same table. A header or certificate
        // already copied by then would make the count below differ from 0.
        gw.ExecSQL(QStringLiteral(
            "CREATE TRIGGER no_copy BEFORE INSERT ON F113204 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        cF113204 r;
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.CopyPembetulan(Npwp, QStringLiteral("113"), 5, 2007, 0));
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 1), 0);
    }

    void deleteRemovesTheRevisionEverywhere()
    {
        TestDb db;
        createPph4(Npwp, 0);
        addCertificate(Npwp, 0, QStringLiteral("000001/PPh4"));
        cF113204 r;
        r.CopyPembetulan(Npwp, QStringLiteral("113"), 5, 2007, 0);
        r.CopyPembetulan2(Npwp, QStringLiteral("113"), 5, 2007, 0);
        cF113201 other; // another family of the same period stays
        other.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, 1, QStringLiteral("-"),
                     QStringLiteral("111"), QString(), QString(), Awal, Tgl);
        other.SaveRecord();

        cDataGateway gw;
        QCOMPARE(gw.GetPembetulanAkhir(Npwp, QStringLiteral("113"), 5, QStringLiteral("F113204"), 2007), qint16(1));
        // Deletes one revision of one family. Revision 0 of family 113 keeps its 3 rows, and
        // family 111 keeps its header and own row under the same revision number.
        gw.HapusSPT(Npwp, QStringLiteral("113"), 5, 2007, 1);
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 1), 0);
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 0), 3);
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("111"), 1), 2);
        QCOMPARE(gw.GetPembetulanAkhir(Npwp, QStringLiteral("113"), 5, QStringLiteral("F113204"), 2007), qint16(0));
        gw.HapusSPT(Npwp, QStringLiteral("113"), 5, 2007, 0);
        // With the last revision gone the answer is -1 again, as for a period that never had a
        // return.
        QCOMPARE(gw.GetPembetulanAkhir(Npwp, QStringLiteral("113"), 5, QStringLiteral("F113204"), 2007), qint16(-1));
        QCOMPARE(rowsOfRevision(Npwp, QStringLiteral("113"), 0), 0);
    }

    void taxOfficeMove()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, KODE_FAKTUR, NKKPP) VALUES (?, ?, '12345011', 'LAMA')"),
            {Npwp, Npwp});
        QString name;
        QVERIFY(TaxOfficeMove::lookupOffice(QStringLiteral("002"), &name));
        QVERIFY(!TaxOfficeMove::lookupOffice(QStringLiteral("999")));
        QCOMPARE(TaxOfficeMove::officeCode(Npwp), QStringLiteral("011"));
        QCOMPARE(ReturnIndex::previousNpwp(), QString());

        // Only the office digits change: 012345678011000 becomes 012345678002000. The last three
        // digits of KODE_FAKTUR follow, 12345011 to 12345002, and NKKPP takes the name the lookup
        // gave.
        QCOMPARE(TaxOfficeMove::apply(Npwp, QStringLiteral("002")), QStringLiteral("012345678002000"));
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM PROFILE"));
        QCOMPARE(rs.text(QStringLiteral("NPWP")), QStringLiteral("012345678002000"));
        QCOMPARE(rs.text(QStringLiteral("NPPKP")), QStringLiteral("012345678002000"));
        QCOMPARE(rs.text(QStringLiteral("KODE_FAKTUR")), QStringLiteral("12345002"));
        QCOMPARE(rs.text(QStringLiteral("NKKPP")), name);
        QCOMPARE(ReturnIndex::previousNpwp(), Npwp);

        // The profile row of the NPWP is gone: nothing is written, no history.
        QVERIFY_THROWS_EXCEPTION(LibraryError, TaxOfficeMove::apply(Npwp, QStringLiteral("003")));
        // Two rows under one NPWP: refused as well.
        gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP) VALUES ('012345678002000', '012345678002000')"));
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 TaxOfficeMove::apply(QStringLiteral("012345678002000"), QStringLiteral("003")));
        // The single history row comes from the move that succeeded; neither refused call added
        // one.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM KPP_HISTORY")).toInt(), 1);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE WHERE NPWP = '012345678002000'")).toInt(), 2);
    }

    void historyTableMayExistBeforeUpkeep()
    {
        TestDb db(TestDb::EmptyFile);
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS KPP_HISTORY(ID_HSTRY INTEGER NOT NULL, NPWP VARCHAR(15) NOT NULL,"
            " CONSTRAINT PkTable PRIMARY KEY (ID_HSTRY))"));
        // No ID_HSTRY is given: in SQLite a lone INTEGER primary key is filled in by the database,
        // so NOT NULL still holds.
        gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES ('012345678011000')"));
        // Upkeep meets a table that is already there. It must still reach the latest schema
        // version and keep the row, which previousNpwp then reads.
        gw.DbUpkeep();
        QCOMPARE(Schema::currentVersion(gw.database()), Schema::latestVersion());
        QCOMPARE(ReturnIndex::previousNpwp(), Npwp);
    }
};

// The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file.
ZZ_TEST(ReturnEngineTest)
#include "returns_engine_test.moc"
