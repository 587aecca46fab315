/*
 * Checks how cTerbilang spells an amount, given as text, in Indonesian words, and which texts it
 * refuses with a LibraryError. Both tests are data-driven and need no database. The accepted
 * inputs cover plain digits, grouping by dots or commas, leading zeros and two ways of writing a
 * negative.
 */
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/cTerbilang.h"

#include <QTest>

class TerbilangTest : public QObject
{
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << "0"
                           << "nol";
        QTest::newRow("11") << "11"
                            << "sebelas";
        QTest::newRow("10") << "10"
                            << "sepuluh";
        QTest::newRow("17") << "17"
                            << "tujuh belas";
        QTest::newRow("100") << "100"
                             << "seratus";
        // One thousand is "seribu", not "satu ribu". The same holds for a thousands group of 1
        // after a larger group, as in 1,001,000, but 21,000 keeps "satu ribu" because its group is
        // 21.
        QTest::newRow("1,000") << "1000"
                               << "seribu";
        QTest::newRow("1,001,000") << "1001000"
                                   << "satu juta seribu";
        QTest::newRow("21,000") << "21000"
                                << "dua puluh satu ribu";
        QTest::newRow("111,111") << "111111"
                                 << "seratus sebelas ribu seratus sebelas";
        // Groups of zeros are passed over: neither "juta" nor "ribu" appears here.
        QTest::newRow("1,500,000,000,000") << "1500000000000"
                                           << "satu triliun lima ratus miliar";
        QTest::newRow("999 trillion and more")
            << "999999999999999"
            << "sembilan ratus sembilan puluh sembilan triliun sembilan ratus sembilan puluh sembilan miliar"
               " sembilan ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu"
               " sembilan ratus sembilan puluh sembilan";
        QTest::newRow("-5") << "-5"
                            << "minus lima";
        // Brackets mean a negative amount, as in bookkeeping, and the dot groups thousands: this
        // is -8000, not -8.
        QTest::newRow("in brackets") << "(8.000)"
                                     << "minus delapan ribu";
        QTest::newRow("grouped") << "1.500.000"
                                 << "satu juta lima ratus ribu";
        QTest::newRow("grouped with commas") << "14,050,000"
                                             << "empat belas juta lima puluh ribu";
        QTest::newRow("leading zeros") << "000200"
                                       << "dua ratus";
    }
    void words()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        // The window appends "Rupiah" directly; it must read as a word of its own.
        QCOMPARE(cTerbilang().GetTerbilang(amount, 1) + QStringLiteral("Rupiah"), words + QStringLiteral(" Rupiah"));
    }

    // Grouping has to be regular: "1.50.000" has a middle group of two digits and is refused
    // rather than read as 150000. The twenty nines exceed what a signed 64-bit integer can hold.
    void refusesWhatIsNoAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "12A";
        QTest::newRow("broken grouping") << "1.50.000";
        QTest::newRow("too large") << "99999999999999999999";
        QTest::newRow("half a bracket") << "(8.000";
        QTest::newRow("empty brackets") << "()";
    }
    void refusesWhatIsNoAmount()
    {
        QFETCH(QString, amount);
        QVERIFY_THROWS_EXCEPTION(LibraryError, cTerbilang().GetTerbilang(amount, 1));
    }
};
ZZ_TEST(TerbilangTest)
#include "terbilang_test.moc"
