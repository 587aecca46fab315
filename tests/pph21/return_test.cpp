/*
 * Tests the cF113201 return: its computed cells, dates and attachment data, and the running totals
 * tables that follow the certificate tables. A test opens its own TestDb, stores a return or a
 * whole period through ReturnFixture, and adds rows through records or raw SQL. The return is then
 * opened and recalculated, and its cells are compared with fixed figures. The totals test instead
 * compares the stored totals with sums made afresh from the certificates, both turned into text by
 * totalsRows. Data-driven tests run once per row, so no row sees what another one wrote.
 */
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/pph21/Pph21Totals.h"

#include <QTest>

using namespace ReturnFixture;

namespace {
// Recalc works on the cells of the opened return, so OpenRecord has to come first. Tests that type
// cells before recalculating, or that check what was stored, open the record themselves instead of
// calling this.
void openReturn(cF113201 &r, int revision = Revision)
{
    r.OpenRecord(Npwp, Month, Year, qint16(revision));
    r.Recalc(1);
}

// A tableKey tells apart rows that share the all-zero NTPP: two such rows with keys 1 and 2 count
// as two payments, while the same real NTPP under two revisions counts as one.
void insertSsp(int pasal, int month, int revision, const char *ntpp, qint64 tableKey = 0)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO DATSSP (NPWP, KODEPASAL, MS_PAJAK, TH_PAJAK, KdMAP, KdJnsStr, TglSSP, NTPP,"
                              " JmlByr, TableKey, KD_PEMBETULAN_KE, KD_JENIS_PAJAK) VALUES (?, ?, ?, ?, '0111', '100',"
                              " '2007-06-10', ?, 1000, ?, ?, '111')"),
               {Npwp, pasal, month, Year, QString::fromLatin1(ntpp), tableKey, revision});
}

// The number identifies a transfer in the count: PBK-1 stored under revisions 0 and 1 is one
// transfer, and "-" marks a draft, which is not counted.
void insertPbk(int pasal, int month, int revision, const char *number)
{
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO DATPBK (NPWP_WP, KODEPASAL, MsPjkPBK, ThPjkPBK, NoBuktiPBK, KD_PEMBETULAN_KE,"
                       " KD_JENIS_PAJAK, JumlahPBK) VALUES (?, ?, ?, ?, ?, ?, '111', 5000)"),
        {Npwp, pasal, month, Year, QString::fromLatin1(number), revision});
}

// The running totals as stored, and as summed afresh from the certificates.
QStringList totalsRows(const PeriodTotals &t, bool afresh)
{
    // The same key list serves the SELECT, GROUP BY and ORDER BY parts, so the stored and the
    // fresh variant give their rows in the same order.
    const QStringList keys = PeriodTotals::periodKey() + t.groupBy;
    QStringList cols;
    // In each pair the first part is the column of the totals table and the second the expression
    // summed into it, so one loop keeps the columns of both queries in step.
    for (const auto &s : t.sums)
        cols << (afresh ? QStringLiteral("SUM(%1)").arg(s.second) : s.first);
    // Both queries return the keys, the number of rows and the sums in that order, which is what
    // allows a comparison as text. The fresh sum leaves out the template row, so a totals table
    // that included it would differ.
    const QString sql = afresh ? QStringLiteral("SELECT %1, COUNT(*), %2 FROM %3 WHERE NOBUKTI <> 'TempleteKodeNoBukti'"
                                                " GROUP BY %1 ORDER BY %1")
                                     .arg(keys.join(QStringLiteral(", ")), cols.join(QStringLiteral(", ")), t.source)
                               : QStringLiteral("SELECT %1, N, %2 FROM %3 ORDER BY %1")
                                     .arg(keys.join(QStringLiteral(", ")), cols.join(QStringLiteral(", ")), t.table());
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(sql);
    QStringList out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList v;
        for (const QString &f : rs.fieldNames())
            v << rs.text(f);
        out << v.join(QLatin1Char('|'));
    }
    return out;
}
} // namespace

