// The Pasal 4 ayat (2) certificates through the class library: each form's
// computation on the 2007 tariffs, the stability of what was typed or stored,
// and what the records refuse.
#include "tests/pph4/Pph4Fixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/cTerbilang.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"

#include <QTest>

using namespace Pph4Fixture;

namespace {
// True when the call throws LibraryError. Another kind of exception passes through and fails the
// test, so a crash elsewhere is not taken for a refusal.
template <class F> bool refused(F &&f)
{
    try {
        f();
    } catch (const LibraryError &) {
        return true;
    }
    return false;
}
} // namespace

// Each case that works on records declares its TestDb before them, so the database object outlives
// the records.
class Pph4ComputationTest : public QObject
{
    Q_OBJECT
private slots:
    void lotteryPrizes()
    {
        TestDb db;
        cF113309 r;
        newDraft(r);
        QCOMPARE(r.GetB14().toString(), QStringLiteral("25.00"));
        QCOMPARE(r.GetB64().toString(), QStringLiteral("25.00"));
        r.LetB13(10000000);
        r.LetB23(2000000);
        r.Recalc(1);
        // 25 % of 10,000,000 is 2,500,000 and of 2,000,000 is 500,000; the total adds the two.
        QCOMPARE(amount(r, "B15"), 2500000);
        QCOMPARE(amount(r, "B25"), 500000);
        QCOMPARE(amount(r, "JmlB5"), 3000000);
        // The words come back with a trailing space, which is why Rupiah is appended without one.
        QCOMPARE(cTerbilang().GetTerbilang(QStringLiteral("3.000.000"), 1) + QStringLiteral("Rupiah"),
                 QStringLiteral("tiga juta Rupiah"));
        // A typed tax stays until its gross is set again; the total follows it.
        r.LetB15(2400000);
        r.Recalc(1);
        QCOMPARE(amount(r, "JmlB5"), 2900000);
        // Setting the second row's gross and the first row's text must leave the first row's typed
        // 2,400,000 alone: a tax is recomputed row by row.
        r.LetB23(2000000);
        r.LetB12(QStringLiteral("MOBIL"));
        r.Recalc(1);
        QCOMPARE(amount(r, "B15"), 2400000);
        // The gross is the same as before, yet setting it is enough to drop the typed tax and
        // bring back 10,000,000 × 25 %.
        r.LetB13(10000000);
        r.Recalc(1);
        QCOMPARE(amount(r, "B15"), 2500000);
        QCOMPARE(amount(r, "JmlB5"), 3000000);
    }

    void interestOfAResident()
    {
        TestDb db;
        cF113310 r;
        newDraft(r, 1);
        QCOMPARE(r.GetOPTWP().toInt(), 1);
        QCOMPARE(r.GetB1A4().toString(), QStringLiteral("20.00"));
        QCOMPARE(r.GetDN2().toInt(), 1);
        QCOMPARE(r.GetLN2().toInt(), 0);
        QVERIFY(r.GetNoSKB(3).isEmpty());
        r.LetB1A3(100000000);
        r.LetB1B3(1001);
        // A typed rate replaces the 20.00 of the draft for this row: 1,001 × 15 % = 150.15, stored
        // as 150.
        r.LetB1B4(QStringLiteral("15"));
        r.LetB23(30000000);
        r.LetNoSKB2(QStringLiteral("KEP-01/2007"));
        r.Recalc(1);
        QCOMPARE(amount(r, "B1A5"), 20000000);
        QCOMPARE(amount(r, "B1B5"), 150); // 150,15 rounded once
        QCOMPARE(amount(r, "B25"), 0);
        // Index 3 reaches the same letter that LetNoSKB2 wrote, so the indexed and the named
        // access must stay in step.
        QCOMPARE(r.GetNoSKB(3), QStringLiteral("KEP-01/2007"));
        // 20,000,000 + 150 + 0: the exempt row adds nothing although its gross is 30,000,000.
        QCOMPARE(amount(r, "JmlB5"), 20000150);
        // A new gross of an exempt row keeps its tax at 0; removing the letter computes it.
        r.LetB23(30000000);
        r.Recalc(1);
        QCOMPARE(amount(r, "B25"), 0);
        // An empty letter ends the exemption, and the next Recalc gives 30,000,000 × 20 % =
        // 6,000,000.
        r.LetNoSKB(3, QString());
        r.Recalc(1);
        QCOMPARE(amount(r, "B25"), 6000000);
        QCOMPARE(amount(r, "JmlB5"), 26000150);
        // The places of deposit are kept as pairs the window sets.
        r.LetDN1C(0);
        r.LetLN1C(1);
        store(r, QStringLiteral("000001/PPH4"));
        // A second record object reads the row, so the values compared come from the database and
        // not from r's memory.
        cF113310 back;
        open(back, QStringLiteral("000001/PPH4"));
        QCOMPARE(back.GetLN1C().toInt(), 1);
        QCOMPARE(back.GetDN1C().toInt(), 0);
        QCOMPARE(back.GetOPTWP().toInt(), 1);
        QCOMPARE(amount(back, "JmlB5"), 26000150);
    }

