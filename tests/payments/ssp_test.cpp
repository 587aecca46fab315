// The SSPs of a period: list, keys, changes, counts and sums, revisions.
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryError.h"
#include "library/documents/PaymentTotals.h"
#include "library/pph23/cF113203.h"

#include <QTest>

using namespace PaymentsFixture;

namespace {
// "new-old day ntpp key amount" per SSP of the period, in list order.
QStringList listed(const QString &period = Period)
{
    // The NTPP is cut to four digits, enough to tell the fixture's payments apart; those with an
    // all-zero NTPP are told apart by TableKey. The period closes each line, after the amount.
    cSSP s;
    Recordset rs = s.GetDaftarSSP(Npwp, period, QStringLiteral("F113201"));
    QStringList out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << QStringLiteral("%1-%2 %3 %4 %5 %6 %7")
                   .arg(rs.text("KdMAP_BARU"), rs.text("KdMAP"), rs.text("TglSSP"), rs.text("NTPP").left(4),
                        rs.text("TableKey"), rs.text("JmlByr"), rs.text("MsPjk"));
    return out;
}

// Counts straight from DATSSP, past cSSP, so it also sees the rows of revisions that the lists no
// longer show. It filters on article, month and revision only, not on NPWP or year.
int rowsOf(int revision)
{
    cDataGateway gw;
    return gw
        .Scalar(QStringLiteral("SELECT COUNT(*) FROM DATSSP WHERE KODEPASAL = 21 AND MS_PAJAK = 5"
                               " AND KD_PEMBETULAN_KE = ?"),
                {revision})
        .toInt();
}

// The running totals as kept and as summed afresh.
QStringList totals(const PeriodTotals &t, bool afresh)
{
    // Both queries select the same period columns, a count N and a sum S, ordered by the same
    // keys, so their lines can be compared one to one. Only the first entry of t.sums is checked.
    const QString keys = t.periodColumns.join(QStringLiteral(", "));
    const QString sum = t.sums.front().first;
    // The parentheses make NOT apply to the whole condition, even if it holds an OR.
    const QString where = t.notCounted.isEmpty() ? QString() : QStringLiteral(" WHERE NOT (%1)").arg(t.notCounted);
    cDataGateway gw;
    // GROUP BY gives no line for a period without counted rows, so the two results agree only if
    // the kept table has no line for it either.
    Recordset rs = gw.OpenRecordset(
        afresh ? QStringLiteral("SELECT %1, COUNT(*) AS N, SUM(%2) AS S FROM %3%4 GROUP BY %1 ORDER BY %1")
                     .arg(keys, sum, t.source, where)
               : QStringLiteral("SELECT %1, N, %2 AS S FROM %3 ORDER BY %1").arg(keys, sum, t.table()));
    QStringList out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList v;
        for (const QString &f : rs.fieldNames())
            v << rs.text(f);
        out << v.join(QLatin1Char('|'));
    }
    return out;
}

// Sets C1 to 0 along with the tick, so a number found there afterwards must come from UpdSPTInduk
// and not from an earlier save.
void tickPaymentLine(bool ticked)
{
    cF113201 r;
    r.OpenRecord(Npwp, Month, Year, Revision);
    r.LetchkC(1, ticked ? 1 : 0);
    r.LetC1(0);
    r.SaveRecord();
}

// Opens the return in a new object, so it reads what was saved and not values held by the object a
// test is working with.
QVariant storedC1(int revision = Revision)
{
    cF113201 r;
    r.OpenRecord(Npwp, Month, Year, qint16(revision));
    return r.GetC1();
}
} // namespace

