// The amounts a return says must be paid by SSP, per account code.
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/documents/ReturnClasses.h"
#include "library/payments/SSPDibayar.h"

#include <QTest>

using namespace PaymentsFixture;

namespace {
// "old | new amount" per line, then "total".
QStringList shown(const SSPDibayar &d)
{
    QStringList out;
    // Both codes go in through one arg call, which fills %2 and %3 together and leaves %4 for the
    // amount. A line reads "1 0111/100 | 411121/100 4374833".
    for (const SSPDibayar::Line &l : d.lines)
        out << QStringLiteral("%1 %2 | %3 %4").arg(l.no).arg(l.oldCode, l.newCode).arg(l.amount);
    out << QStringLiteral("total %1").arg(d.total);
    return out;
}

// The return's cells with some replaced; a name missing from both throws.
std::function<QVariant(const QString &)> cells(const QHash<QString, QVariant> &given, const ReturnRecord *r = nullptr)
{
    // The replaced cells are copied into the function, but the record is held as a bare pointer
    // and must outlive it. A replaced cell wins over the record's own value, and the record itself
    // is not changed; without a record, a cell that was not given reads as zero.
    return [given, r](const QString &name) -> QVariant {
        if (given.contains(name))
            return given.value(name);
        if (r)
            return r->get(name);
        return qint64(0);
    };
}
} // namespace

