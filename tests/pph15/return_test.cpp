// The Pasal 15 list and return read from one period's stored certificates and
// Pasal 24 rows.
#include "tests/pph15/Pph15Period.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph15/cD113209.h"

#include <QTest>

using namespace Pph15Period;

namespace {
// Reads a cell as a whole number. A cell that is null or holds no number would read as 0, and none
// of the cells compared through this helper is expected to be 0.
qint64 cell(const cF113205 &r, const char *name)
{
    return r.get(QString::fromLatin1(name)).toLongLong();
}
} // namespace

class Pph15ReturnTest : public QObject
{
    Q_OBJECT
private slots:
    void theReturnOfThePeriod()
    {
        TestDb db;
        all();
        cF113205 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        r.Recalc(1);
        // B15 is 151,041,625 × 1.2 % = 1,812,499.5, rounded to 1,812,500. B2D1 is what the credits
        // leave of its block: 3,600,000 + 1,200,000 − 1,200,000 − 960,000 = 2,640,000. JmlB5 adds
        // B15, B2D1, B35, B4A5, B4B5 and B55 to 13,326,500.
        const struct
        {
            const char *cell;
            qint64 value;
        } expected[] = {{"B13", 151041625},  {"B15", 1812500},   {"B2A3", 300000000}, {"B2A5", 3600000},
                        {"B2B3", 100000000}, {"B2B5", 1200000},  {"B2C5", 1200000},   {"B2D5", 960000},
                        {"B2D1", 2640000},   {"B33", 250000000}, {"B35", 5940000},    {"B4A3", 20000000},
                        {"B4A5", 528000},    {"B4B3", 40000000}, {"B4B5", 1056000},   {"B53", 75000000},
                        {"B55", 1350000},    {"JmlB5", 13326500}};
        for (const auto &e : expected)
            QVERIFY2(cell(r, e.cell) == e.value, e.cell);
        // Rates from the tariffs, never from the certificates (one carries 1.32).
        QCOMPARE(r.GetB14().toString(), QStringLiteral("1.20"));
        QCOMPARE(r.GetB34().toString(), QStringLiteral("2.64"));
        QCOMPARE(r.GetB54().toString(), QStringLiteral("1.80"));
        // The same ten that theListOfThePeriod finds as 2 records in list A and 8 in list B.
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Revision, Month, Year), 10);
        // Agrees with the list's I5B less row 4 below: 14,430,500 − 2,160,000 = 12,270,500. Row 4
        // itself is B2C5 + B2D5, 1,200,000 + 960,000.
        QCOMPARE(r.GetPPhTerutang() + r.GetJmlSetor() - r.GetNilaiPengurang(), 12270500);
        QCOMPARE(r.GetNilaiBaris(4), 2160000);
        // A typed rate changes no amount.
        r.LetB14(QStringLiteral("2,5"));
        r.Recalc(1);
        QCOMPARE(cell(r, "B15"), 1812500);
        QCOMPARE(r.GetB14().toString(), QStringLiteral("2.50"));
        // New: dates as the other returns'.
        QCOMPARE(r.GetDtB(), Setting);
        QCOMPARE(r.GetDtL(), QDate(2007, 6, 1));
    }

    void anExcessCreditNeverLowersTheRest()
    {
        TestDb db;
        profile();
        setUpReturn();
        shipping(1, 1, 100000000);
        shipping(2, 2, 50000000);
        shipping(4, 3, 80000000);
        credit("SINGAPURA", 100000000, 10000000, 1200000);
        cF113205 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        r.Recalc(1);
        // The cell keeps its negative result, 600,000 − 1,200,000 − 960,000, but the total counts
        // it as nothing: JmlB5 stays at the 1,200,000 due on the first 100,000,000.
        QCOMPARE(r.GetB2D1(), -1560000);
        QCOMPARE(cell(r, "JmlB5"), 1200000);
    }

    void theListOfThePeriod()
    {
        TestDb db;
        all();
        cD113209 list;
        list.OpenList(Npwp, Month, Year, Revision);
        const struct
        {
            const char *field;
            qint64 value;
        } header[] = {{"I4A", 120000000}, {"I5A", 2016000},  {"I4B", 896041625}, {"I5B", 14430500},
                      {"II3", 100000000}, {"II4", 10000000}, {"II5", 1200000}};
        for (const auto &h : header)
            QVERIFY2(list.rsData(QString::fromLatin1(h.field)).toLongLong() == h.value, h.field);
        QCOMPARE(list.rsListA()->RecordCount(), 2);
        QCOMPARE(list.rsListB()->RecordCount(), 8);
        QCOMPARE(list.rsListC()->RecordCount(), 1);
        QCOMPARE(list.rsListC()->row(0).nama, QStringLiteral("SINGAPURA"));
        QCOMPARE(list.rsListC()->row(0).foreignTax, 10000000);
        QCOMPARE(list.GetJenisBukti(Npwp, no(5), Month, QStringLiteral("F113313"), Year, Revision), 4);
        QCOMPARE(list.GetJenisBukti(Npwp, no(8), Month, QStringLiteral("F113314"), Year, Revision), 2);
        // Deleting is the one write: a certificate goes, the totals follow.
        QCOMPARE(list.Delete({no(5), no(99)}, false), 1);
        QCOMPARE(list.rsData(QStringLiteral("I4A")).toLongLong(), 40000000);
        // With true the call deletes from the foreign tax credits instead of the certificates; the
        // only credit goes and II5 drops from 1,200,000 to 0.
        QCOMPARE(list.Delete({QStringLiteral("1")}, true), 1);
        QCOMPARE(list.rsData(QStringLiteral("II5")).toLongLong(), 0);
    }
};

ZZ_TEST(Pph15ReturnTest)
#include "return_test.moc"
