// The Pasal 23/26 records: the computation of the three certificates and the
// attachment, the stability of typed and stored amounts, the lists of other
// services by date, and what is stored with a certificate.
#include "tests/pph23/Pph23Fixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/TransactionGuard.h"
#include "library/pph23/cD113205.h"
#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"

#include "library/tariffs/NetIncomeList.h"

#include <QTest>

using namespace Pph23Fixture;

namespace {
// The net-income percentage of a service code as the window hands it over.
QString net(const char *code)
{
    return Scaled::text2(netOf(QString::fromLatin1(code)));
}

// Opens the attachment the way a test needs it, on a new object or again on one already in use. A
// second call on the same object discards entries that were not confirmed, which several tests
// rely on. The parent is 0 for Pasal 23 and 1 for Pasal 26.
void openAttachment(cF113318 &a, const QString &noBukti, int parent, const QDate &date = QDate(Year, Month, 15))
{
    a.InitLampiran(QStringLiteral("F113318"), Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                   QStringLiteral("000000000000000"), QStringLiteral("BUDI"), QStringLiteral("JL. MAWAR 2"), Month,
                   Year, Revision, noBukti, date, QStringLiteral("06"), QStringLiteral("114"), parent, 0);
    a.Recalc(1);
}

// Counts rows in the table itself, so what an object merely holds does not show. The period is not
// part of the condition; that is enough because each test works in its own TestDb.
int attachments(const QString &noBukti, int parent)
{
    cDataGateway gw;
    return gw
        .Scalar(QStringLiteral("SELECT COUNT(*) FROM F113318 WHERE NOBUKTI = ? AND KODE_PASAL = ?"), {noBukti, parent})
        .toInt();
}

// Stores a small but complete certificate for tests that need one to exist, and hands the number
// back so that the call can initialise a constant.
QString storeF113306(const QString &number)
{
    cF113306 r;
    newDraft(r);
    counterparty(r);
    r.LetA13(1000000);
    r.LetNoBukti(number);
    r.Recalc(1);
    r.SaveRecord();
    return number;
}
} // namespace

// Each test builds its own TestDb before any record object, so numbers such as 000001/PPh23 can be
// used again from test to test. Most checks go through the record objects; direct SQL is used to
// count rows or to set up a state the objects would refuse to store.
class Pph23RecordsTest : public QObject
{
    Q_OBJECT
private slots:
    // A row's tax is gross times net-income percentage times rate, rounded once at the end. For
    // A66, 12345678 x 30% x 15% = 555555.51, which gives 555556. Rounding the net income first
    // would give 3703703 x 15% = 555555.45 and so 555555, one rupiah less.
    void pasal23ComputesEachRowOnce()
    {
        TestDb db;
        cF113306 r;
        newDraft(r);
        // The defaults of a new draft, read before anything is entered: the rates are filled in,
        // while the service code is 00 and the net percentage zero.
        QCOMPARE(r.GetA15().toString(), QStringLiteral("15.00"));
        QCOMPARE(r.GetA8c5().toString(), QStringLiteral("15.00"));
        QCOMPARE(r.GetA8a2().toString(), QStringLiteral("00"));
        QCOMPARE(r.GetA64().toString(), QStringLiteral("0.00"));
        r.LetA13(10000000);
        r.LetA23(2500000);
        r.LetA63(12345678);
        r.LetA64(QStringLiteral("30.00"));
        r.LetA73(7777777);
        r.LetA74(QStringLiteral("40.00"));
        const struct
        {
            const char *code;
            qint64 gross;
        } services[] = {{"05", 5000000}, {"25", 20000001}, {"33", 3333333}};
        const char *const codeCells[] = {"A8a2", "A8b2", "A8c2"};
        for (int i = 0; i < 3; ++i) {
            const QString row = QStringLiteral("A8") + QLatin1Char(char('a' + i));
            r.set(QString::fromLatin1(codeCells[i]), QString::fromLatin1(services[i].code));
            // The percentage is set by the caller along with the code, as text with two decimals;
            // the three values are read back below after Recalc.
            r.set(row + QLatin1Char('4'), net(services[i].code));
            r.set(row + QLatin1Char('3'), services[i].gross);
        }
        r.Recalc(1);
        QCOMPARE(r.GetA8a4().toString(), QStringLiteral("26.66"));
        QCOMPARE(r.GetA8b4().toString(), QStringLiteral("13.33"));
        QCOMPARE(r.GetA8c4().toString(), QStringLiteral("10.00"));
        const struct
        {
            // The service rows work out as 5000000 x 26.66% x 15% = 199950, 20000001 x 13.33% x
            // 15% = 399900.02 and 3333333 x 10% x 15% = 49999.995, the last rounding up to 50000.
            // JMLA6 is the sum of the seven rounded taxes above it, so the printed column adds up.
            const char *cell;
            qint64 tax;
        } expected[] = {
            {"A16", 1500000}, {"A26", 375000},  {"A66", 555556}, {"A76", 466667},
            {"A8a6", 199950}, {"A8b6", 399900}, {"A8c6", 50000}, {"JMLA6", 3547073},
        };
        for (const auto &e : expected)
            QCOMPARE(r.get(QString::fromLatin1(e.cell)).toLongLong(), e.tax);
        // A service code is two digits.
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.LetA8a2(QStringLiteral("5")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.LetA8a2(QStringLiteral("AB")));
        // A refused code must leave the cell as it was, here the 05 entered for the first service.
        QCOMPARE(r.GetA8a2().toString(), QStringLiteral("05"));
    }