class ReturnTest : public QObject
{
    Q_OBJECT
private slots:
    void fixtureRoutesStoredCertificatesIntoTheReturn()
    {
        TestDb db;
        all();
        cF113201 r;
        openReturn(r);
        // The totals follow from the rows above them. JmlB164 is 60000000 + 1650000 + 3000000 +
        // 10000000 + 35000000 + 15000000 = 124650000, JmlB165 adds the taxes in the same way to
        // 6874833, and JmlB185 is that less JmlB175: 6874833 - 100000 = 6774833. The second block
        // has its own sums, 152000000 and 14050000, which do not enter the first.
        const QList<QPair<const char *, qint64>> expected = {
            {"B14", 60000000},   {"B15", 1500000},     {"B44", 1650000},       {"B45", 34833},
            {"B54", 0},          {"B64", 0},           {"B124", 3000000},      {"B125", 90000},
            {"B134", 10000000},  {"B135", 750000},     {"B144", 35000000},     {"B145", 2000000},
            {"B154", 15000000},  {"B155", 2500000},    {"JmlB164", 124650000}, {"JmlB165", 6874833},
            {"JmlB175", 100000}, {"JmlB185", 6774833}, {"B194", 150000000},    {"B195", 13750000},
            {"B204", 2000000},   {"B205", 300000},     {"JmlB214", 152000000}, {"JmlB215", 14050000}};
        for (const auto &[cell, value] : expected)
            QVERIFY2(
                r.amount(QString::fromLatin1(cell)) == value,
                qPrintable(
                    QStringLiteral("%1 = %2").arg(QString::fromLatin1(cell)).arg(r.amount(QString::fromLatin1(cell)))));
        QCOMPARE(r.get(QStringLiteral("B13")).toInt(), 12);
        // The two getters return the closing taxes of the two blocks: JmlB185 and JmlB215.
        QCOMPARE(r.GetPPhTerutang(), qint64(6774833));
        QCOMPARE(r.GetPPhTerutang2(), qint64(14050000));
        // The argument of GetNilaiBaris is not the row in the cell name: 13 gives B144 (35000000),
        // not B134 (10000000), and 15 and 16 give B194 and B204.
        QCOMPARE(r.GetNilaiBaris(1), qint64(60000000));
        QCOMPARE(r.GetNilaiBaris(13), qint64(35000000));
        QCOMPARE(r.GetNilaiBaris(15), qint64(150000000));
        QCOMPARE(r.GetNilaiBaris(16), qint64(2000000));
        // Saved and opened again: the computed cells were stored with it.
        r.SaveRecord();
        cF113201 again;
        // No Recalc here: it would work the cells out again and hide that they had not been saved.
        again.OpenRecord(Npwp, Month, Year, Revision);
        QCOMPARE(again.amount(QStringLiteral("JmlB185")), qint64(6774833));
        QCOMPARE(again.GetDtB(), QDate(Year, 6, 10));
        QCOMPARE(again.GetTglLapor(), QDate(Year, 6, 15));
    }

    void runningTotalsFollowEveryWrite()
    {
        TestDb db;
        all();
        cDataGateway gw;
        // A routing code changed, a draft stored under a number, a certificate
        // moved to another revision, one deleted, one added.
        gw.ExecSQL(QStringLiteral(
            "UPDATE F113301 SET Cmb1 = 2, B13 = B13 + 5 WHERE NOBUKTI = (SELECT MIN(NOBUKTI) FROM F113301"
            " WHERE NOBUKTI <> 'TempleteKodeNoBukti')"));
        // The template row is left out of the totals until this update gives it another number;
        // from then on its amounts must be included.
        gw.ExecSQL(QStringLiteral("UPDATE F113301 SET NOBUKTI = 'DARI-DRAF' WHERE NOBUKTI = 'TempleteKodeNoBukti'"));
        // The amounts must leave the totals of one revision and join those of another, though none
        // of them changes.
        gw.ExecSQL(QStringLiteral(
            "UPDATE F113302 SET KD_PEMBETULAN_KE = 1 WHERE NOBUKTI = (SELECT MIN(NOBUKTI) FROM F113302)"));
        gw.ExecSQL(QStringLiteral("DELETE FROM F113308_A WHERE NOBUKTI = (SELECT MIN(NOBUKTI) FROM F113308_A)"));
        certificate("F113301", "BARU-1", {{"B43", 4000000}, {"B46", 200000}, {"Cmb8", 1}});
        for (const PeriodTotals *t : {&Pph21Totals::notFinal(), &Pph21Totals::final(), &Pph21Totals::pasal26()}) {
            const QStringList afresh = totalsRows(*t, true);
            // Two empty lists would compare as equal, so the check below means something only when
            // there are rows.
            QVERIFY(!afresh.isEmpty());
            QCOMPARE(totalsRows(*t, false), afresh);
            // Filled from what is stored when the table is made anew.
            gw.ExecSQL(QStringLiteral("DELETE FROM %1").arg(t->table()));
            // The table was emptied just before, so a match afterwards shows that install sums the
            // certificates already stored, not just later writes.
            t->install(gw.database());
            QCOMPARE(totalsRows(*t, false), afresh);
        }
        // Deleting every certificate of the period leaves no totals row behind.
        gw.ExecSQL(QStringLiteral("DELETE FROM F113301"));
        // Counting rows, not reading sums, catches a totals row left behind with N at 0.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113301_TOTAL")).toInt(), 0);
    }

