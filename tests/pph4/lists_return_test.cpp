// The Pasal 4 ayat (2) lists and the return read from one period's stored
// certificates: sections, totals, the daily list, the broker list, the look-ups
// the windows make, and the return's lines and counts.
#include "tests/pph4/Pph4Period.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace Pph4Period;

namespace {
// Reads one period's certificates back through the three lists and the return, and checks that
// they agree with each other. all stores the set used by each test, and no(n) names its
// certificates, of which 4, 5 and 6 are the share sales. A list must be opened for a taxpayer,
// month, year and revision before its rows and totals can be read, and the return must be
// recalculated before its amounts can. The same sums meet again in several tests, so a change to
// the set touches many expected values.
QStringList numbers(const CertificateListRows &rows)
{
    QStringList out;
    for (int i = 0; i < rows.RecordCount(); ++i)
        out << rows.row(i).noBukti;
    return out;
}
} // namespace

class Pph4ListsReturnTest : public QObject
{
    Q_OBJECT
private slots:
    void theCertificateListHasTwoSections()
    {
        TestDb db;
        all();
        cD113206 list;
        list.OpenList(Npwp, Month, Year, Revision);
        // Section B: rent and construction another party withheld; A the rest
        // but the share sales; the draft nowhere.
        QCOMPARE(numbers(*list.rsListA()), (QStringList{no(1), no(2), no(3), no(7), no(8), no(10)}));
        QCOMPARE(numbers(*list.rsListB()), (QStringList{no(9), no(11)}));
        // Both sections together match the return without its share lines: 882.080.000 +
        // 85.000.000 = 967.080.000 gross and 61.008.000 + 7.000.000 = 68.008.000 tax.
        QCOMPARE(list.rsData(QStringLiteral("A6")).toLongLong(), 882080000);
        QCOMPARE(list.rsData(QStringLiteral("A7")).toLongLong(), 61008000);
        QCOMPARE(list.rsData(QStringLiteral("B6")).toLongLong(), 85000000);
        QCOMPARE(list.rsData(QStringLiteral("B7")).toLongLong(), 7000000);
        QCOMPARE(list.rsData(QStringLiteral("NmWP")).toString(), QStringLiteral("PT ZUZO"));
        // Rows by position, as the window reads them.
        const CertificateListRows &a = *list.rsListA();
        QCOMPARE(a.field(0, 3).toString(), QStringLiteral("011111111111000"));
        QCOMPARE(a.field(0, 5).toString(), QStringLiteral("ANDI"));
        QCOMPARE(a.field(0, 7).toString(), QStringLiteral("15/05/2007"));
        QCOMPARE(a.field(0, 8).toLongLong(), 12000000);
        QCOMPARE(a.field(0, 9).toLongLong(), 3000000);
        // The date can be searched as it is shown.
        list.rsListA()->setFilter(QStringLiteral("TGL_POTONG"), QStringLiteral("15/05"));
        QCOMPARE(list.rsListA()->RecordCount(), 6);
        list.rsListA()->setFilter(QStringLiteral("TGL_POTONG"), QStringLiteral("16/05"));
        QCOMPARE(list.rsListA()->RecordCount(), 0);
    }