    // The cases sit on both sides of the 240000 limit, because the limit itself still bears no
    // tax.
    void cooperativeInterestUpToTheMinimumBearsNoTax_data()
    {
        QTest::addColumn<qint64>("interest");
        QTest::addColumn<qint64>("tax");
        QTest::newRow("at the minimum") << qint64(240000) << qint64(0);
        // Above the limit the whole interest is taxed and not just the excess: 240001 x 15% =
        // 36000.15, rounded to 36000. Taxing the excess alone would give 0 here.
        QTest::newRow("one rupiah above") << qint64(240001) << qint64(36000);
        QTest::newRow("a million") << qint64(1000000) << qint64(150000);
    }
    void cooperativeInterestUpToTheMinimumBearsNoTax()
    {
        QFETCH(qint64, interest);
        QFETCH(qint64, tax);
        TestDb db;
        cF113307 r;
        newDraft(r);
        QCOMPARE(r.GetTARIFPHSL().toString(), QStringLiteral("15.00"));
        QCOMPARE(r.GetBungaMinimal(), qint64(240000));
        r.LetJMLPHSL(interest);
        r.Recalc(1);
        QCOMPARE(r.GetPPHDIPTG().toLongLong(), tax);
    }

    // Two kinds of row are covered. A15 is gross times rate; A85 and A95 put a net-income
    // percentage in between, so 1000000000 x 25% x 20% = 50000000 and 40000000 x 10% x 20% =
    // 800000. With A15 at 10000000 the total is 60800000.
    void pasal26TakesTreatyRatesAndNetIncome()
    {
        TestDb db;
        cF113308 r;
        newDraft(r);
        QCOMPARE(r.GetA14().toString(), QStringLiteral("20.00"));
        QCOMPARE(r.GetA104().toString(), QStringLiteral("20.00"));
        QCOMPARE(r.GetA83().toString(), QStringLiteral("0.00"));
        r.LetA12(100000000);
        r.Recalc(1);
        QCOMPARE(r.GetA15().toLongLong(), 20000000);
        // Only the rate changes here, the gross in A12 is not set again. The next Recalc still has
        // to bring A15 down from 20000000 to 10000000.
        r.LetA14(QStringLiteral("10.00")); // the treaty's rate
        r.LetA82(1000000000);
        r.LetA83(QStringLiteral("25.00"));
        r.LetA92(40000000);
        r.LetA93(QStringLiteral("10.00"));
        r.Recalc(1);
        QCOMPARE(r.GetA15().toLongLong(), 10000000);
        QCOMPARE(r.GetA85().toLongLong(), 50000000);
        QCOMPARE(r.GetA95().toLongLong(), 800000);
        QCOMPARE(r.GetJMLA5().toLongLong(), 60800000);
    }

