/*
 * Checks the Pasal 21 arithmetic: the yearly allowance by marital status and dependants, the
 * layered tax scale, and the monthly tax of the rows that deduct an allowance. Each table-driven
 * slot takes its cases from the slot of the same name ending in _data, so the column names and
 * types there must match the QFETCH calls. Slots that need stored values create a TestDb first;
 * the row tests then start a fresh draft in a cF113301 record and ask it for the tax. Amounts are
 * whole rupiah in qint64, and rates are held in hundredths of a percent.
 */
#include "tests/pph21/Pph21Fixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph21/Pph21Computation.h"
#include "library/pph21/cF113301.h"
#include "library/tariffs/Tariffs.h"

#include <QTest>

namespace {
// The factor 100 turns whole percentages into the unit that Tariffs::marginal() returns, so 5
// becomes 500.
Tariffs::Scale ladder(std::array<qint64, 5> lower, std::array<qint64, 5> percent)
{
    Tariffs::Scale s;
    s.lower = lower;
    for (int i = 0; i < 5; ++i)
        s.rate[i] = percent[i] * 100;
    return s;
}
const Tariffs::Scale Ladder2009 = ladder({0, 50000000, 250000000, 500000000, 500000000}, {5, 15, 25, 30, 30});
} // namespace

class Pph21ComputationTest : public QObject
{
    Q_OBJECT
private slots:
    void ptkpStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("dependants");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("TK/0") << int(Pph21::TK) << 0 << qint64(13200000);
        QTest::newRow("TK/3") << int(Pph21::TK) << 3 << qint64(16800000);
        QTest::newRow("K/0") << int(Pph21::K) << 0 << qint64(14400000);
        QTest::newRow("K/3") << int(Pph21::K) << 3 << qint64(18000000);
        // The basic 13,200,000 counts twice, plus 1,200,000 for K and 3 × 1,200,000 for the
        // dependants: 31,200,000.
        QTest::newRow("K/I/3") << int(Pph21::KI) << 3 << qint64(31200000);
        // Dependants are capped at three, so five give the same 18,000,000 as K/3.
        QTest::newRow("K with 5 dependants") << int(Pph21::K) << 5 << qint64(18000000);
        QTest::newRow("PH/1 as K") << int(Pph21::PH) << 1 << qint64(15600000);
        QTest::newRow("HB/2 as TK") << int(Pph21::HB) << 2 << qint64(15600000);
        QTest::newRow("negative dependants") << int(Pph21::TK) << -2 << qint64(13200000);
    }
    void ptkpStatus()
    {
        QFETCH(int, status);
        QFETCH(int, dependants);
        QFETCH(qint64, expected);
        QCOMPARE(cF113301().GetPTKPStatus(13200000, 1200000, dependants, status), expected);
    }

    // The stored default scale and the 2009 ladder with its empty fourth layer.
    void scale_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<qint64>("income");
        QTest::addColumn<qint64>("tax");
        QTest::addColumn<qint64>("rate");
        // A bound belongs to the layer below it, so 25,000,000 is taxed wholly at 5 % and its
        // marginal rate is still 500.
        QTest::newRow("first layer full") << true << qint64(25000000) << qint64(1250000) << qint64(500);
        QTest::newRow("into the second") << true << qint64(30000000) << qint64(1750000) << qint64(1000);
        QTest::newRow("top layer") << true << qint64(225504000) << qint64(45176400) << qint64(3500);
        QTest::newRow("nothing") << true << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("negative counts as 0") << true << qint64(-5) << qint64(0) << qint64(0);
        QTest::newRow("2009 first layer") << false << qint64(22860000) << qint64(1143000) << qint64(500);
        QTest::newRow("2009 third layer") << false << qint64(375000000) << qint64(63750000) << qint64(2500);
        // 95,000,000 up to the last bound plus 30 % of the remaining 158,000,000, which is
        // 47,400,000. The layer without width adds nothing.
        QTest::newRow("2009 top layer") << false << qint64(658000000) << qint64(142400000) << qint64(3000);
        QTest::newRow("2009 at a bound") << false << qint64(500000000) << qint64(95000000) << qint64(2500);
    }
    void scale()
    {
        QFETCH(bool, stored);
        QFETCH(qint64, income);
        QFETCH(qint64, tax);
        QFETCH(qint64, rate);
        TestDb db;
        const Tariffs::Scale s = stored ? Tariffs::scale17() : Ladder2009;
        QCOMPARE(Tariffs::tax(s, income), tax);
        QCOMPARE(Tariffs::marginal(s, income), rate);
    }

    void rowsWithPtkp_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("gross");
        QTest::addColumn<int>("days");
        QTest::addColumn<qint64>("tax");
        // P = S = 12,000,000 at the stored 5 %.
        QTest::newRow("wages: both bounds met exactly") << 0 << 0 << qint64(1000000) << 10 << qint64(0);
        // 900,000 over 8 days is 112,500 a day. The tax is 5 % of what exceeds 8 × 100,000, so 5 %
        // × 100,000 = 5,000.
        QTest::newRow("wages: above the daily bound") << 0 << 0 << qint64(900000) << 8 << qint64(5000);
        // One rupiah over the monthly bound changes the deduction to 12,000,000 × 20 / 360 =
        // 666,666.67, and 5 % of the remaining 333,334.33 rounds to 16,667.
        QTest::newRow("wages: above the monthly allowance") << 0 << 0 << qint64(1000001) << 20 << qint64(16667);
        // With zero days there is no daily wage to work out, and the result is 0 however large the
        // gross is.
        QTest::newRow("wages: no working days") << 0 << 0 << qint64(5000000) << 0 << qint64(0);
        // G − S/12 = 2,000,000 a month on the scale, in twelfths.
        QTest::newRow("MLM: base after PTKP") << 1 << 0 << qint64(3000000) << 0 << qint64(100000);
        QTest::newRow("MLM: below PTKP") << 1 << 0 << qint64(999999) << 0 << qint64(0);
        QTest::newRow("honorary employee") << 2 << 0 << qint64(3000000) << 0 << qint64(100000);
        // No allowance and no twelfths here: 25,000,000 × 5 % + 5,000,000 × 10 % = 1,750,000.
        QTest::newRow("former employee: gross") << 2 << 1 << qint64(30000000) << 0 << qint64(1750000);
        QTest::newRow("other recipient: gross") << 2 << 2 << qint64(3000000) << 0 << qint64(150000);
    }
    void rowsWithPtkp()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(qint64, gross);
        QFETCH(int, days);
        QFETCH(qint64, tax);
        TestDb db;
        cF113301 r;
        Pph21Fixture::newDraft(r);
        QCOMPARE(r.GetPPhPTKP(12000000, gross, 972604, days, row, kind, 12000000), tax);
    }

    void wagesStayExactWithThirds()
    {
        // 13,200,000 × 7 / 360 has no exact decimal; the tax is rounded once.
        TestDb db;
        cF113301 r;
        Pph21Fixture::newDraft(r);
        // 5 % × (1,200,000 − 256,666.67) = 47,166.67
        QCOMPARE(r.GetPPhPTKP(13200000, 1200000, 0, 7, 0, 0, 13200000), qint64(47167));
    }
};
// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
ZZ_TEST(Pph21ComputationTest)
#include "computation_test.moc"