// The slots share no members; each sets up its own TestDb, and the helpers above reach the data
// through gateway or record objects of their own.
class SspTest : public QObject
{
    Q_OBJECT
private slots:
    void thePeriodsListCountsAndSums()
    {
        TestDb db;
        PaymentsFixture::all();
        QCOMPARE(listed(),
                 QStringList(
                     {"411127-0117 2007-06-10 0000 1 2500000 052007", "411121-0111 2007-06-10 1111 0 4374833 052007",
                      "411129-0119 2007-06-12 0000 2 300000 052007", "411121-0111 2007-06-12 5555 0 13750000 052007"}));
        cSSP s;
        const std::shared_ptr<const SSPRows> rows = s.DaftarSSP(Npwp, Period, QStringLiteral("F113201"));
        QCOMPARE(int(rows->size()), 4);
        QCOMPARE(rows->at(0).tglSSP, QDate(2007, 6, 10));
        QCOMPARE(rows->at(0).kdMAPBaru, QStringLiteral("411127"));
        QCOMPARE(rows->at(3).jmlByr, 13750000);
        // A period of "0" or with month 13 gives an empty list, not an error.
        QVERIFY(listed(QStringLiteral("0")).isEmpty()); // no period
        QVERIFY(listed(QStringLiteral("132007")).isEmpty());

        cF113201 r21;
        cF113203 r23;
        QCOMPARE(r21.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")), 4);
        QCOMPARE(r23.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")), 1);
        // A month that is not a number counts as no payments.
        QCOMPARE(r21.GetJmlLembarSSP(Npwp, QStringLiteral("xx"), QStringLiteral("2007")), 0);
        // The sum of the four listed amounts: 2500000 + 4374833 + 300000 + 13750000.
        QCOMPARE(r21.GetJumlahSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")), 20924833);
        // PBKs are counted and summed apart from the SSPs; the 150000 is not part of the sum
        // above.
        QCOMPARE(r21.GetJmlLembarPBK(Npwp, 21, Month, Year), 1);
        QCOMPARE(r21.GetJumlahPBK(Npwp, 21, Month, Year), 150000);
        QCOMPARE(r21.GetJmlLembarPBK(Npwp, 22, Month, Year), 0);
    }

    void returnTakesTheSheetsOnlyWhenItsLineIsTicked()
    {
        TestDb db;
        PaymentsFixture::all();
        cSSP s;
        tickPaymentLine(false);
        s.UpdSPTInduk(Npwp, QStringLiteral("F113201"), Month, Year, Revision);
        // The line is not ticked, so C1 keeps the 0 that tickPaymentLine stored, although the
        // period has payments.
        QCOMPARE(storedC1(), QVariant(0));
        tickPaymentLine(true);
        s.UpdSPTInduk(Npwp, QStringLiteral("F113201"), Month, Year, Revision);
        // Four SSPs and one PBK: C1 takes both kinds together.
        QCOMPARE(storedC1(), QVariant(5));
        // A revision not stored, another family without its line: nothing.
        s.UpdSPTInduk(Npwp, QStringLiteral("F113201"), Month, Year, Revision + 1);
        cPBK().UpdSPTInduk(Npwp, QStringLiteral("F113203"), Month, Year, Revision);

        // An older revision stays as it was filed.
        cF113201 r;
        r.CopyPembetulan(Npwp, QStringLiteral("111"), Month, Year, Revision);
        r.CopyPembetulan2(Npwp, QStringLiteral("111"), Month, Year, Revision);
        ssp(21, Period, "0111", "1212121212121212", "100", "13/06/2007", 1);
        s.UpdSPTInduk(Npwp, QStringLiteral("F113201"), Month, Year, Revision);
        // The new SSP went to revision 1, and updating revision 0 leaves its 5 alone.
        QCOMPARE(storedC1(Revision), QVariant(5));
        cPBK().UpdSPTInduk(Npwp, QStringLiteral("F113201"), Month, Year, Revision + 1);
        // Five SSPs and the PBK. The call goes through cPBK this time, yet the SSPs are counted
        // too, so either class refreshes the same figure.
        QCOMPARE(storedC1(Revision + 1), QVariant(6));
    }

    void keysOfNewAndChangedSsps()
    {
        TestDb db;
        PaymentsFixture::all();
        cSSP s;
        const QString d = QStringLiteral("10/06/2007");
        // 0117 of this day uses only key 1, but key 2 is taken by 0119 of 12 June. The next key is
        // 3, so numbering is not restarted for each code or date.
        QCOMPARE(s.NewTableKey(21, Npwp, Period, "0117", "100", d), 3);
        ssp(21, Period, "0117", "0000000000000000", "100", "10/06/2007", 5);
        ssp(21, Period, "0117", "0000000000000000", "100", "10/06/2007", 5);
        // The two equal payments without NTPP were stored under keys 3 and 4, so neither key is
        // new any more. The key is all that separates them.
        QVERIFY(!s.IsSSPBaru(21, Npwp, Period, "0117", Nil, "100", d, 3));
        QVERIFY(!s.IsSSPBaru(21, Npwp, Period, "0117", Nil, "100", d, 4));
        // This check takes no key: one nil payment with the same code, type and date is enough for
        // false. The next line moves only the date and gets true.
        QVERIFY(!s.IsSSPNihilBaru(21, Npwp, Period, "0117", Nil, "100", d));
        QVERIFY(s.IsSSPNihilBaru(21, Npwp, Period, "0117", Nil, "100", QStringLiteral("11/06/2007")));
        QVERIFY(s.GetSSP(21, Npwp, "0", "0", "0", "0", d, 0).isEmpty());
        Recordset one = s.GetSSP(21, Npwp, Period, "0111", "1111222233334444", "100", d, 0);
        QCOMPARE(one.RecordCount(), 1);
        QCOMPARE(one.text("KdMAP_BARU"), QStringLiteral("411121"));

        // Taken after the two additions, so it is 6: the fixture's four and keys 3 and 4.
        const int before = rowsOf(0);
        // Runs f and returns the description of the LibraryError it throws, or an empty string if
        // it went through. Other exceptions are not caught here.
        auto refused = [&](const std::function<void()> &f) {
            try {
                f();
            } catch (const LibraryError &e) {
                return e.description();
            }
            return QString();
        };
        const QString inUse = QStringLiteral("Data SSP Tersebut Sudah Ada");
        // The amount 9 differs from the stored one, but the amount is not part of the key, so this
        // is still a duplicate.
        QCOMPARE(refused([&] { s.AddSSP(21, Npwp, Period, "0111", "1111222233334444", 9, "100", d, 0); }), inUse);
        // c's date moved onto a's key.
        QCOMPARE(refused([&] {
                     // UpdSSP takes the new values first, then the old key. Only date and amount
                     // change here; NTPP and type still differ from those of the 1111 payment on
                     // that day, so the change is accepted.
                     s.UpdSSP("0111", "5555666677778888", 1, "401", d, 0, "0111", "5555666677778888", "401",
                              "12/06/2007", 0, Npwp, Period, 21);
                 }),
                 QString());
        // The same payment, now under its new date, is given the NTPP and type of the 1111 payment
        // as well. All key parts then match and it is refused.
        QCOMPARE(refused([&] {
                     s.UpdSSP("0111", "1111222233334444", 1, "100", d, 0, "0111", "5555666677778888", "401", d, 0, Npwp,
                              Period, 21);
                 }),
                 inUse);
        // The old key doesn't exist and the new one is taken; the missing old key is what gets
        // reported.
        QCOMPARE(refused([&] {
                     s.UpdSSP("0111", "1111222233334444", 1, "100", d, 0, "0111", "9999999999999999", "401", d, 0, Npwp,
                              Period, 21);
                 }),
                 QStringLiteral("Data SSP Tersebut Tidak Ditemukan"));
        QVERIFY(
            !refused([&] { s.AddSSP(21, Npwp, Period, "0111", Nil, 9, "100", d, 0); }).isEmpty()); // nil needs a key
        // The refused calls stored nothing, and the accepted change replaced its row instead of
        // adding one.
        QCOMPARE(rowsOf(0), before);
        // The amount alone changes.
        s.UpdSSP("0111", "1111222233334444", 4000000, "100", d, 0, "0111", "1111222233334444", "100", d, 0, Npwp,
                 Period, 21);
        QCOMPARE(s.GetSSP(21, Npwp, Period, "0111", "1111222233334444", "100", d, 0).value("JmlByr").toLongLong(),
                 4000000);
        // Removes key 4 only; its twin under key 3 stays, so the count drops by one.
        s.HapusSSP(21, Npwp, Period, "0117", Nil, "100", d, 4);
        QCOMPARE(rowsOf(0), before - 1);
        // Deleting a payment that is already gone raises an error instead of passing silently.
        QVERIFY(!refused([&] { s.HapusSSP(21, Npwp, Period, "0117", Nil, "100", d, 4); }).isEmpty());
    }

    void revisionsShowTheCurrentRevisionsPayments()
    {
        TestDb db;
        PaymentsFixture::all();
        cF113201 r;
        r.CopyPembetulan(Npwp, QStringLiteral("111"), Month, Year, Revision);
        r.CopyPembetulan2(Npwp, QStringLiteral("111"), Month, Year, Revision);
        QCOMPARE(listed().size(), 4);
        // The copy gave revision 1 four rows of its own, while the list still shows four and not
        // eight.
        QCOMPARE(rowsOf(1), 4);
        ssp(21, Period, "0111", "1212121212121212", "100", "13/06/2007", 100000);
        QCOMPARE(rowsOf(1), 5);
        // A new payment is stored under the current revision only; revision 0 keeps its rows,
        // which the deletion below relies on.
        QCOMPARE(rowsOf(0), 4);
        QCOMPARE(listed().size(), 5);
        // 20924833 + 100000: the sum follows the current revision just as the list does.
        QCOMPARE(r.GetJumlahSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")), 21024833);
        // Revision 1 deleted: revision 0 shows its own four again.
        cDataGateway().HapusSPT(Npwp, QStringLiteral("111"), Month, Year, 1);
        QCOMPARE(listed().size(), 4);
        QCOMPARE(r.GetJumlahSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")), 20924833);
    }

    void runningTotalsFollowEveryWrite()
    {
        TestDb db;
        PaymentsFixture::all();
        cSSP s;
        // Key and date stay the same and only the amount falls to 1, so the sum must change while
        // the count doesn't.
        s.UpdSSP("0111", "1111222233334444", 1, "100", "10/06/2007", 0, "0111", "1111222233334444", "100", "10/06/2007",
                 0, Npwp, Period, 21);
        s.HapusSSP(21, Npwp, Period, "0119", Nil, "100", "12/06/2007", 2);
        cPBK p;
        // The PBK is created and opened under the number "-", then renamed to PBK-02. SaveRecord
        // still gets "-", the number it was opened under.
        p.AddNew(21, QStringLiteral("-"), Month, Year);
        p.OpenRecord(Npwp, 21, QStringLiteral("-"), Month, Year);
        p.LetNoBuktiPBK(QStringLiteral("PBK-02"));
        p.LetJumlahPBK(QStringLiteral("5000"));
        p.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("-"));
        // Copying a revision writes payments without going through cSSP or cPBK calls here, and
        // the kept totals must follow that as well.
        DocumentCatalog::copyRevision(Npwp, Npwp, QStringLiteral("111"), Month, Year, Revision);
        for (const PeriodTotals *t : {&PaymentTotals::ssp(), &PaymentTotals::pbk()})
            QCOMPARE(totals(*t, false), totals(*t, true));
        QVERIFY(!totals(PaymentTotals::pbk(), false).join(' ').contains(QStringLiteral("999")));
        // Made anew, they fill from what is stored.
        for (const PeriodTotals *t : {&PaymentTotals::ssp(), &PaymentTotals::pbk()}) {
            // Read before install runs, as the expected value for the totals after it.
            const QStringList kept = totals(*t, false);
            t->install(cDataGateway().database());
            QCOMPARE(totals(*t, false), kept);
        }
    }

    void pickerOfTheFamilysCodes()
    {
        TestDb db;
        refSsp();
        cSSP s;
        Recordset rs = s.GetRefSSP(QStringLiteral("F113201"));
        QStringList lines;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            lines << QStringLiteral("%1(%2)-%3 %4")
                         .arg(rs.text("KDMAP_Baru"), rs.text("KDMAP_LAMA"), rs.text("KD_JNS_BYR"), rs.text("NMMAP"));
        QCOMPARE(lines, QStringList({"411121(0111)-100 PPh Pasal 21", "411121(0111)-401 PPh Pasal 21",
                                     "411121(0111)-402 PPh Pasal 21", "411127(0117)-100 PPh Pasal 26",
                                     "411129(0119)-100 PPh Non Migas Lainnya"}));
        // The loop above left the recordset past its end, so it must go back before a field is
        // read.
        rs.MoveFirst();
        QVERIFY(rs.text("NMJNSBYR").startsWith(QStringLiteral("PPh Pasal 21 atas gaji")));
        // 0117/100 serves both the Pasal 21/26 and the Pasal 23/26 return.
        Recordset p23 = s.GetRefSSP(QStringLiteral("F113203"));
        bool found = false;
        // The result is gathered over all rows, as the position of 0117/100 in this list doesn't
        // matter.
        for (p23.MoveFirst(); !p23.IsEOF(); p23.MoveNext())
            found |= p23.text("KDMAP_LAMA") == QLatin1String("0117") && p23.text("KD_JNS_BYR") == QLatin1String("100");
        QVERIFY(found);
    }
};

ZZ_TEST(SspTest)
#include "ssp_test.moc"