    // A certificate keeps the rate and the tax it was saved with. A later change of the default
    // rate reaches new drafts only, otherwise opening an old certificate would alter what has
    // already been issued.
    void storedAmountsStayWhenTheTariffsChange()
    {
        TestDb db;
        {
            cF113306 r;
            newDraft(r);
            counterparty(r);
            r.LetA63(12345678);
            r.LetA64(QStringLiteral("30.00"));
            r.Recalc(1);
            QCOMPARE(r.GetA66().toLongLong(), 555556);
            r.LetA66(555000); // typed: stays through Recalc
            r.Recalc(1);
            QCOMPARE(r.GetA66().toLongLong(), 555000);
            r.LetNoBukti(QStringLiteral("000001/PPh23"));
            r.SaveRecord();
        }
        // Has to come between the save above and the opening below: the stored record then carries
        // 15.00 while the default is already 10.00.
        setDefaultRate(23, "F113306", "A65", "10.00");
        cF113306 r;
        open(r, QStringLiteral("000001/PPh23"));
        QCOMPARE(r.GetA65().toString(), QStringLiteral("15.00"));
        QCOMPARE(r.GetA66().toLongLong(), 555000);
        // The total follows the typed tax of 555000 and not the 555556 that the row would compute
        // to.
        QCOMPARE(r.GetJMLA6().toLongLong(), 555000);
        // Setting the gross ends the hold of the typed tax, even though the amount is the same as
        // before. The new tax uses the certificate's own 15%, giving 555556; at the changed
        // default of 10% it would be 370370.
        r.LetA63(12345678); // the gross set again
        r.Recalc(1);
        QCOMPARE(r.GetA66().toLongLong(), 555556);
        // A new draft takes the changed default.
        cF113306 next;
        newDraft(next);
        QCOMPARE(next.GetA65().toString(), QStringLiteral("10.00"));
    }