    void theLookUpsOfTheListWindows()
    {
        TestDb db;
        all();
        cDataGateway gw;
        // The form is found only with the exact number and period. An unknown number, another
        // month and the draft give an empty string, not an error.
        QCOMPARE(gw.GetKdFormBukti(Npwp, no(9), Month, Year, Revision, 4), QStringLiteral("F113312"));
        QCOMPARE(gw.GetKdFormBukti(Npwp, no(4), Month, Year, Revision, 4), QStringLiteral("F113311"));
        QCOMPARE(gw.GetKdFormBukti(Npwp, no(99), Month, Year, Revision, 4), QString());
        QCOMPARE(gw.GetKdFormBukti(Npwp, no(9), Month + 1, Year, Revision, 4), QString());
        QCOMPARE(gw.GetKdFormBukti(Npwp, Draft, Month, Year, Revision, 4), QString());
        cD113206 list;
        // Number, form, expected kind. The kind tells apart certificates that share a form, such
        // as 8 and 9; 0 comes back for F113309, for which no kind is reported, and for a number
        // that is not stored.
        const struct
        {
            int n;
            const char *form;
            int kind;
        } kinds[] = {{2, "F113310", 1},  {3, "F113310", 2},  {8, "F113312", 1}, {9, "F113312", 3},
                     {10, "F113316", 1}, {11, "F113316", 3}, {1, "F113309", 0}, {99, "F113312", 0}};
        for (const auto &k : kinds)
            QCOMPARE(list.GetJenisBukti(Npwp, no(k.n), Month, QString::fromLatin1(k.form), Year, Revision), k.kind);
        Recordset exchanges = gw.GetBursaMasa(Npwp, Month, Year, Revision);
        QStringList names;
        for (exchanges.MoveFirst(); !exchanges.IsEOF(); exchanges.MoveNext())
            names << exchanges.text(QStringLiteral("Bursa"));
        // Two of the three share sales are on BURSA SATU, yet the name comes once, and the names
        // are in alphabetical order.
        QCOMPARE(names, (QStringList{QStringLiteral("BURSA DUA"), QStringLiteral("BURSA SATU")}));
    }

