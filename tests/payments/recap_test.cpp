// The SSP recap over a range of deposit dates.
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/payments/SSPRecap.h"

#include <QTest>

using namespace PaymentsFixture;

namespace {
// Turns each row into "code/type dd/MM amount" in the order SSPRecap::rows returns it, so a
// comparison checks order as well as content. Empty map and jns leave both codes unfiltered.
QStringList recap(int pasal, const QDate &from, const QDate &to, const QString &map = {}, const QString &jns = {},
                  const QString &npwp = Npwp)
{
    QStringList out;
    for (const SSPRecap::Row &r : SSPRecap::rows(npwp, pasal, from, to, map, jns))
        out << QStringLiteral("%1/%2 %3 %4")
                   .arg(r.kdMAP, r.kdJnsStr, r.tglSSP.toString("dd/MM"), QString::number(r.jmlByr));
    return out;
}
} // namespace

// Each slot builds its own TestDb and fills it, so the expected counts hold only for the payments
// stored in that slot.
class RecapTest : public QObject
{
    Q_OBJECT
private slots:
    void rangeArticleAndCodes()
    {
        TestDb db;
        PaymentsFixture::all();
        const QDate first(2007, 6, 1), tenth(2007, 6, 10);
        QCOMPARE(recap(21, first, tenth), QStringList({"0117/100 10/06 2500000", "0111/100 10/06 4374833"}));
        // Swapped bounds give an empty list; they are not put in order first.
        QCOMPARE(recap(21, tenth, first), QStringList());
        // With both bounds on one day its payments still show, so the range includes both ends.
        QCOMPARE(recap(21, QDate(2007, 6, 12), QDate(2007, 6, 12)).size(), 2);
        QCOMPARE(recap(21, first, QDate(2007, 12, 31), QStringLiteral("0111")).size(), 3); // every period
        QCOMPARE(recap(21, first, QDate(2007, 12, 31), {}, QStringLiteral("401")).size(), 1);
        QCOMPARE(recap(21, first, tenth, {}, {}, QStringLiteral("011111111111000")), QStringList());
        QCOMPARE(recap(23, first, QDate(2007, 6, 30)), QStringList{"0114/100 11/06 1000000"});

        // A type outside the article's set shows only when chosen.
        ssp(21, Period, "0111", "1234123412341234", "402", "10/06/2007", 5);
        // Still 2: the 402 payment just stored is left out because no type was asked for.
        QCOMPARE(recap(21, first, tenth).size(), 2);
        QCOMPARE(recap(21, first, tenth, {}, QStringLiteral("402")).size(), 1);

        // Pasal 15 is never listed under Pasal 4 ayat (2).
        ssp(15, Period, "0118", "4321432143214321", "410", "10/06/2007", 7);
        QCOMPARE(recap(4, first, tenth), QStringList());
        QCOMPARE(recap(15, first, tenth), QStringList{"0118/410 10/06 7"});
    }

    void eachPeriodWithItsCurrentRevision()
    {
        TestDb db;
        PaymentsFixture::all();
        cF113201 r;
        r.CopyPembetulan(Npwp, QStringLiteral("111"), Month, Year, Revision);
        r.CopyPembetulan2(Npwp, QStringLiteral("111"), Month, Year, Revision);
        // Revision 1 now holds copies of the period's four payments, so eight rows are stored
        // while the recap gives four.
        QCOMPARE(recap(21, QDate(2007, 6, 1), QDate(2007, 6, 30)).size(), 4); // not twice
    }

    void offeredCodes()
    {
        TestDb db;
        refSsp();
        QCOMPARE(SSPRecap::offeredAccountCodes(21), QStringList({"0111", "0117", "0119"}));
        QCOMPARE(SSPRecap::offeredAccountCodes(4), QStringList{"0118"});
        QCOMPARE(SSPRecap::offeredDepositTypes(15), QStringList({"410", "411", "412"}));
        // 0118 is offered for Pasal 4 and also carries the 410 payment of Pasal 15 above, so the
        // account code alone can't separate the two articles.
        QVERIFY(!SSPRecap::offeredDepositTypes(4).contains(QStringLiteral("410")));
    }
};

ZZ_TEST(RecapTest)
#include "recap_test.moc"