    // The dates lie on both sides of each change of regulation: the last day of 2006 against the
    // first of 2007, and 8 April 2007 against 9 April. The row counts include the leading 00 row.
    void serviceListFollowsTheDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("regulation");
        QTest::addColumn<int>("rows");
        QTest::newRow("31/12/2006") << QDate(2006, 12, 31) << "KEP170" << 38;
        QTest::newRow("01/01/2007") << QDate(2007, 1, 1) << "PER178" << 19;
        QTest::newRow("08/04/2007") << QDate(2007, 4, 8) << "PER178" << 19;
        QTest::newRow("09/04/2007") << QDate(2007, 4, 9) << "PER70" << 34;
        QTest::newRow("2009") << QDate(2009, 3, 1) << "PER70" << 34;
    }
    void serviceListFollowsTheDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, regulation);
        QFETCH(int, rows);
        TestDb db;
        cDataGateway gw;
        QCOMPARE(gw.RegulationAt(date), regulation);
        Recordset rs = gw.GetTarifJasa(date.day(), date.month(), date.year());
        QCOMPARE(rs.RecordCount(), rows);
        // The first row is the empty choice, code 00 with no name and a zero percentage, which
        // matches the 00 a new draft starts with. The real services begin at 01.
        QCOMPARE(rs.text(QStringLiteral("KODE_KOMODITI")), QStringLiteral("00"));
        QVERIFY(rs.text(QStringLiteral("NAMA_KOMODITI")).isEmpty());
        QCOMPARE(Scaled::readStored(rs.text(QStringLiteral("TARIF_NETTO")), 2).value, qint64(0));
        rs.MoveNext();
        QCOMPARE(rs.text(QStringLiteral("KODE_KOMODITI")), QStringLiteral("01"));
        // 31 April does not exist. The date is refused and not carried over into May, which could
        // otherwise pick a list for a day nobody entered.
        QVERIFY_THROWS_EXCEPTION(LibraryError, gw.GetTarifJasa(31, 4, 2007));
    }

    // An incomplete list reads as the shipped one where codes are missing,
    // keeps what is stored, and is never written by reading it.
    void anIncompleteServiceListReadsTheShippedDefaults_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("rows");
        // Selects the damage: true deletes every Pasal 23 row, false deletes code 05 alone and
        // also changes the percentage of 01. The expected row count is that of the complete list
        // in both cases.
        QTest::addColumn<bool>("emptied");
        QTest::newRow("KEP-170 emptied") << QDate(2006, 12, 31) << 38 << true;
        QTest::newRow("KEP-170 without 05") << QDate(2006, 12, 31) << 38 << false;
        QTest::newRow("PER-178 emptied") << QDate(2007, 2, 1) << 19 << true;
        QTest::newRow("PER-70 without 05") << QDate(2007, 5, 15) << 34 << false;
    }
    void anIncompleteServiceListReadsTheShippedDefaults()
    {
        QFETCH(QDate, date);
        QFETCH(int, rows);
        QFETCH(bool, emptied);
        TestDb db;
        cDataGateway gw;
        const QString table = NetIncomeList(NetIncomeList::forDate(date)).tableName();
        // Reads the list through the gateway and turns each row into one string of code, name and
        // percentage, so whole lists can be compared at once. The percentage has to stay last, as
        // the expected row for 01 is built by cutting off the final word.
        auto shipped = [&] {
            QStringList out;
            Recordset rs = gw.GetTarifJasa(date.day(), date.month(), date.year());
            for (; !rs.IsEOF(); rs.MoveNext())
                out << rs.text("KODE_KOMODITI") + " " + rs.text("NAMA_KOMODITI") + " " +
                           Scaled::text2(Scaled::readStored(rs.text("TARIF_NETTO"), 2).value);
            return out;
        };
        // Counts the Pasal 23 rows really in the table, in contrast to the lambda above, which
        // sees them with the missing codes filled in.
        auto stored = [&] {
            return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PASAL = 23").arg(table)).toInt();
        };
        // A new database stores no list: the shipped one is read, and stays unwritten.
        const QStringList complete = shipped();
        QCOMPARE(complete.size(), rows);
        QCOMPARE(stored(), 0);
        // Repair is what writes the list: afterwards the table holds the full number of rows, and
        // reading gives the same content as before it was stored.
        NetIncomeList(NetIncomeList::forDate(date)).Repair();
        QCOMPARE(stored(), rows);
        QCOMPARE(shipped(), complete);
        // Taken after Repair and compared at the end, to show that rows of other articles in the
        // same table are left alone.
        const int others = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PASAL <> 23").arg(table)).toInt();
        if (emptied) {
            gw.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE PASAL = 23").arg(table));
        } else {
            gw.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE PASAL = 23 AND KODE_KOMODITI = '05'").arg(table));
            gw.ExecSQL(QStringLiteral("UPDATE %1 SET TARIF_NETTO = '12.34' WHERE PASAL = 23 AND KODE_KOMODITI = '01'")
                           .arg(table));
        }
        // Counted after the damage, so the later comparison shows that reading did not put the
        // missing rows back. When the list was emptied this is 0.
        const int before = stored();
        QStringList expected = complete;
        // Index 1 is code 01, since 00 comes first. The section call keeps everything but the last
        // word, the percentage, and 12.34 takes its place: a stored value wins over the shipped
        // one. The deleted 05 stays in the expected list with its shipped text.
        if (!emptied)
            expected[1] = expected.at(1).section(QLatin1Char(' '), 0, -2) + QStringLiteral(" 12.34");
        QCOMPARE(shipped(), expected);
        QCOMPARE(stored(), before);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PASAL <> 23").arg(table)).toInt(), others);
    }

    // The discount j2 is i1 - h1, and the total JML is j2 + k2. In the first case 98500000 -
    // 95000000 = 3500000, and with 1250000 of interest the total is 4750000.
    void bondAttachmentTotalsDiscountAndInterest()
    {
        TestDb db;
        cF113318 a;
        openAttachment(a, Draft, 0);
        QCOMPARE(a.GetoptPPhPs23().toInt(), 0);
        // A null value would also read as 0 through toInt, so the line above does not prove that
        // the option has a value from the start.
        QVERIFY(!a.GetoptPPhPs23().isNull());
        QCOMPARE(a.GetTanggal(), QDate(Year, Month, 15));
        // The test never sets g1; it starts out as the withholding date passed on opening.
        QCOMPARE(a.Getg1(), QDate(Year, Month, 15));
        QCOMPARE(attachments(Draft, 0), 0); // held in the object only
        a.set(QStringLiteral("h1"), 95000000);
        a.set(QStringLiteral("i1"), 98500000);
        a.set(QStringLiteral("k2"), 1250000);
        a.Recalc(1);
        QCOMPARE(a.Getj2(), qint64(3500000));
        QCOMPARE(a.GetJML(), qint64(4750000));
        // A loss: the discount below zero, the total with it.
        a.set(QStringLiteral("h1"), 100000000);
        a.set(QStringLiteral("i1"), 99000000);
        a.set(QStringLiteral("k2"), 1500000);
        a.Recalc(1);
        QCOMPARE(a.Getj2(), qint64(-1000000));
        QCOMPARE(a.GetJML(), qint64(500000));
        a.set(QStringLiteral("k2"), 800000);
        a.Recalc(1);
        // Interest of 800000 no longer covers the loss of 1000000. The total goes to -200000 and
        // is not cut off at zero.
        QCOMPARE(a.GetJML(), qint64(-200000));
        // A typed discount stays until a price is set again.
        a.set(QStringLiteral("j2"), -900000);
        a.Recalc(1);
        QCOMPARE(a.GetJML(), qint64(-100000));
        // The price is the one already there, yet setting it drops the typed -900000 and the
        // discount is computed again as 99000000 - 100000000.
        a.set(QStringLiteral("i1"), 99000000);
        a.Recalc(1);
        QCOMPARE(a.Getj2(), qint64(-1000000));
        // The total is derived and cannot be entered. The percentage d1 keeps three decimals, as
        // 5.125 shows below, but 100.000 is refused.
        QVERIFY_THROWS_EXCEPTION(LibraryError, a.set(QStringLiteral("JML"), 1));
        QVERIFY_THROWS_EXCEPTION(LibraryError, a.set(QStringLiteral("d1"), QStringLiteral("100.000")));
        a.set(QStringLiteral("d1"), QStringLiteral("5.125"));
        QCOMPARE(a.get(QStringLiteral("d1")).toString(), QStringLiteral("5.125"));
    }

    // Reopening an attachment returns to the last confirmed state, held in the object until the
    // certificate is saved. The test changes k2 after each kind of opening to tell the states
    // apart: unconfirmed entries vanish, confirmed ones come back.
    void confirmedAttachmentReopensAsConfirmed()
    {
        TestDb db;
        const QString number = storeF113306(QStringLiteral("000001/PPh23"));
        cF113318 a;
        openAttachment(a, number, 0);
        a.set(QStringLiteral("k2"), 1000000);
        openAttachment(a, number, 0); // not confirmed: reopens as stored (new)
        QCOMPARE(a.Getk2(), qint64(0));
        a.set(QStringLiteral("k2"), 1000000);
        // A typed discount has to survive confirming and reopening too, although openAttachment
        // recalculates. It shows in the total: 1000000 + 5 = 1000005.
        a.set(QStringLiteral("j2"), 5);
        a.Confirm();
        QCOMPARE(attachments(number, 0), 0); // a stored certificate's attachment waits for its save
        // Entered after Confirm and never confirmed, so the reopening below has to bring back
        // 1000000 and not 7.
        a.set(QStringLiteral("k2"), 7);
        openAttachment(a, number, 0);
        QCOMPARE(a.Getk2(), qint64(1000000));
        QCOMPARE(a.Getj2(), qint64(5));
        QCOMPARE(a.GetJML(), qint64(1000005));
        // A draft's attachment is its object's alone: confirmed, it reopens
        // from the object, and nothing is stored under "-".
        cF113318 d;
        openAttachment(d, Draft, 1);
        d.set(QStringLiteral("k2"), 300);
        d.Confirm();
        openAttachment(d, Draft, 1);
        QCOMPARE(d.Getk2(), qint64(300));
        QCOMPARE(attachments(Draft, 1), 0);
        cF113318 fresh; // another clerk's attachment of a draft of the period starts new
        openAttachment(fresh, Draft, 1);
        QCOMPARE(fresh.Getk2(), qint64(0));
    }

    void anAttachmentKeepsItsWindowsRules()
    {
        TestDb db;
        const QString nothing = QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        // Nothing withheld: refused, and nothing counts, until "tidak dipotong" is ticked.
        cF113318 d;
        openAttachment(d, Draft, 0);
        QCOMPARE(d.refusal().text, nothing);
        // The refusal is marked incomplete besides having a text, and Confirm throws on it,
        // leaving the object unconfirmed.
        QVERIFY(d.refusal().incomplete);
        QVERIFY_THROWS_EXCEPTION(LibraryError, d.Confirm());
        QVERIFY(!d.isConfirmed());
        QCOMPARE(attachments(Draft, 0), 0);
        // With the option ticked a total of zero is accepted, so the same empty attachment can now
        // be confirmed.
        d.LetoptPPhPs23(1);
        d.Confirm();
        QVERIFY(d.isConfirmed());
        // One stored before the rule opens as it is and goes with its certificate
        // saved again; changed and saved itself, it is refused.
        const QString number = storeF113306(QStringLiteral("000001/PPh23"));
        cF113318 a;
        openAttachment(a, number, 0);
        // A valid amount is saved first and then set to zero by SQL, because SaveRecord itself
        // would refuse to store a total of zero.
        a.set(QStringLiteral("k2"), 1000000);
        a.SaveRecord();
        cDataGateway().ExecSQL(QStringLiteral("UPDATE F113318 SET k2 = 0, JML = 0 WHERE NOBUKTI = ?"), {number});
        cF113306 r;
        open(r, number);
        // Saving the certificate under another number takes the attachment along without applying
        // the attachment's own rule; otherwise an old certificate could no longer be saved again.
        r.LetNoBukti(QStringLiteral("000002/PPh23"));
        r.SaveRecord();
        QCOMPARE(attachments(QStringLiteral("000002/PPh23"), 0), 1);
        openAttachment(a, QStringLiteral("000002/PPh23"), 0);
        QCOMPARE(a.GetJML(), qint64(0));
        a.set(QStringLiteral("INVOICE"), QStringLiteral("X"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, a.SaveRecord());
        // A withholding date outside the period names the date.
        a.set(QStringLiteral("k2"), 5);
        // The first day of the next month is just outside the period. Month has to stay below 12
        // for this to be a date at all. The interest of 5 makes the total positive, so the date is
        // the one thing left to refuse.
        a.LetTanggal(QDate(Year, Month + 1, 1));
        QCOMPARE(a.refusal().text, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        QCOMPARE(a.refusal().field, QStringLiteral("TGL_POTONG"));
        a.LetTanggal(QDate(Year, Month, 1));
        a.SaveRecord();
        // No Recalc was called after k2 was set, yet the stored total is 5: saving has to bring
        // the total up to date by itself.
        QCOMPARE(cF113318::stored(Npwp, Month, Year, Revision, QStringLiteral("000002/PPh23"))
                     .value(QStringLiteral("JML"))
                     .toLongLong(),
                 5);
    }

    void attachmentGoesWithItsCertificate()
    {
        TestDb db;
        // A draft with a confirmed attachment, saved under its number: the
        // attachment is stored beside it (as its window does), with the
        // certificate's counterparty and number.
        cF113306 r;
        newDraft(r);
        cF113318 a;
        // Opened with the counterparty BUDI, who differs from the TOKO BARU entered later, so the
        // stored row shows which of the two was saved.
        openAttachment(a, Draft, 0);
        a.set(QStringLiteral("k2"), 1250000);
        a.Confirm();
        r.LetNPWPLT(QStringLiteral("000000000123000"));
        r.LetNmWPLT(QStringLiteral("TOKO BARU"));
        r.LetALMLT(QStringLiteral("JL. BARU"));
        r.LetA33(1250000);
        r.LetNoBukti(QStringLiteral("000001/PPh23"));
        r.Recalc(1);
        {
            // The certificate and its attachment are saved inside one transaction, and commit
            // comes after the second save, so the two belong to a single step.
            TransactionGuard tx;
            r.SaveRecord();
            // The attachment holds its own copy of counterparty and number from when it was opened
            // as a draft. They are brought into line with the certificate before saving, or the
            // row would keep the old name and lie under the draft number.
            a.LetNPWPLT(QStringLiteral("000000000123000"));
            a.LetNmWPLT(QStringLiteral("TOKO BARU"));
            a.LetALMLT(QStringLiteral("JL. BARU"));
            a.LetNoBukti(QStringLiteral("000001/PPh23"));
            a.SaveRecord();
            tx.commit();
        }
        QCOMPARE(attachments(Draft, 0), 0);
        QCOMPARE(attachments(QStringLiteral("000001/PPh23"), 0), 1);
        Recordset stored = cF113318::stored(Npwp, Month, Year, Revision, QStringLiteral("000001/PPh23"));
        QCOMPARE(stored.text(QStringLiteral("NmWPLT")), QStringLiteral("TOKO BARU"));
        QCOMPARE(stored.value(QStringLiteral("k2")).toLongLong(), 1250000);
        // Renumbered: the attachment moves along.
        open(r, QStringLiteral("000001/PPh23"));
        // The record was opened under the old number, and the save under the new one has to move
        // the attachment: no row may stay behind at 000001 and exactly one must be at 000009.
        r.LetNoBukti(QStringLiteral("000009/PPh23"));
        r.SaveRecord();
        QCOMPARE(attachments(QStringLiteral("000001/PPh23"), 0), 0);
        QCOMPARE(attachments(QStringLiteral("000009/PPh23"), 0), 1);
        // Deleted: the attachment goes too; the list's own second call finds nothing.
        r.DeleteRecord(Npwp, QStringLiteral("F113306"), QStringLiteral("03"), Month, Year, Revision,
                       QStringLiteral("000009/PPh23"), QStringLiteral("114"));
        QCOMPARE(attachments(QStringLiteral("000009/PPh23"), 0), 0);
        cF113318().DeleteRecord(Npwp, QStringLiteral("F113306"), Month, Year, Revision, 0,
                                QStringLiteral("000009/PPh23"), QStringLiteral("06"), QStringLiteral("114"));
    }

    // What lies under "-" in a database of an earlier version (a draft's
    // attachment stored at once) belongs to no certificate: a new draft's
    // attachment starts new, and a draft saved under its number takes none.
    void aLeftoverDraftAttachmentGoesToNoCertificate()
    {
        TestDb db;
        // The row is planted with SQL, since the objects store nothing under the draft number. The
        // amount 777 would show up in k2 if a new draft's attachment picked it up.
        cDataGateway().ExecSQL(
            QStringLiteral("INSERT INTO F113318 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,"
                           " NOBUKTI, KD_JENIS_PAJAK, KODE_PASAL, NmWPLT, k2, JML)"
                           " VALUES (?, 'F113318', '06', ?, ?, ?, '-', '114', 0, 'SISA', 777, 777)"),
            {Npwp, Month, Year, Revision});
        cF113306 r;
        newDraft(r);
        cF113318 a;
        openAttachment(a, Draft, 0);
        QCOMPARE(a.Getk2(), qint64(0));
        counterparty(r);
        r.LetA13(1000000);
        r.LetNoBukti(QStringLiteral("000001/PPh23"));
        r.Recalc(1);
        r.SaveRecord();
        QCOMPARE(attachments(QStringLiteral("000001/PPh23"), 0), 0);
        QCOMPARE(attachments(Draft, 0), 1); // left as it lies, never printed or listed
        // Cancelling the draft must not sweep up the leftover row either, so the count stays at 1.
        r.CancelNew(Npwp, Month, Year, Revision, Draft);
        QCOMPARE(attachments(Draft, 0), 1);
    }

    void oneNumberingForTheFamily()
    {
        TestDb db;
        const QString suffix = cDataGateway().GetSettingNoBukti(23).value(1);
        // The suffix comes from the numbering settings, so the number has the form from which the
        // next one is worked out further down.
        const QString number = storeF113306(QStringLiteral("000003") + suffix);
        cF113308 r;
        newDraft(r);
        ValidCertificate::fill(r);
        // The number was used by an F113306 and is looked up from an F113308. It is found there,
        // and the save below is refused, because both forms draw on one series.
        QCOMPARE(r.CekNoBukti(Npwp, Year, number, Revision).RecordCount(), 1);
        r.LetNoBukti(number);
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
        // The next number follows the highest one used, 3 + 1 = 4, although 000001 and 000002 were
        // never taken. The refused save has not moved it on.
        QCOMPARE(cDataGateway().GetSettingNoBukti(23).value(0), QStringLiteral("000004"));
        // The list's posting writes nothing and refuses what is not its own.
        cD113205 list;
        // Posting its own form with 1 passes without an exception. A different form name is
        // refused, and so is a last argument of 2.
        list.UpdList(QStringLiteral("D113205"), Month, Year, Revision, Draft, 1);
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 list.UpdList(QStringLiteral("D113201"), Month, Year, Revision, Draft, 0));
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 list.UpdList(QStringLiteral("D113205"), Month, Year, Revision, Draft, 2));
    }
};

ZZ_TEST(Pph23RecordsTest)
#include "records_test.moc"
