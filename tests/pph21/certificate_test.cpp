/*
 * Checks the life of a withholding certificate through the record classes of three forms: draft,
 * typed values, calculation, save, reopening, cancelling and deletion. Each test opens its own
 * database and mostly follows one path: a new draft, setters, Recalc, a certificate number,
 * SaveRecord. The draft lives in the running program and not in the database, so the tests look at
 * both places, with drafted() for the first and rows() for the second. A refused step must throw
 * LibraryError and leave both as they were.
 */
#include "tests/pph21/Pph21Fixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "library/pph21/cF113308_A.h"

#include <QTest>

using namespace Pph21Fixture;

// TestDb is declared before the records that depend on it in every test, so C++ destroys it after
// them.
class CertificateRecordTest : public QObject
{
    Q_OBJECT
private slots:
    // The first record goes out of scope before the second is opened, so the values compared at
    // the end come from the database and not from the object that saved them.
    void draftIsSavedUnderItsNumberAndReadBack()
    {
        TestDb db;
        {
            cF113301 r;
            newDraft(r);
            QVERIFY(drafted(cF113301::Form()));
            QCOMPARE(rows(QStringLiteral("F113301"), Draft), 0); // held by the run, never written
            counterparty(r);
            r.LetB33(30000000);
            r.LetINVOICE(QStringLiteral("HADIAH LOMBA"));
            r.LetNoBukti(QStringLiteral("000001/PPh21/2007"));
            r.Recalc(1);
            r.SaveRecord();
        }
        QCOMPARE(rows(QStringLiteral("F113301"), Draft), 0);
        QVERIFY(!drafted(cF113301::Form())); // stored: the draft is gone
        cF113301 r;
        open(r, QStringLiteral("000001/PPh21/2007"));
        QCOMPARE(r.GetB33().toLongLong(), 30000000);
        // The rate shown is that of the highest bracket reached, while the tax is added up bracket
        // by bracket: 25,000,000 × 5 % + 5,000,000 × 10 % = 1,750,000, not 10 % of the whole.
        QCOMPARE(r.GetB35().toString(), QStringLiteral("10.00"));
        QCOMPARE(r.GetB36().toLongLong(), 1750000);
        QCOMPARE(r.GetJmlB6().toLongLong(), 1750000);
        QCOMPARE(r.GetTanggal(), QDate(Year, Month, 10));
        QCOMPARE(r.rsData().text(QStringLiteral("NmWPLT")), QStringLiteral("BUDI"));
        QCOMPARE(r.rsData().text(QStringLiteral("NmWP")), QStringLiteral("PT ZUZO"));
        QCOMPARE(r.rsData().text(QStringLiteral("INVOICE")), QStringLiteral("HADIAH LOMBA"));
    }

    void numberUsedInTheFamilyIsRefused()
    {
        TestDb db;
        {
            // The number is taken by a certificate of another form, F113302, and then looked up
            // and refused through F113301: both forms share one series of numbers.
            cF113302 stored;
            newDraft(stored);
            counterparty(stored);
            stored.LetB23(1000000);
            stored.LetB24(QStringLiteral("15"));
            stored.Recalc(1);
            stored.LetNoBukti(QStringLiteral("000007/PPh21/2007"));
            stored.SaveRecord();
        }
        cF113301 r;
        QCOMPARE(r.CekNoBukti(Npwp, Year, QStringLiteral("000007/PPh21/2007"), Revision).RecordCount(), 1);
        QCOMPARE(
            r.CekNoBukti(Npwp, Year, QStringLiteral("000007/PPh21/2007"), Revision).text(QStringLiteral("Nobukti")),
            QStringLiteral("000007/PPh21/2007"));
        // A number is taken only within its year: an unused number finds nothing, and neither does
        // the same number in 2008.
        QVERIFY(r.CekNoBukti(Npwp, Year, QStringLiteral("000008/PPh21/2007"), Revision).isEmpty());
        QVERIFY(r.CekNoBukti(Npwp, Year + 1, QStringLiteral("000007/PPh21/2007"), Revision).isEmpty());
        QVERIFY(r.CekNoBukti(Npwp, Year, Draft, Revision).isEmpty());

        // The save checks again, inside its transaction: refused, nothing written,
        // the draft and its values stay for a second try.
        newDraft(r);
        counterparty(r);
        r.LetB43(2000000);
        r.Recalc(1);
        r.LetNoBukti(QStringLiteral("000007/PPh21/2007"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
        QVERIFY(drafted(cF113301::Form()));
        QCOMPARE(r.GetB43().toLongLong(), 2000000);
        // After the refusal the same record is saved again with only its number changed; the
        // values typed before the failed save are still in it.
        r.LetNoBukti(QStringLiteral("000008/PPh21/2007"));
        r.SaveRecord();
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("000008/PPh21/2007")), 1);
        QVERIFY(!drafted(cF113301::Form()));
    }

