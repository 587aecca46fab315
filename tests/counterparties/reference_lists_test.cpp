/*
 * Exercises the stock-exchange list and the oil-and-gas commodity list at library level, with no
 * windows involved. The two list tests each open their own TestDb and expect an empty list, then
 * save through the library objects and read the result back as a Recordset. The rate test needs no
 * database: it runs a table of typed texts through the parser and turns the accepted ones back
 * into box text.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/KomoditiMigas.h"
#include "library/pph4/cF113311.h"

#include <QTest>

// The stock-exchange list and the oil-and-gas commodities as the library keeps them.
class ReferenceListsTest : public QObject
{
    Q_OBJECT
private slots:
    void exchanges()
    {
        TestDb db;
        QCOMPARE(cF113311().GetDaftarBursa().RecordCount(), 0);
        QVERIFY(cF113311().IsBursaBaru(QStringLiteral("BEI")));
        cF113311().SimpanBursa(QStringLiteral("  BEI "));
        cF113311().SimpanBursa(QStringLiteral("BURSA BERJANGKA"));
        // Blanks around the name and letter case do not make an exchange new.
        QVERIFY(!cF113311().IsBursaBaru(QStringLiteral(" BEI")));
        QVERIFY(!cF113311().IsBursaBaru(QStringLiteral("bei")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, cF113311().SimpanBursa(QStringLiteral("BEI")));
        Recordset rs = cF113311().GetDaftarBursa();
        QCOMPARE(rs.RecordCount(), 2);
        QCOMPARE(rs.text(QStringLiteral("BURSA")), QStringLiteral("BEI"));
    }

    void rates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("box");
        QTest::newRow("2,50") << "2,50" << true << qint64(250) << "2,5";
        // Rates are whole hundredths, rounded half up: 0,001 gives 0 and 0,005 gives 1.
        QTest::newRow("0,001") << "0,001" << true << qint64(0) << "0";
        QTest::newRow("0,005 rounds up") << "0,005" << true << qint64(1) << "0,01";
        QTest::newRow("99,99") << "99,99" << true << qint64(9999) << "99,99";
        QTest::newRow("100") << "100" << true << qint64(10000) << "100";
        QTest::newRow(",3") << ",3" << true << qint64(30) << "0,3";
        // A text that is no number also gives 0 hundredths, so only ok tells it from 0,001.
        QTest::newRow("empty") << "" << false << qint64(0) << "";
        QTest::newRow("two commas") << "1,2,3" << false << qint64(0) << "";
        QTest::newRow("comma alone") << "," << false << qint64(0) << "";
    }
    void rates()
    {
        QFETCH(QString, typed);
        QFETCH(bool, number);
        QFETCH(qint64, hundredths);
        QFETCH(QString, box);
        bool ok = false;
        QCOMPARE(KomoditiMigas::parseRate(typed, &ok), hundredths);
        QCOMPARE(ok, number);
        if (number)
            QCOMPARE(KomoditiMigas::boxText(hundredths), box);
    }

    void commodities()
    {
        TestDb db;
        cDataGateway gw;
        QCOMPARE(gw.GetDaftarKomoditi().RecordCount(), 0);
        // With false a row is added; with true the row named by the last argument is edited.
        gw.SimpanKomoditi(QStringLiteral("PREMIUM"), QStringLiteral("0,3"), false, QString());
        gw.SimpanKomoditi(QStringLiteral("SOLAR"), QStringLiteral("0,25"), false, QString());
        QVERIFY(!gw.IsKomoditiBaru(QStringLiteral("PREMIUM")));
        QVERIFY(gw.IsKomoditiBaru(QStringLiteral("MINYAK TANAH")));
        // Edit: renamed and re-rated; renaming onto another commodity is refused.
        gw.SimpanKomoditi(QStringLiteral("PERTAMAX"), QStringLiteral("0,4"), true, QStringLiteral("PREMIUM"));
        QVERIFY(gw.IsKomoditiBaru(QStringLiteral("PREMIUM")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, gw.SimpanKomoditi(QStringLiteral("SOLAR"), QStringLiteral("1"), true,
                                                                 QStringLiteral("PERTAMAX")));
        Recordset rs = gw.GetDaftarKomoditi();
        QCOMPARE(rs.RecordCount(), 2);
        QCOMPARE(rs.text(QStringLiteral("NAMA_KOMODITI")), QStringLiteral("PERTAMAX"));
        // Typed with a comma, stored with a point and two decimals: 0,4 becomes 0.40. The refused
        // rename has changed nothing.
        QCOMPARE(rs.text(QStringLiteral("TARIF_NETTO")), QStringLiteral("0.40"));
        // The services rows of the same table are no commodities.
        gw.ExecSQL(QStringLiteral("INSERT INTO JENIS_KOMODITI VALUES ('01', 'JASA', '10.00', 23)"));
        QCOMPARE(gw.GetDaftarKomoditi().RecordCount(), 2);
        QVERIFY(gw.IsKomoditiBaru(QStringLiteral("JASA")));
        // The parser reads 100 as a valid 10000 hundredths and the name X is new, so it is the
        // save that refuses this rate.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 gw.SimpanKomoditi(QStringLiteral("X"), QStringLiteral("100"), false, QString()));
    }
};

// The moc include has to follow because the Q_OBJECT class is defined in a .cpp; without it the
// meta-object code would be missing at link time.
ZZ_TEST(ReferenceListsTest)
#include "reference_lists_test.moc"