    void interestOfANonResident()
    {
        TestDb db;
        // The tariff has to change before newDraft, because the draft takes its rates at that
        // moment; changed later, B44 would not show 10.00.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = '10.00' WHERE KODE_FORM ="
                                              " 'F113310' AND ITEM_PENGHASILAN = 'WP LN'"));
        cF113310 r;
        newDraft(r, 2);
        QCOMPARE(r.GetOPTWP().toInt(), 2);
        QCOMPARE(r.GetB43().toLongLong(), 0);
        QCOMPARE(r.GetB44().toString(), QStringLiteral("10.00"));
        // A non-resident's draft starts with these place flags at 0, whereas a resident's starts
        // with DN2 at 1.
        for (const char *flag : {"DN1A", "LN1A", "DN3", "LN3"})
            QCOMPARE(r.get(QString::fromLatin1(flag)).toInt(), 0);
        r.LetB63(5000000);
        r.Recalc(1);
        QCOMPARE(amount(r, "B65"), 500000);
    }

    // Interest accepts kinds 1 and 2 here and refuses 0 and 3; rent accepts 3 and refuses 4. Once
    // AddNew has fixed the kind, set refuses to change it, and the kind survives storing and
    // opening.
    void kindsAreGivenByAddNewOnly()
    {
        TestDb db;
        cF113310 interest;
        QVERIFY_THROWS_EXCEPTION(LibraryError, newDraft(interest, 3));
        QVERIFY_THROWS_EXCEPTION(LibraryError, newDraft(interest, 0));
        newDraft(interest, 1);
        QVERIFY_THROWS_EXCEPTION(LibraryError, interest.set(QStringLiteral("OPTWP"), 2));
        cF113312 rent;
        QVERIFY_THROWS_EXCEPTION(LibraryError, newDraft(rent, 4));
        newDraft(rent, 3);
        QCOMPARE(rent.GetJenisBukti().toInt(), 3);
        QVERIFY_THROWS_EXCEPTION(LibraryError, rent.set(QStringLiteral("JenisBukti"), 1));
        rent.LetLokasi(QStringLiteral("JL. MAWAR 1"));
        rent.LetJmlBruto(1000000);
        store(rent, QStringLiteral("000002/PPH4"));
        cF113312 back;
        open(back, QStringLiteral("000002/PPH4"));
        QCOMPARE(back.GetJenisBukti().toInt(), 3);
        // The counterparty's number was not set in this case and reads back as fifteen zeros.
        QCOMPARE(back.rsData().text(QStringLiteral("NPWPLT")), QStringLiteral("000000000000000"));
    }

    void shareSales()
    {
        TestDb db;
        cF113311 r;
        newDraft(r);
        QCOMPARE(r.GetB14().toString(), QStringLiteral("0.50"));
        QCOMPARE(r.GetB24().toString(), QStringLiteral("0.10"));
        r.LetB23(1234567890);
        r.LetB13(200000000);
        r.LetBURSA(QStringLiteral("BURSA EFEK JAKARTA"));
        r.Recalc(1);
        // 1,234,567,890 × 0.10 % = 1,234,567.89, rounded up to 1,234,568. The total adds the
        // 1,000,000 that 0.50 % of 200,000,000 gives.
        QCOMPARE(amount(r, "B25"), 1234568);
        QCOMPARE(amount(r, "B15"), 1000000);
        QCOMPARE(amount(r, "JmlB5"), 2234568);
        store(r, QStringLiteral("000003/PPH4"));
        cF113311 back;
        open(back, QStringLiteral("000003/PPH4"));
        QCOMPARE(back.GetBURSA().toString(), QStringLiteral("BURSA EFEK JAKARTA"));
    }

    void rentAndConstruction()
    {
        TestDb db;
        const struct
        {
            // 12,345,678 × 10 % = 1,234,567.8 becomes 1,234,568. 12,345 × 10 % = 1,234.5 falls
            // exactly on the half and must go up to 1,235, which rounding to even would not do.
            qint64 gross, tax;
        } rents[] = {{12345678, 1234568}, {12345, 1235}};
        for (const auto &c : rents) {
            cF113312 r;
            newDraft(r, 1);
            QCOMPARE(r.GetTarif().toString(), QStringLiteral("10.00"));
            r.LetJmlBruto(c.gross);
            r.Recalc(1);
            QCOMPARE(amount(r, "PPhDiptg"), c.tax);
        }
        cF113316 w;
        newDraft(w, 1);
        QCOMPARE(w.GetB14().toString(), QStringLiteral("2.00"));
        QCOMPARE(w.GetB24().toString(), QStringLiteral("4.00"));
        QCOMPARE(w.GetB34().toString(), QStringLiteral("4.00"));
        w.LetB13(123456789);
        w.LetB23(123456789);
        w.Recalc(1);
        QCOMPARE(amount(w, "B15"), 2469136);
        QCOMPARE(amount(w, "B25"), 4938272);
        // The total adds the rounded rows, 2,469,136 + 4,938,272. Rounding the sum of the exact
        // taxes, 7,407,407.34, would give one less.
        QCOMPARE(amount(w, "JmlB5"), 7407408);
    }

    // The discount is i − h, the sum adds k, and the tax is the sum × holding ÷ time × 20 %,
    // rounded at the end. For 73 of 181 days: 1,500,000 + 3,750,000 = 5,250,000, and 5,250,000 ×
    // 73 ÷ 181 × 20 % = 423,480.66, so 423,481.
    void tradedBonds_data()
    {
        QTest::addColumn<qint64>("h");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<qint64>("k");
        QTest::addColumn<int>("holding");
        QTest::addColumn<int>("time");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<qint64>("sum");
        QTest::addColumn<qint64>("tax");
        QTest::newRow("90 of 180 days") << qint64(1000000) << qint64(1050000) << qint64(30000) << 90 << 180
                                        << qint64(50000) << qint64(80000) << qint64(8000);
        QTest::newRow("73 of 181 days") << qint64(250000000) << qint64(251500000) << qint64(3750000) << 73 << 181
                                        << qint64(1500000) << qint64(5250000) << qint64(423481);
        QTest::newRow("a loss on the price") << qint64(100000000) << qint64(98500000) << qint64(2250000) << 45 << 182
                                             << qint64(-1500000) << qint64(750000) << qint64(37088);
        // A time period of 0 must give a tax of 0 instead of a division by zero.
        QTest::newRow("no time period") << qint64(1000000) << qint64(1050000) << qint64(30000) << 90 << 0
                                        << qint64(50000) << qint64(80000) << qint64(0);
        // A negative sum is not cut off at 0: −70,000 × 30 ÷ 60 × 20 % = −7,000.
        QTest::newRow("a loss in all") << qint64(1000000) << qint64(900000) << qint64(30000) << 30 << 60
                                       << qint64(-100000) << qint64(-70000) << qint64(-7000);
    }
    void tradedBonds()
    {
        QFETCH(qint64, h);
        QFETCH(qint64, i);
        QFETCH(qint64, k);
        QFETCH(int, holding);
        QFETCH(int, time);
        QFETCH(qint64, discount);
        QFETCH(qint64, sum);
        QFETCH(qint64, tax);
        TestDb db;
        cF113317 r;
        newDraft(r);
        QCOMPARE(r.GetTARIF().toString(), QStringLiteral("20.00"));
        QCOMPARE(r.GetTglPerolehan(), Setting); // the bond's dates start on the certificate's
        r.Leth1(h);
        r.Leti1(i);
        r.Letk2(k);
        r.LetHoldingPeriode(holding);
        r.LetTimePeriode(time);
        r.Recalc(1);
        QCOMPARE(amount(r, "j2"), discount);
        QCOMPARE(amount(r, "Jml"), sum);
        QCOMPARE(amount(r, "PPhFinal"), tax);
        // Not withheld: no tax, whatever the rest.
        r.LetTidakDipotong(1);
        r.Recalc(1);
        QCOMPARE(amount(r, "PPhFinal"), 0);
        // Not withholding clears the tax alone; the sum it would have been taken from stays on the
        // certificate.
        QCOMPARE(amount(r, "Jml"), sum);
    }

    void bondCellsAndTheirBounds()
    {
        TestDb db;
        cF113317 r;
        newDraft(r);
        r.Letd1(QStringLiteral("5.125"));
        QCOMPARE(r.get(QStringLiteral("d1")).toString(), QStringLiteral("5.125"));
        // A discount may be typed and may be negative; with an interest of 10 the sum becomes −250
        // + 10 = −240.
        r.Letj2(-250);
        QCOMPARE(amount(r, "j2"), -250);
        r.Letk2(10);
        r.Recalc(1);
        QCOMPARE(amount(r, "Jml"), -240); // a typed discount stays until a price is set again
        r.LetTglPenjualan(QDate(2007, 4, 2));
        QCOMPARE(r.GetTglPenjualan(), QDate(2007, 4, 2));
        // Values just outside what a cell takes: negative amounts and periods, a rate of 100, a
        // period of 1000, a flag other than 0 or 1, a day that does not exist. Jml is refused
        // because it is computed and not typed.
        const struct
        {
            const char *field;
            QVariant value;
        } cases[] = {
            {"b1", -1},
            {"h1", -5},
            {"d1", QStringLiteral("100")},
            {"HoldingPeriode", 1000},
            {"TimePeriode", -1},
            {"TidakDipotong", 2},
            {"Jml", 5},
            {"TglPerolehan", QStringLiteral("31/02/2007")},
        };
        // The field name is the failure message, so a failing row of the table can be told from
        // the others.
        for (const auto &c : cases)
            QVERIFY2(refused([&] { r.set(QString::fromLatin1(c.field), c.value); }), c.field);
        // The refused writes left the record as it was.
        QCOMPARE(amount(r, "Jml"), -240);
    }

    void storedAmountsNeverChangeOnOpening()
    {
        TestDb db;
        {
            cF113310 r;
            newDraft(r, 1);
            r.LetB23(1000);
            r.LetB25(150); // typed below gross × rate
            store(r, QStringLiteral("000004/PPH4"));
        }
        // The tariff moves after the certificate is stored, so opening it could show a changed
        // rate if the tariff were read again.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = '15.00' WHERE KODE_FORM ="
                                              " 'F113310'"));
        cF113310 r;
        open(r, QStringLiteral("000004/PPH4"));
        // 1,000 at the new 15 % would also be 150, so the rate still at 20.00 and the 200 below
        // are what prove that the stored values were kept.
        QCOMPARE(amount(r, "B25"), 150);
        QCOMPARE(r.GetB24().toString(), QStringLiteral("20.00"));
        QCOMPARE(amount(r, "JmlB5"), 150);
        // Setting the gross again drops the typed 150 and computes with the certificate's own
        // rate: 1,000 × 20 % = 200.
        r.LetB23(1000);
        r.Recalc(1);
        QCOMPARE(amount(r, "B25"), 200);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its .moc has to be included after it.
ZZ_TEST(Pph4ComputationTest)
#include "computation_test.moc"