    void saveRefusesAMissingNumber_data()
    {
        QTest::addColumn<QString>("number");
        // A null number means that the setter is not called at all, so the record still carries
        // the draft number that newDraft gave it.
        QTest::newRow("never set") << QString();
        QTest::newRow("the draft number") << Draft;
    }
    void saveRefusesAMissingNumber()
    {
        QFETCH(QString, number);
        TestDb db;
        cF113301 r;
        newDraft(r);
        counterparty(r);
        r.LetB33(1000000);
        r.Recalc(1);
        // The setter stands outside the expected exception: it has to accept the draft number, and
        // only SaveRecord refuses it.
        if (!number.isEmpty())
            r.LetNoBukti(number);
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
        QVERIFY(drafted(cF113301::Form()));
        QCOMPARE(rows(QStringLiteral("F113301"), Draft), 0);
    }

    void aSupersededRevisionStoresNothing()
    {
        TestDb db;
        cDataGateway gw;
        // This row stands for the period's return at a given revision. The test adds it once for
        // revision 0 and later for revision 1, which makes revision 0 an old one.
        const QString index =
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                           " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, 'F113201', '01', ?, ?, ?,"
                           " '-', '111')");
        gw.ExecSQL(index, {Npwp, Month, Year, Revision});
        cF113302 r;
        newDraft(r);
        counterparty(r);
        r.LetB23(1000000);
        r.LetB24(QStringLiteral("15"));
        r.Recalc(1);
        r.LetNoBukti(QStringLiteral("000001"));
        r.SaveRecord(); // revision 0 is the latest
        newDraft(r);
        counterparty(r);
        r.LetB23(2000000);
        r.LetB24(QStringLiteral("15"));
        r.Recalc(1);
        r.LetNoBukti(QStringLiteral("000002"));
        // The newer revision appears when the draft is already filled in, so the refusal can only
        // come from a check made at the save itself. The draft is kept, and nothing is stored
        // under 000002.
        gw.ExecSQL(index, {Npwp, Month, Year, Revision + 1});
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
        QCOMPARE(rows(QStringLiteral("F113302"), QStringLiteral("000002")), 0);
        QVERIFY(drafted(cF113302::Form()));
    }

    void cancelDropsOnlyTheDraft()
    {
        TestDb db;
        cF113301 r;
        newDraft(r);
        counterparty(r);
        r.LetB33(1000000);
        r.Recalc(1);
        r.LetNoBukti(QStringLiteral("000001"));
        r.SaveRecord();
        // A fresh draft now exists beside the stored 000001, so each cancel below can be seen to
        // touch the one, the other or neither.
        newDraft(r);
        // The No answer on a certificate opened from the list passes no number.
        r.CancelNew(Npwp, Month, Year, Revision, QString());
        r.CancelNew(Npwp, Month, Year, Revision, QStringLiteral("000001"));
        QVERIFY(drafted(cF113301::Form()));
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("000001")), 1);
        // Only the draft number drops the draft. A null number or the number of a stored
        // certificate changes nothing, and the stored certificate outlives all three calls.
        r.CancelNew(Npwp, Month, Year, Revision, Draft);
        QVERIFY(!drafted(cF113301::Form()));
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("000001")), 1);

        // A stored certificate is never replaced by AddNew.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 r.AddNew(Npwp, QString(), Month, Year, QStringLiteral("000001"), Revision, QString()));
        // Deleting takes the full key of the row, with document kind 02 and tax kind 111. Opening
        // the number afterwards throws instead of giving an empty record.
        r.DeleteRecord(Npwp, QStringLiteral("F113301"), QStringLiteral("02"), Month, Year, Revision,
                       QStringLiteral("000001"), QStringLiteral("111"));
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("000001")), 0);
        QVERIFY_THROWS_EXCEPTION(LibraryError, open(r, QStringLiteral("000001")));
    }

    void everyAddNewStartsEmpty()
    {
        TestDb db;
        {
            // A draft of this run typed in and left, as by a window closed
            // without its closing steps; and one an earlier version left in
            // the database, as after the program was ended with a window open.
            cF113302 left;
            // Neither saved nor cancelled, this draft is still held by the run when the object
            // goes out of scope. The next AddNew for the same form and period must not pick up its
            // 5,000,000 or its name.
            newDraft(left);
            left.LetB13(5000000);
            left.LetNmWPLT(QStringLiteral("BUDI"));
            left.Recalc(1);
            left.RefreshData();
            cDataGateway gw;
            gw.ExecSQL(QStringLiteral("INSERT INTO F113302 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                      " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, B13, NmWPLT)"
                                      " VALUES (?, 'F113302', '03', ?, ?, ?, ?, '111', 5000000, 'BUDI')"),
                       {Npwp, Month, Year, Revision, Draft});
        }
        cF113302 r;
        newDraft(r);
        QCOMPARE(rows(QStringLiteral("F113302"), Draft), 1); // the earlier version's, left as it lies
        QCOMPARE(r.GetB13().toLongLong(), 0);
        // The name has to be null: a new draft takes it neither from the draft held by the run nor
        // from the row in the database.
        QVERIFY(r.rsData().isNull(QStringLiteral("NmWPLT")));
    }

    void newDraftStartsFromTheTables()
    {
        TestDb db;
        cF113301 a;
        newDraft(a);
        QCOMPARE(a.GetB15().toString(), QStringLiteral("5.00"));
        QCOMPARE(a.GetB95().toString(), QStringLiteral("15.00"));
        QCOMPARE(a.GetB94().toString(), QStringLiteral("50.00"));
        for (const char *cell : {"OPTPTKP1", "OPTPTKP6", "OPTPTKP8", "JMLTNGGN1", "JMLTNGGN6", "JMLTNGGN8",
                                 "JMLHARIKERJA", "Cmb1", "Cmb8", "B13", "B16", "B96", "JmlB6"}) {
            // Null is tested first because a null value also converts to 0 with toInt() and would
            // pass the comparison alone. The cell's name is the failure message, so the log shows
            // which one broke.
            QVERIFY2(!a.get(QString::fromLatin1(cell)).isNull(), cell);
            QCOMPARE(a.get(QString::fromLatin1(cell)).toInt(), 0);
        }
        cF113302 b;
        newDraft(b);
        QCOMPARE(b.GetB24().toString(), QStringLiteral("15.00"));
        cF113308_A c;
        newDraft(c);
        for (const char *cell : {"A54", "A64", "A74"})
            QCOMPARE(c.get(QString::fromLatin1(cell)).toString(), QStringLiteral("20.00"));
    }

    void finalCertificate()
    {
        TestDb db;
        cF113302 r;
        newDraft(r);
        r.LetB13(150000000);
        // B24 is not set here, so the row uses the 15 % that a new draft starts with: 2,000,000 ×
        // 15 % = 300,000.
        r.LetB23(2000000);
        r.Recalc(1);
        QCOMPARE(r.GetB14().toString(), QStringLiteral("15.00"));
        // Staged like the scale of the other form: 15.00 is the rate of the highest bracket
        // reached, but the tax is 13,750,000 and not 15 % of the whole, which would be 22,500,000.
        QCOMPARE(r.GetB15().toLongLong(), 13750000);
        QCOMPARE(r.GetB25().toLongLong(), 300000);
        QCOMPARE(r.GetJmlB5().toLongLong(), 14050000);

        // The same object starts over although its first draft was never saved; the new draft must
        // not keep the 2,000,000 in B23, or the total below would not be 0.
        newDraft(r);
        r.LetB13(20000000);
        r.Recalc(1);
        QCOMPARE(r.GetB14().toString(), QStringLiteral("0.00"));
        QCOMPARE(r.GetJmlB5().toLongLong(), 0);
        counterparty(r);
        r.LetNoBukti(QStringLiteral("000002"));
        // A certificate with a gross but no tax is a valid one: 20,000,000 stays within the
        // bracket of 0 %, and the save accepts a total of 0.
        r.SaveRecord();
        QCOMPARE(rows(QStringLiteral("F113302"), QStringLiteral("000002")), 1);
    }

    void pasal26Certificate()
    {
        TestDb db;
        cF113308_A r;
        newDraft(r);
        r.LetA52(10000000);
        r.LetA62(5000000);
        r.LetA64(QStringLiteral("10")); // a treaty rate
        r.Recalc(1);
        // A52 keeps the 20 % of a new draft, 10,000,000 × 20 % = 2,000,000, while A62 uses the
        // typed 10 %, 5,000,000 × 10 % = 500,000. Changing one row's rate leaves the others alone.
        QCOMPARE(r.GetA55().toLongLong(), 2000000);
        QCOMPARE(r.GetA65().toLongLong(), 500000);
        QCOMPARE(r.GetJmlA5().toLongLong(), 2500000);
    }

    void expertsAndTotal()
    {
        TestDb db;
        cF113301 r;
        newDraft(r);
        r.LetB93(10000000);
        r.LetB73(2000000);
        r.LetB76(100000); // typed, never derived
        r.LetB16(5000);   // from the PTKP dialog
        r.Recalc(1);
        QCOMPARE(r.GetB96().toLongLong(), 750000); // 10,000,000 × 50 % × 15 %
        QCOMPARE(r.GetB76().toLongLong(), 100000);
        // The total adds derived and typed taxes alike: 750,000 + 100,000 + 5,000. B16 counts even
        // though its gross B13 was never set.
        QCOMPARE(r.GetJmlB6().toLongLong(), 855000);
    }

    void ptkpRowsShowTheirRate()
    {
        TestDb db;
        cF113301 r;
        newDraft(r);       // May 2007: PTKP 13,200,000 / 1,200,000
        r.LetB63(3000000); // TK/0: 3,000,000 − 1,100,000 on the scale
        r.LetCmb8(1);
        r.LetB83(30000000); // a former employee: the gross itself
        r.Recalc(1);
        QCOMPARE(r.GetB65().toString(), QStringLiteral("5.00"));
        QCOMPARE(r.GetB85().toString(), QStringLiteral("10.00"));
        r.LetCmb8(0);
        // The monthly share of the allowance is 27,600,000 / 12 = 2,300,000, which leaves
        // 27,700,000, still above the 25,000,000 where the 10 % bracket begins.
        r.LetOPTPTKP8(2); // K/I/0: 30,000,000 − 27,600,000 / 12
        r.Recalc(1);
        QCOMPARE(r.GetB85().toString(), QStringLiteral("10.00"));
        // 4,000,000 − 2,300,000 = 1,700,000 falls into the first bracket, so the rate shown drops
        // to 5.00.
        r.LetB83(4000000);
        r.Recalc(1);
        QCOMPARE(r.GetB85().toString(), QStringLiteral("5.00"));
    }

    void storedAmountsStayUntilTheirInputChanges()
    {
        TestDb db;
        {
            cF113301 r;
            newDraft(r);
            counterparty(r);
            r.LetB33(30000000);
            r.Recalc(1);
            r.LetNoBukti(QStringLiteral("000001"));
            r.SaveRecord();
        }
        // The scale changes after the certificate was stored. Opening it and calling Recalc must
        // keep the tax computed under the old scale, because no input of that row has been set
        // since.
        ladder2009();
        cF113301 r;
        open(r, QStringLiteral("000001"));
        QCOMPARE(r.GetB36().toLongLong(), 1750000);
        QCOMPARE(r.GetB35().toString(), QStringLiteral("10.00"));
        r.LetINVOICE(QStringLiteral("CATATAN"));
        r.Recalc(1);
        QCOMPARE(r.GetB36().toLongLong(), 1750000);
        // Setting the gross counts as a change even when the value is the same. The row is
        // computed again on the new scale, where 30,000,000 lies wholly in the first bracket: × 5
        // % = 1,500,000.
        r.LetB33(30000000);
        r.Recalc(1);
        QCOMPARE(r.GetB36().toLongLong(), 1500000);
        QCOMPARE(r.GetB35().toString(), QStringLiteral("5.00"));

        // A tax typed by hand stays until its gross or rate is set again.
        r.LetB36(1400000);
        r.Recalc(1);
        QCOMPARE(r.GetB36().toLongLong(), 1400000);
        QCOMPARE(r.GetJmlB6().toLongLong(), 1400000);
        // The rate was already 5.00, yet setting it again is enough to give up the typed 1,400,000
        // and derive 1,500,000 from the gross.
        r.LetB35(5);
        r.Recalc(1);
        QCOMPARE(r.GetB36().toLongLong(), 1500000);
    }

    void refusedValuesNeverReachTheRecord_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("negative amount") << "B33" << QVariant(-1);
        QTest::newRow("amount as letters") << "B33" << QVariant(QStringLiteral("12A"));
        QTest::newRow("amount of 16 digits") << "B33" << QVariant(QStringLiteral("1000000000000000"));
        // A rate has to stay below 100, while the net estimate in B94 may reach 100 and is refused
        // only above it; the accepted values further down hold the other side of both limits.
        QTest::newRow("rate of 100") << "B35" << QVariant(100);
        QTest::newRow("negative rate") << "B95" << QVariant(-0.5);
        QTest::newRow("net estimate above 100") << "B94" << QVariant(QStringLiteral("100,01"));
        QTest::newRow("status 5") << "OPTPTKP1" << QVariant(5);
        QTest::newRow("negative dependants") << "JMLTNGGN1" << QVariant(-1);
        QTest::newRow("32 working days") << "JMLHARIKERJA" << QVariant(32);
        QTest::newRow("kind 3") << "Cmb1" << QVariant(3);
        QTest::newRow("NPWP with a letter") << "NPWPLT" << QVariant(QStringLiteral("09254294340700A"));
        QTest::newRow("impossible date") << "Dtp" << QVariant(QStringLiteral("31/02/2007"));
        QTest::newRow("empty number") << "NOBUKTI" << QVariant(QStringLiteral("  "));
        QTest::newRow("number of 31 characters") << "NOBUKTI" << QVariant(QString(31, QLatin1Char('1')));
        // This row and the next name cells that exist but cannot be set from outside: the total
        // comes from Recalc, and the withholder is given to AddNew.
        QTest::newRow("the total") << "JmlB6" << QVariant(5);
        QTest::newRow("the withholder") << "NmWP" << QVariant(QStringLiteral("LAIN"));
        QTest::newRow("no such cell") << "B99" << QVariant(5);
    }
    void refusedValuesNeverReachTheRecord()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        TestDb db;
        cF113301 r;
        newDraft(r);
        // The last data row names a field the record does not have, so the value before and after
        // is read only where the field exists.
        const QVariant before = r.rsData().hasField(field) ? r.get(field) : QVariant();
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.set(field, value));
        if (r.rsData().hasField(field))
            QCOMPARE(r.get(field), before);
    }

    // A computed total that its cell cannot hold is refused where it is
    // computed, and the certificate cannot be saved until it fits again.
    void totalPastFifteenDigitsIsRefused_data()
    {
        QTest::addColumn<QList<qint64>>("taxes"); // B16, B36, … B96
        QTest::addColumn<bool>("fits");
        // Fifteen nines, the largest amount a cell can hold.
        const qint64 max = 999999999999999LL;
        // Each tax below its row's gross, the grosses' sum within fifteen
        // digits (the list's): the largest total that can be saved.
        QTest::newRow("largest total") << QList<qint64>{max - 3, 1, 0, 0, 0, 0, 0, 0} << true;
        // 999,999,999,999,999 + 1 has sixteen digits. Each tax still fits its own cell, so only
        // the sum can be refused.
        QTest::newRow("one more") << QList<qint64>{max, 1, 0, 0, 0, 0, 0, 0} << false;
        // 8 × 999,999,999,999,999 = 7,999,999,999,999,992, far within qint64, so the addition
        // itself cannot overflow.
        QTest::newRow("eight full rows") << QList<qint64>(8, max) << false;
    }
    void totalPastFifteenDigitsIsRefused()
    {
        QFETCH(QList<qint64>, taxes);
        QFETCH(bool, fits);
        TestDb db;
        cF113301 r;
        newDraft(r);
        counterparty(r);
        // Grosses above the taxes of the first two rows, the taxes typed after them.
        r.LetB13(999999999999997LL);
        // With B13 the grosses add up to exactly fifteen nines. They are set before the taxes
        // because setting a gross makes Recalc derive its tax again, which would replace a typed
        // one.
        r.LetB33(2);
        // In the order of the taxes column above: the value at position i goes into the cell at
        // position i.
        const char *cells[] = {"B16", "B36", "B46", "B56", "B66", "B76", "B86", "B96"};
        for (int i = 0; i < 8; ++i)
            r.set(QString::fromLatin1(cells[i]), taxes[i]);
        r.LetNoBukti(QStringLiteral("000001"));
        if (fits) {
            r.Recalc(1);
            r.SaveRecord();
            QCOMPARE(r.GetJmlB6().toLongLong(), 999999999999997LL);
            return;
        }
        // Caught by hand and not with the macro, because the message matters too: it has to name
        // the cell and say that fifteen digits are exceeded. QFAIL leaves the test if Recalc does
        // not throw.
        try {
            r.Recalc(1);
            QFAIL("the total was accepted");
        } catch (const LibraryError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("JmlB6")), e.what());
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("melebihi 15 digit")), e.what());
        }
        QCOMPARE(r.GetJmlB6().toLongLong(), 0); // the cell keeps what it held
        // The failed Recalc left the old total of 0 beside taxes that no longer match it; the save
        // must refuse that instead of storing it.
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("000001")), 0);
        cDataGateway gw;
        // MAX over an empty table is NULL, which reads as 0 here.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT MAX(JmlB6) FROM F113301")).toLongLong(), 0);

        // Brought back within fifteen digits, the certificate is saved.
        r.set(QStringLiteral("B16"), 1);
        r.set(QStringLiteral("B36"), 1);
        // The other six are cleared as well, since in the last data row they still hold fifteen
        // digits each. The total is now 1 + 1 = 2.
        for (int i = 2; i < 8; ++i)
            r.set(QString::fromLatin1(cells[i]), 0);
        r.Recalc(1);
        r.SaveRecord();
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("000001")), 1);
    }

    void acceptedValuesAreStoredExactly_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("amount as a float") << "B33" << QVariant(1500000.0) << QVariant(qint64(1500000));
        // The comma is the decimal sign, and a half goes up: 100.5 becomes 101, where rounding
        // halves to the even number would give 100.
        QTest::newRow("amount rounded half up") << "B33" << QVariant(QStringLiteral("100,5")) << QVariant(qint64(101));
        QTest::newRow("rate with a comma")
            << "B35" << QVariant(QStringLiteral("7,5")) << QVariant(QStringLiteral("7.50"));
        // As a double, 0.285 lies slightly below its decimal value, so rounding the binary number
        // directly would give 0.28. The expected 0.29 needs rounding on the decimal digits.
        QTest::newRow("rate of three decimals") << "B35" << QVariant(0.285) << QVariant(QStringLiteral("0.29"));
        QTest::newRow("rate just below 100") << "B35" << QVariant(99.99) << QVariant(QStringLiteral("99.99"));
        QTest::newRow("net estimate of 100") << "B94" << QVariant(100) << QVariant(QStringLiteral("100.00"));
        QTest::newRow("date as text") << "Dtp" << QVariant(QStringLiteral("31/05/2007"))
                                      << QVariant(QStringLiteral("2007-05-31"));
    }
    void acceptedValuesAreStoredExactly()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        TestDb db;
        cF113301 r;
        newDraft(r);
        r.set(field, value);
        // Whatever type was passed in, the record gives back one form for each kind of cell: whole
        // numbers for amounts, text with two decimals for rates, ISO text for dates.
        QCOMPARE(r.get(field), stored);
    }
};
// The class has Q_OBJECT and is defined in a .cpp file, so the .moc file generated for it must be
// included after the class, as the next line does.
ZZ_TEST(CertificateRecordTest)
#include "certificate_test.moc"