    // Cmb1 values 0, 1, 2 lead to rows 3, 4, 5 and Cmb8 values 0, 1, 2 to rows 6, 7, 13. A code
    // out of range falls back differently: Cmb1 = 7 goes to the first wage row, 3, but Cmb8 = 9 to
    // the last honorary row, 13.
    void rowOfAWageOrHonoraryCertificate_data()
    {
        QTest::addColumn<int>("cmb1");
        QTest::addColumn<int>("cmb8");
        QTest::addColumn<int>("wageRow");
        QTest::addColumn<int>("honoraryRow");
        QTest::newRow("daily, employee") << 0 << 0 << 3 << 6;
        QTest::newRow("piece, former employee") << 1 << 1 << 4 << 7;
        QTest::newRow("contract, other") << 2 << 2 << 5 << 13;
        QTest::newRow("out of range") << 7 << 9 << 3 << 13;
    }
    void rowOfAWageOrHonoraryCertificate()
    {
        QFETCH(int, cmb1);
        QFETCH(int, cmb8);
        QFETCH(int, wageRow);
        QFETCH(int, honoraryRow);
        TestDb db;
        storeReturn();
        // One certificate carries both kinds of income: B13 and B16 are routed by Cmb1, B83 and
        // B86 by Cmb8, independently of each other.
        certificate(
            "F113301", "X-1",
            {{"B13", 1000000}, {"B16", 10000}, {"B83", 2000000}, {"B86", 20000}, {"Cmb1", cmb1}, {"Cmb8", cmb8}});
        // Another revision and another month never reach this return.
        certificate("F113301", "X-2", {{"B13", 7000000}, {"B16", 70000}}, Revision + 1);
        certificate("F113301", "X-3", {{"B13", 8000000}, {"B16", 80000}}, Revision, Month + 1);
        cF113201 r;
        openReturn(r);
        // Rows that should stay at zero are checked too, so an amount that lands in two rows, or
        // in the wrong one, is noticed.
        for (int row = 3; row <= 14; ++row) {
            const qint64 gross = (row == wageRow ? 1000000 : 0) + (row == honoraryRow ? 2000000 : 0);
            const qint64 tax = (row == wageRow ? 10000 : 0) + (row == honoraryRow ? 20000 : 0);
            QVERIFY2(r.amount(cF113201::grossCell(row)) == gross, qPrintable(cF113201::grossCell(row)));
            QVERIFY2(r.amount(cF113201::taxCell(row)) == tax, qPrintable(cF113201::taxCell(row)));
        }
        // The 60000000 is row 1 of the stored return; the 3000000 is the certificate's 1000000 +
        // 2000000.
        QCOMPARE(r.amount(QStringLiteral("JmlB164")), qint64(60000000 + 3000000));
    }

    // Rows 3 and 4 are typed without any certificate behind them, and Recalc must keep them
    // instead of resetting them to zero. It must still rebuild the totals from them.
    void recalcLeavesTypedCellsAndCarriesANegativeBalance()
    {
        TestDb db;
        storeReturn();
        cF113201 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        r.set(QStringLiteral("B33"), 4);
        r.set(QStringLiteral("B34"), qint64(8000000));
        r.set(QStringLiteral("B35"), qint64(400000));
        r.set(QStringLiteral("B43"), 9);
        r.set(QStringLiteral("JmlB175"), qint64(5000000));
        r.Recalc(1);
        QCOMPARE(r.amount(QStringLiteral("B14")), qint64(60000000));
        QCOMPARE(r.amount(QStringLiteral("B34")), qint64(8000000));
        QCOMPARE(r.get(QStringLiteral("B43")).toInt(), 9);
        // 1500000 from row 1 plus the typed 400000 gives 1900000; less the typed 5000000 that
        // leaves -3100000, which stays negative and is not cut off at zero.
        QCOMPARE(r.amount(QStringLiteral("JmlB165")), qint64(1900000));
        QCOMPARE(r.amount(QStringLiteral("JmlB185")), qint64(-3100000));
    }