    void theDailyListOfAnExchange()
    {
        TestDb db;
        all();
        cD113207 list;
        // The name is given in small letters with blanks at both ends and must still find the
        // sales stored under BURSA SATU.
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision), QStringLiteral(" bursa satu "));
        QCOMPARE(list.rsData().value(QStringLiteral("TotShmPdr")).toLongLong(), 200000000);
        QCOMPARE(list.rsData().value(QStringLiteral("TotBkShmPdr")).toLongLong(), 1500000000);
        QCOMPARE(list.rsData().value(QStringLiteral("TotObl")).toLongLong(), 0);
        QCOMPARE(list.rsData().value(QStringLiteral("Total")).toLongLong(), 1700000000);
        Recordset rows = list.rsListA();
        QCOMPARE(rows.RecordCount(), 2);
        QCOMPARE(rows.fieldNames().size(), 11);
        QCOMPARE(rows.fieldNames().at(3), QStringLiteral("TGL_POTONG"));
        rows.MoveLast();
        QCOMPARE(rows.text(QStringLiteral("Keterangan")), QStringLiteral("KET 5")); // the last by number
        QCOMPARE(rows.value(QStringLiteral("Jumlah")).toLongLong(), 500000000);
        // An exchange without share sales (or none at all) has no header.
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision), QStringLiteral("BURSA TIGA"));
        QVERIFY(list.rsData().isEmpty());
        QCOMPARE(list.rsListA().RecordCount(), 0);
        // The same object is opened again, so an empty header also proves that nothing is left
        // over from the exchange read before.
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision), QString());
        QVERIFY(list.rsData().isEmpty());
    }

    // The printed list's days, read without keeping a row: each day sums
    // its sales on the exchange (however spelt) and shows the remark of its
    // last sale by number, whatever the order they were stored in; a sale
    // whose date is no date counts in the totals only. The header is the
    // list's own.
    void theDaysOfTheDailyList()
    {
        TestDb db;
        all();
        // The amounts are all different, so a sum that is wrong by one sale shows which one is
        // missing or counted twice. The odd spelling in the first must join the same exchange.
        share(21, " bursa satu", "044444444444000", 3, 7000000, 11000000);
        share(20, "BURSA SATU", "055555555555000", 3, 5000000, 13000000); // stored after no. 21, numbered before it
        share(22, "BURSA SATU", "055555555555000", 31, 1000000, 2000000);
        share(23, "BURSA SATU", "055555555555000", 9, 100000000, 200000000);
        share(24, "BURSA SATU", "055555555555000", 10, 1000000000, 2000000000);
        share(25, "BURSA SATU", "055555555555000", 3, 3000000, 4000000);
        cDataGateway gw;
        // The first text has the right form but names a day that February does not have; the
        // second is a real day in the wrong form. Neither may be given to a day, not even to day
        // 10, which the second one seems to name.
        gw.ExecSQL(QStringLiteral("UPDATE F113311 SET Dtp = '2007-02-30' WHERE NOBUKTI = ?"), {no(23)});
        gw.ExecSQL(QStringLiteral("UPDATE F113311 SET Dtp = '10/05/2007' WHERE NOBUKTI = ?"), {no(24)});
        // Numbered last of day 3, but dated a month before the others.
        gw.ExecSQL(QStringLiteral("UPDATE F113311 SET Dtp = '2007-04-03' WHERE NOBUKTI = ?"), {no(25)});
        cD113207 days, list;
        days.OpenDays(Npwp, Month, QString::number(Year), QString::number(Revision), QStringLiteral("BURSA SATU"));
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision), QStringLiteral("BURSA SATU"));
        // Reading by days keeps no rows, but its header has to equal the one computed from the
        // rows. Two separate objects are used so that the results can be compared.
        QCOMPARE(days.rsListA().RecordCount(), 0);
        QCOMPARE(days.rsData(), list.rsData());
        QCOMPARE(days.rsData().value(QStringLiteral("TotShmPdr")).toLongLong(), 1316000000);
        QCOMPARE(days.rsData().value(QStringLiteral("Total")).toLongLong(), 5046000000);
        // Day 3 joins certificates 20, 21 and 25: 5 + 7 + 3 = 15 million and 13 + 11 + 4 = 28
        // million. The remark is that of 21 although 25 has the higher number, because 25 is dated
        // in April: the date counts before the number, while the sum looks at the day of the month
        // alone.
        const struct
        {
            int day;
            qint64 founder, nonFounder;
            const char *remark;
            int sales;
        } want[] = {{3, 15000000, 28000000, "KET 21", 3},
                    {15, 200000000, 1500000000, "KET 5", 2},
                    {31, 1000000, 2000000, "KET 22", 1}};
        // Days count from 1 and the array from 0. The days missing from the table are checked too
        // and have to be zero with no remark, which is how a badly dated sale put on some day
        // would be noticed.
        for (int d = 1; d <= 31; ++d) {
            const cD113207::Day &got = days.days()[size_t(d - 1)];
            const auto *w = std::find_if(std::begin(want), std::end(want), [&](const auto &x) { return x.day == d; });
            const bool any = w != std::end(want);
            QCOMPARE(got.sales, any ? w->sales : 0);
            QCOMPARE(got.founder, any ? w->founder : 0);
            QCOMPARE(got.nonFounder, any ? w->nonFounder : 0);
            QCOMPARE(got.bonds, 0);
            QCOMPARE(got.total, got.founder + got.nonFounder);
            QCOMPARE(got.remark, any ? QString::fromLatin1(w->remark) : QString());
        }
        // No exchange, or one without sales: no header, no day.
        for (const QString &none : {QString(), QStringLiteral("BURSA TIGA")}) {
            days.OpenDays(Npwp, Month, QString::number(Year), QString::number(Revision), none);
            QVERIFY(days.rsData().isEmpty());
            QVERIFY(std::all_of(days.days().begin(), days.days().end(), [](const auto &d) { return d.sales == 0; }));
        }
        // A cell no writer leaves (another program's) is refused as the
        // list's rows refuse it.
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(db.dbFile());
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec(QStringLiteral("PRAGMA ignore_check_constraints = 1")));
            QVERIFY(q.exec(QStringLiteral("UPDATE F113311 SET B23 = 'SERIBU' WHERE NOBUKTI = '%1'").arg(no(22))));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Both stay empty if nothing is thrown, and the check for the column name then fails, so a
        // cell that is quietly accepted cannot pass. The second comparison requires the very same
        // description from both ways of reading.
        QString refused[2];
        try {
            list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision), QStringLiteral("BURSA SATU"));
        } catch (const StoredValue::Damaged &e) {
            refused[0] = e.description();
        }
        try {
            days.OpenDays(Npwp, Month, QString::number(Year), QString::number(Revision), QStringLiteral("BURSA SATU"));
        } catch (const StoredValue::Damaged &e) {
            refused[1] = e.description();
        }
        QVERIFY(refused[0].contains(QStringLiteral("Kolom BukanSahamPendiri")));
        QCOMPARE(refused[1], refused[0]);
    }

    void theBrokerList()
    {
        TestDb db;
        all();
        cD113208 list;
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(list.rsData(QStringLiteral("TotSP")).toLongLong(), 200000000);
        QCOMPARE(list.rsData(QStringLiteral("TotBSP")).toLongLong(), 1800000000);
        QCOMPARE(list.rsData(QStringLiteral("TotObl")).toLongLong(), 0);
        // Equal to the tax on the return's two share lines, 1.000.000 + 1.800.000.
        QCOMPARE(list.rsData(QStringLiteral("TotPPh")).toLongLong(), 2800000);
        CertificateListRows &rows = *list.rsListA();
        // By broker, then exchange ascending, whichever way the broker sorts.
        QCOMPARE(numbers(rows), (QStringList{no(6), no(4), no(5)}));
        // Certificates 6 and 4 belong to one broker. Turning the order round moves the broker of 5
        // to the front, but inside the pair 6 stays ahead of 4, since BURSA DUA comes before BURSA
        // SATU.
        rows.sort(QStringLiteral("NPWPdetails"), true);
        QCOMPARE(numbers(rows), (QStringList{no(5), no(6), no(4)}));
        QCOMPARE(rows.field(1, 10).toString(), QStringLiteral("BURSA DUA"));
        QCOMPARE(rows.field(2, 11).toLongLong(), 200000000);
        QCOMPARE(rows.field(2, 12).toLongLong(), 1000000000);
        rows.setFilter(QStringLiteral("BURSA"), QStringLiteral("DUA"));
        QCOMPARE(numbers(rows), (QStringList{no(6)}));
    }

    void aShareSaleGoesOnlyUnderItsOwnExchange()
    {
        TestDb db;
        all();
        cD113208 list;
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision));
        // The wrong exchange deletes nothing; the right one, letter case aside, deletes.
        QCOMPARE(list.Delete({{no(4), QStringLiteral("BURSA DUA")}}), 0);
        // The request holds two entries but the answer is 1, because number 99 does not exist; a
        // missing certificate is passed over and does not stop the others.
        QCOMPARE(list.Delete({{no(4), QStringLiteral(" bursa satu")}, {no(99), QStringLiteral("BURSA SATU")}}), 1);
        QCOMPARE(rows(QStringLiteral("F113311"), no(4)), 0);
        // The whole 200.000.000 came from certificate 4. The list is not opened again here, so
        // Delete has to bring its totals up to date itself.
        QCOMPARE(list.rsData(QStringLiteral("TotSP")).toLongLong(), 0);
    }

    void nothingIsDeletedInASupersededRevision()
    {
        TestDb db;
        all();
        // Comes after all, so the certificates belong to the earlier revision while the period has
        // moved on to a newer one. The lists below are opened for that earlier revision on
        // purpose.
        setUpReturn(1); // revision 1 now holds the period
        cD113206 list;
        list.OpenList(Npwp, Month, Year, Revision);
        QCOMPARE(list.Delete({no(1), no(9)}), 0);
        cD113208 brokers;
        brokers.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(brokers.Delete({{no(4), QStringLiteral("BURSA SATU")}}), 0);
        cF113311 share;
        // Goes past the lists and asks the record class directly, so the rule has to hold there as
        // well. The counts at the end confirm that the rows are still stored, whatever the calls
        // returned.
        QVERIFY(!share.DeleteRecord(Npwp, QStringLiteral("F113311"), QStringLiteral("04"), Month, Year, Revision, no(4),
                                    QStringLiteral("113"), QStringLiteral("BURSA SATU")));
        QCOMPARE(rows(QStringLiteral("F113311"), no(4)), 1);
        QCOMPARE(rows(QStringLiteral("F113309"), no(1)), 1);
    }

    void theReturnIsComputedFromTheStoredCertificates()
    {
        TestDb db;
        all();
        cF113204 r;
        r.OpenRecord(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, Revision, Draft,
                     QStringLiteral("113"));
        // The amounts are read from the stored certificates only in this step; after OpenRecord
        // alone they cannot be relied on.
        r.Recalc(1);
        // Base and tax of each line, in the order of cF113204::lines(), so a line added or moved
        // there has to be followed here. The zero pairs belong to lines for which the period has
        // no certificate.
        const qint64 expected[13][2] = {{130000000, 20000000}, {50000000, 10000000},  {20000000, 4000000},
                                        {200000000, 1000000},  {1800000000, 1800000}, {80000, 8000},
                                        {12000000, 3000000},   {120000000, 12000000}, {0, 0},
                                        {60000000, 6000000},   {550000000, 12000000}, {0, 0},
                                        {25000000, 1000000}};
        for (int i = 0; i < 13; ++i) {
            const cF113204::Line &l = cF113204::lines().at(i);
            QVERIFY2(r.amount(l.base) == expected[i][0], qPrintable(l.base));
            QVERIFY2(r.amount(l.tax) == expected[i][1], qPrintable(l.tax));
        }
        // The sum of the tax column: 68.008.000 from the certificate list and 2.800.000 from the
        // share sales. The two deductions, 6.000.000 and 1.000.000, are the tax of the list's
        // section B and are not taken off this figure.
        QCOMPARE(r.GetPPhTerutang(), 70808000);
        QCOMPARE(r.GetNilaiPengurang1(), 6000000);
        QCOMPARE(r.GetNilaiPengurang2(), 1000000);
        QCOMPARE(r.GetNilaiBaris(10), 550000000);
        QCOMPARE(r.GetNilaiBaris(11), 0);
        // The default rates; a typed rate is kept and changes no amount.
        QCOMPARE(r.get(QStringLiteral("B1A41")).toString(), QStringLiteral("20.00"));
        QCOMPARE(r.get(QStringLiteral("B2A4")).toString(), QStringLiteral("0.50"));
        QCOMPARE(r.get(QStringLiteral("B54")).toString(), QStringLiteral("10.00"));
        // At 7,5 percent the base of 200.000.000 would give 15.000.000. The tax must stay at
        // 1.000.000, because it is summed from the certificates and not computed from the rate on
        // the return.
        r.LetB2A4(QStringLiteral("7,5"));
        r.Recalc(1);
        QCOMPARE(r.get(QStringLiteral("B2A4")).toString(), QStringLiteral("7.50"));
        QCOMPARE(r.amount(QStringLiteral("B2A5")), 1000000);
        // Flags and counts stay empty until the window sets them.
        QVERIFY(!r.GetCHKC(1).isValid());
        QVERIFY(!r.GetC1().isValid());
        QCOMPARE(r.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")) +
                     r.GetJmlLembarPBK(Npwp, 4, Month, Year),
                 3);
        // The 8 certificates of the list's two sections and the 3 share sales; the draft is not
        // counted.
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Revision, Month, Year), 11);
        // The code depends on the year as well as the line: 2006 still has the older form. A line
        // without a code gives an empty string.
        QCOMPARE(cF113204::accountCode(4, 2007), QStringLiteral("411128/407"));
        QCOMPARE(cF113204::accountCode(6, 2006), QStringLiteral("0118/406"));
        QCOMPARE(cF113204::accountCode(2, 2007), QString());
        // Deleting a certificate reaches the return at once.
        cD113206 list;
        list.OpenList(Npwp, Month, Year, Revision);
        // Certificate 10 carried the whole 550.000.000 and its tax of 12.000.000. The return stays
        // open meanwhile and only needs a new Recalc: 70.808.000 - 12.000.000 = 58.808.000, and
        // one certificate less in the count.
        QCOMPARE(list.Delete({no(10)}), 1);
        r.Recalc(1);
        QCOMPARE(r.amount(QStringLiteral("B73")), 0);
        QCOMPARE(r.GetPPhTerutang(), 58808000);
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Revision, Month, Year), 10);
    }
};

ZZ_TEST(Pph4ListsReturnTest)
#include "lists_return_test.moc"