// Checks the payable lines from two sides: forReturn on stored returns, and compute fed by a cell
// reader that the test controls. Results are compared as text, so numbering, both codes, amounts
// and the total are checked at once.
class PayableTest : public QObject
{
    Q_OBJECT
private slots:
    void pasal21FromTheStoredReturn()
    {
        TestDb db;
        ReturnFixture::all();
        const QStringList expected = {"1 0111/100 | 411121/100 4374833", "2 0117/100 | 411127/100 2500000",
                                      "3 0111/401 | 411121/401 13750000", "4 0119/100 | 411129/100 300000",
                                      "total 20924833"};
        QCOMPARE(shown(SSPDibayar::forReturn(QStringLiteral("F113201"), Npwp, Month, Year, Revision)), expected);

        // Changed cells of the same recomputed return.
        std::unique_ptr<ReturnRecord> r = ReturnClasses::open(QStringLiteral("F113201"), Npwp, Month, Year, Revision);
        r->Recalc(1);
        const ReturnPayments &p = ReturnClasses::payments(QStringLiteral("F113201"));
        // A negative cell takes nothing off: with B35 at -5 the lines and the total stay those of
        // the stored return.
        QCOMPARE(shown(SSPDibayar::compute(p, cells({{"B35", qint64(-5)}}, r.get()))), expected);
        // A code whose amount is zero loses its line and the later ones move up: 0111/401 goes
        // from 3 to 2, and the total falls by 2500000 to 18424833.
        QCOMPARE(shown(SSPDibayar::compute(p, cells({{"B155", qint64(0)}}, r.get()))),
                 QStringList({"1 0111/100 | 411121/100 4374833", "2 0111/401 | 411121/401 13750000",
                              "3 0119/100 | 411129/100 300000", "total 18424833"}));
        QHash<QString, QVariant> low;
        // Mixes zeros and negatives over the cells of the codes by the length of the name: three
        // characters give 0, four give -1. No line may come of either.
        for (const ReturnPayments::Code &c : p.codes)
            for (const QString &cell : c.cells)
                low.insert(cell, qint64(cell.size() % 2 ? 0 : -1));
        QCOMPARE(shown(SSPDibayar::compute(p, cells(low, r.get()))), QStringList{"total 0"});
        QCOMPARE(shown(SSPDibayar::forReturn(QStringLiteral("F113399"), Npwp, Month, Year, Revision)),
                 QStringList{"total 0"});
        // A family's return that is not stored is an error the caller shows (every family has its cells now).
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 SSPDibayar::forReturn(QStringLiteral("F113205"), Npwp, Month, Year, Revision));
    }

    void givenCells_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QVariantHash>("given");
        QTest::addColumn<QStringList>("expected");
        // Traced: B246's 100000 and the typed 200000 for 0117/100, its blanks trimmed, make
        // 300000. The two rows typed 0117/106 merge into 75000. For 0114/101, 10000 and -10000
        // cancel out, so no line appears.
        const QVariantHash p23 = {{"B166", 400000},        {"B176", -3},      {"B116", 10000},       {"B246", 100000},
                                  {"B19A2", " 0117/100 "}, {"B19A6", 200000}, {"B19B2", "0117/106"}, {"B19B6", 50000},
                                  {"B19C2", "0117/106"},   {"B19C6", 25000},  {"B1102", "0114/101"}, {"B1106", -10000}};
        // A typed code that joins a listed one takes over its new code, while 0117/106 stands
        // unchanged on both sides.
        const QStringList p23lines = {"1 0114/100 | 411124/100 400000", "2 0117/100 | 411127/100 300000",
                                      "3 0117/106 | 0117/106 75000", "total 775000"};
        QTest::newRow("Pasal 23/26, typed rows") << "F113203" << p23 << p23lines;
        QVariantHash below = p23;
        below.insert("B1106", -15000); // the row it lowers ends below zero: neither shown nor counted
        QTest::newRow("Pasal 23/26, typed row below zero") << "F113203" << below << p23lines;
        // 3500 is 1000 + 2000 + 500; the -100 in B25 is left out, not subtracted.
        QTest::newRow("Pasal 22") << "F113202" << QVariantHash{{"B15", 1000}, {"B35", 2000}, {"B6b5", 500},
                                                               {"B6a5", 700}, {"B25", -100}, {"B4a5", 300}}
                                  << QStringList{"1 0112/100 | 411122/100 3500", "2 0112/401 | 411122/401 700",
                                                 "3 0113/100 | 411123/100 300", "total 4500"};
        QTest::newRow("Pasal 15") << "F113205" << QVariantHash{{"B15", 5000}, {"B2D1", 1000}, {"B55", 2500}}
                                  << QStringList{"1 0118/410 | 411128/410 6000", "2 0118/412 | 411128/412 2500",
                                                 "total 8500"};
    }
    void givenCells()
    {
        QFETCH(QString, form);
        QFETCH(QVariantHash, given);
        QFETCH(QStringList, expected);
        QHash<QString, QVariant> values;
        // The table holds plain int literals, while amounts reach compute as qint64.
        for (auto it = given.constBegin(); it != given.constEnd(); ++it)
            values.insert(it.key(),
                          it.value().typeId() == QMetaType::Int ? QVariant(qint64(it.value().toInt())) : it.value());
        // Typed code cells not given hold nothing.
        for (const ReturnPayments::Typed &t : ReturnClasses::payments(form).typed)
            if (!values.contains(t.codeCell))
                values.insert(t.codeCell, QString());
        // No record is passed, so cells outside the map read as the number zero. That is why the
        // typed code cells were blanked first: a zero there would be read as a code.
        QCOMPARE(shown(SSPDibayar::compute(ReturnClasses::payments(form), cells(values))), expected);
    }

    void aMissingOrUnreadableCellFails()
    {
        const ReturnPayments &p = ReturnClasses::payments(QStringLiteral("F113202"));
        // The other cells are readable, so the failure can only come from B35: compute must pass
        // the reader's error on, not count the cell as zero.
        auto missing = [](const QString &name) -> QVariant {
            if (name == QLatin1String("B35"))
                throw LibraryError(QStringLiteral("Kolom B35 tidak ada"));
            return qint64(0);
        };
        QVERIFY_THROWS_EXCEPTION(LibraryError, SSPDibayar::compute(p, missing));
        // Here the cell exists but holds text where an amount belongs; that too must fail and not
        // count as zero.
        auto text = [](const QString &name) -> QVariant {
            return name == QLatin1String("B15") ? QVariant("x") : QVariant(qint64(1));
        };
        QVERIFY_THROWS_EXCEPTION(LibraryError, SSPDibayar::compute(p, text));
    }
};

ZZ_TEST(PayableTest)
#include "payable_test.moc"