    // The first date is the setting date, or the first day of the tax month when the setting is
    // missing or earlier. The second is the later of that date and the first day of the next
    // month: a setting of 2 July for May gives 2 July twice, and December rolls over to 1 January
    // 2008.
    void newReturnDates_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("setting");
        QTest::addColumn<QDate>("dtb");
        QTest::addColumn<QDate>("lapor");
        QTest::newRow("setting before the month") << 5 << QDate(2007, 4, 20) << QDate(2007, 5, 1) << QDate(2007, 6, 1);
        QTest::newRow("setting in the month") << 5 << QDate(2007, 5, 14) << QDate(2007, 5, 14) << QDate(2007, 6, 1);
        QTest::newRow("setting after the next month")
            << 5 << QDate(2007, 7, 2) << QDate(2007, 7, 2) << QDate(2007, 7, 2);
        QTest::newRow("december") << 12 << QDate(2007, 12, 5) << QDate(2007, 12, 5) << QDate(2008, 1, 1);
        QTest::newRow("no setting date") << 5 << QDate() << QDate(2007, 5, 1) << QDate(2007, 6, 1);
    }
    void newReturnDates()
    {
        QFETCH(int, month);
        QFETCH(QDate, setting);
        QFETCH(QDate, dtb);
        QFETCH(QDate, lapor);
        TestDb db;
        cF113201 r;
        r.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), qint16(month), Year, 0, QStringLiteral("-"),
                 QStringLiteral("111"), QStringLiteral("PT ZUZO"), QString(), QDate(), setting);
        // The dates are read straight after AddNew, without OpenRecord or Recalc, so AddNew itself
        // has to set them.
        QCOMPARE(r.GetDtB(), dtb);
        QCOMPARE(r.GetTglLapor(), lapor);
        QCOMPARE(r.amount(QStringLiteral("B44")), qint64(0));
        QCOMPARE(r.amount(QStringLiteral("JmlB185")), qint64(0));
    }

    // An attachment box has three states: never set (an invalid QVariant), 0 and 1. Saving and
    // reopening must not turn the first into 0.
    void attachmentStatesStayEmptyUntilSet()
    {
        TestDb db;
        storeReturn();
        {
            cF113201 r;
            r.OpenRecord(Npwp, Month, Year, Revision);
            for (int box = 1; box <= 4; ++box)
                QVERIFY(!r.GetchkC(box).isValid());
            QVERIFY(!r.GetC1().isValid());
            QVERIFY(!r.GetC4().isValid());
            r.LetchkC(1, 1);
            r.LetchkC(3, 0);
            r.LetC1(QStringLiteral("7"));
            // A refused value must leave the earlier state alone: box 2 and C4 are still unset
            // after the save, and the save itself goes through.
            QVERIFY_THROWS_EXCEPTION(LibraryError, r.LetchkC(2, 5));
            QVERIFY_THROWS_EXCEPTION(LibraryError, r.LetC4(QStringLiteral("abc")));
            r.SaveRecord();
        }
        cF113201 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        QCOMPARE(r.GetchkC(1), QVariant(1));
        QVERIFY(!r.GetchkC(2).isValid());
        QCOMPARE(r.GetchkC(3), QVariant(0));
        QCOMPARE(r.GetC1(), QVariant(7));
        QVERIFY(!r.GetC4().isValid());
    }

    void attachmentCountsOfThePeriod()
    {
        TestDb db;
        all();
        insertSsp(21, Month, 0, "1111222233334444");
        insertSsp(21, Month, 1, "1111222233334444"); // the same SSP, copied into revision 1
        insertSsp(21, Month, 0, "0000000000000000", 1);
        insertSsp(21, Month, 0, "0000000000000000", 2);
        insertSsp(23, Month, 0, "5555666677778888");     // another article
        insertSsp(21, Month + 1, 0, "9999000011112222"); // another month
        insertPbk(21, Month, 0, "PBK-1");
        insertPbk(21, Month, 1, "PBK-1");
        insertPbk(21, Month, 0, "PBK-2");
        insertPbk(21, Month, 0, "-"); // the draft
        insertPbk(22, Month, 0, "PBK-3");
        cF113201 r;
        // Three sheets: the NTPP stored under two revisions once, plus the two all-zero rows with
        // different keys. Article 23 and the June row stay out. The counts take the period as
        // arguments, so the record need not be opened.
        QCOMPARE(r.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")), 3);
        QCOMPARE(r.GetJmlLembarSSP(Npwp, QStringLiteral("06"), QStringLiteral("2007")), 1);
        // PBK-1 counts once over both revisions and PBK-2 once; the draft and article 22 are left
        // out.
        QCOMPARE(r.GetJmlLembarPBK(Npwp, 21, Month, Year), 2);
        // Unlike the two counts above, this one is bound to a single revision, so the next
        // revision gives 0.
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Revision, Month, Year), 8);
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Revision + 1, Month, Year), 0);
    }
};

ZZ_TEST(ReturnTest)
#include "return_test.moc"
