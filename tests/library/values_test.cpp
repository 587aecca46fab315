/*
 * Checks the small conversions between typed or stored text and the values the library works with:
 * tax number check digits, document numbers, amounts in hundredths and the document key. The first
 * two tests run from tables of input and expected output, the others compare directly. Only the
 * numbering test opens a database; the rest call their functions on plain values.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/Decimal.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/core/cNPWPValidator.h"
#include "library/documents/DocumentKey.h"
#include "library/documents/NoBukti.h"

#include <QTest>
#include <limits>

class ValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void checkDigit_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("valid 1") << "092542943"
                                 << "092542943";
        QTest::newRow("valid 2") << "010000131"
                                 << "010000131";
        // The answer is the number with its last digit put right, not a yes or no, so a caller
        // compares it with the input. The expected 3 agrees with a Luhn sum: the first eight
        // digits give 37, and 3 more makes 40.
        QTest::newRow("wrong digit") << "092542944"
                                     << "092542943";
        // Input that is not nine digits gives an empty text, here and in the next row.
        QTest::newRow("letters") << "09254294A"
                                 << "";
        QTest::newRow("short") << "0925429"
                               << "";
    }
    void checkDigit()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QCOMPARE(cNPWPValidator().CekDigitNPWP(base), expected);
    }

    void composition_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        // Nothing typed takes the suggested number and its suffix whole.
        QTest::newRow("empty") << ""
                               << "000013/PPH23";
        QTest::newRow("blanks") << "   "
                                << "000013/PPH23";
        // Up to six digits are padded with zeros to six and given the suffix; the suggested number
        // is not used.
        QTest::newRow("short digits") << "12"
                                      << "000012/PPH23";
        QTest::newRow("six digits") << " 123456 "
                                    << "123456/PPH23";
        // More than six digits count as the user's own number and stay as typed, without the
        // suffix.
        QTest::newRow("seven digits") << "1234567"
                                      << "1234567";
        QTest::newRow("not digits") << "12A"
                                    << "12A";
        // A conversion to int would accept this text, so the digits have to be checked one by one.
        QTest::newRow("sign is no digit") << "-12"
                                          << "-12";
        QTest::newRow("own number") << "A-1/2007"
                                    << "A-1/2007";
    }
    void composition()
    {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        // The pair has the shape GetSettingNoBukti returns: the next number, then the suffix.
        QCOMPARE(NoBukti::compose(typed, {QStringLiteral("000013"), QStringLiteral("/PPH23")}), number);
    }

    void settingFromTable()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (23, '000012', '/PPH23')"));
        // The table holds the last number, 000012; the answer is one higher, with its leading
        // zeros kept.
        QCOMPARE(gw.GetSettingNoBukti(23), (QStringList{QStringLiteral("000013"), QStringLiteral("/PPH23")}));
        // Article 21 has no row, so numbering starts at 1 with no suffix.
        QCOMPARE(gw.GetSettingNoBukti(21), (QStringList{QStringLiteral("000001"), QString()}));
    }

    void decimals()
    {
        QCOMPARE(Decimal::formatHundredths(2666), QStringLiteral("26.66"));
        // The whole part of -5 hundredths is 0, which carries no sign, so the minus has to be
        // written separately.
        QCOMPARE(Decimal::formatHundredths(-5), QStringLiteral("-0.05"));
        QCOMPARE(Decimal::formatHundredths(0), QStringLiteral("0.00"));
        // All 19 digits must come out exact, which a detour through double would not give.
        QCOMPARE(Decimal::formatHundredths(std::numeric_limits<qint64>::max()), QStringLiteral("92233720368547758.07"));
        // The lowest value has no positive counterpart in qint64, so simply negating it would
        // overflow.
        QCOMPARE(Decimal::formatHundredths(std::numeric_limits<qint64>::min()),
                 QStringLiteral("-92233720368547758.08"));
    }

    void documentKeyConvertsOnce()
    {
        const DocumentKey k = DocumentKey::fromTexts(QStringLiteral("092542943407000"), QStringLiteral("F113201"),
                                                     QStringLiteral("01"), QStringLiteral("05"), QStringLiteral("2007"),
                                                     QStringLiteral("01"), QString(), QStringLiteral("111"));
        QCOMPARE(k.msPajak, 5);
        // The revision loses its leading zero, 01 to 1, while the month below is written with two
        // digits again.
        QCOMPARE(k.pembetulanText(), QStringLiteral("1"));
        QCOMPARE(k.masaText(), QStringLiteral("05"));
        // A missing document number becomes a dash.
        QCOMPARE(k.noBukti, QStringLiteral("-"));
        QCOMPARE(k.values().size(), 8);
        // The year and the revision are good numbers here; a month given by name must throw
        // instead of turning into 0.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 DocumentKey::fromTexts({}, {}, {}, QStringLiteral("Mei"), QStringLiteral("2007"),
                                                        QStringLiteral("0"), {}, {}));
    }
};

ZZ_TEST(ValuesTest)
#include "values_test.moc"
