/*
 * Tests how numbers are read into scaled 64-bit integers, written back as text, and accepted or
 * refused by form cells. A scaled value holds its decimals as whole units, so 26.66 at two places
 * is 2666. Most tests come in pairs: Qt Test calls the slot ending in _data to build a table, then
 * runs the slot of the same name once for each row, which fetches the columns by name. Many rows
 * sit at the ends of the 64-bit range or just past them, where careless arithmetic would wrap
 * round to a plausible wrong number.
 */
#include "tests/support/TestRegistry.h"

#include "library/core/AmountText.h"
#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/documents/CertificateForm.h"
#include "library/printing/ReportHtml.h"

#include <QHash>
#include <QTest>

#include <limits>

using Scaled::Fault;

// Lets Fault be carried as a test data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Scaled::Fault)

namespace {
// Also the values expected with TooLarge: a number beyond the range is reported with the nearest
// end, chosen by its sign.
constexpr qint64 Max = std::numeric_limits<qint64>::max();
constexpr qint64 Min = std::numeric_limits<qint64>::min();

// Compares as much of a reading as its fault gives meaning to. For Empty and NotNumber the value
// is not looked at, so the 0 in those rows is a filler; the rounded flag counts just for a reading
// without fault.
void compareReading(const Scaled::Reading &r, Fault fault, qint64 value, bool rounded)
{
    QCOMPARE(r.fault, fault);
    if (fault == Fault::None || fault == Fault::TooLarge)
        QCOMPARE(r.value, value);
    if (fault == Fault::None)
        QCOMPARE(r.rounded, rounded);
}

// Either the stored value or the reason the cell gives.
QString outcome(const FieldDef &f, const QVariant &v)
{
    // Both results become plain text so that one expected column can serve accepted and refused
    // values alike.
    try {
        return Fields::accept(f, v).toString();
    } catch (const LibraryError &e) {
        return e.what();
    }
}
} // namespace

class NumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void storedForm_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qint64>("scaled");
        QTest::addColumn<bool>("rounded");
        // Rows that leave out the last argument expect an exact reading, with nothing lost to
        // rounding.
        auto row = [](const char *name, const QVariant &v, int places, Fault f, qint64 scaled, bool rounded = false) {
            QTest::newRow(name) << v << places << f << scaled << rounded;
        };
        const auto s = [](const char *t) { return QVariant(QString::fromLatin1(t)); };
        row("rate", s("26.66"), 2, Fault::None, 2666);
        row("whole", s(" 1500 "), 0, Fault::None, 1500);
        row("negative", s("-3"), 2, Fault::None, -300);
        row("exponent", s("1.5e3"), 0, Fault::None, 1500);
        // 0.285 at two places is 28.5 hundredths; a half goes away from zero, giving 29 here and
        // -29 in the next row.
        row("half away from zero", s("0.285"), 2, Fault::None, 29, true);
        row("negative half", s("-0.285"), 2, Fault::None, -29, true);
        // In stored form the point marks decimals, so this is 1.5 and rounds to 2. The Indonesian
        // reader below takes the same text as 1500, so the two readers must not be swapped.
        row("point is the decimal point", s("1.500"), 0, Fault::None, 2, true);
        row("no fraction after the point", s("5."), 0, Fault::None, 5);
        row("fraction only", s(".5"), 0, Fault::None, 1, true);
        row("comma", s("26,66"), 2, Fault::NotNumber, 0);
        row("grouping", s("1.500.000"), 0, Fault::NotNumber, 0);
        row("letters", s("12a"), 0, Fault::NotNumber, 0);
        row("exponent without digits", s("1e"), 0, Fault::NotNumber, 0);
        row("exponent alone", s("e5"), 0, Fault::NotNumber, 0);
        row("point alone", s("."), 0, Fault::NotNumber, 0);
        row("sign alone", s("-"), 0, Fault::NotNumber, 0);
        row("empty", s(""), 0, Fault::Empty, 0);
        row("blanks", s("   "), 0, Fault::Empty, 0);
        row("null", QVariant(), 0, Fault::Empty, 0);
        // This exponent does not fit in 32 bits, and the one in the next row just does, so that
        // adding places or digits to it could overflow. Both must end as TooLarge with the end of
        // the range that matches the sign.
        row("huge exponent", s("5e99999999999"), 0, Fault::TooLarge, Max);
        row("int-sized exponent", s("9e2147483647"), 0, Fault::TooLarge, Max);
        row("negative huge exponent", s("-9e2147483647"), 0, Fault::TooLarge, Min);
        row("tiny exponent", s("9e-99999999999"), 0, Fault::None, 0, true);
        // The range has to be judged without writing out the zeros, which would take a huge buffer
        // or a very long loop.
        row("hundred million zeros", s("1e100000000"), 0, Fault::TooLarge, Max);
        row("billion zeros", s("1e1000000000"), 0, Fault::TooLarge, Max);
        // Zero stays zero under whatever exponent, so it must not be taken for too large on the
        // exponent alone.
        row("nought times anything", s("0e99999999999"), 2, Fault::None, 0);
        row("largest", s("9223372036854775807"), 0, Fault::None, Max);
        row("one more", s("9223372036854775808"), 0, Fault::TooLarge, Max);
        row("smallest", s("-9223372036854775808"), 0, Fault::None, Min);
        row("largest in hundredths", s("92233720368547758.07"), 2, Fault::None, Max);
        row("one hundredth more", s("92233720368547758.08"), 2, Fault::TooLarge, Max);
        // The range is judged after rounding: .4 falls back to the largest value and fits, while
        // .5 in the next row goes up to one past it and does not.
        row("largest rounded down", s("9223372036854775807.4"), 0, Fault::None, Max, true);
        row("rounded past the largest", s("9223372036854775807.5"), 0, Fault::TooLarge, Max);
        row("thirty digits", s("123456789012345678901234567890"), 0, Fault::TooLarge, Max);
        // Leading zeros do not count towards the size, so a test on the length of the text alone
        // would be wrong.
        row("thirty digits, zeros in front", s("000000000000000000000000000001"), 0, Fault::None, 1);
        row("thirty decimals", s("0.000000000000000000000000000005"), 0, Fault::None, 0, true);
        // Multiplying by 100 in 64 bits would wrap: 2^62 times 100 is a multiple of 2^64 and
        // vanishes, leaving 50 times 100 = 5000, a harmless-looking 50.00. The overflow has to be
        // caught before the product is used.
        row("integer scaled past the range", QVariant(qint64((1LL << 62) + 50)), 2, Fault::TooLarge, Max);
        row("negative integer scaled past", QVariant(qint64(-(1LL << 62))), 2, Fault::TooLarge, Min);
        row("largest integer", QVariant(Max), 0, Fault::None, Max);
        // Converted to a signed integer this value would turn into -1.
        row("unsigned beyond", QVariant(std::numeric_limits<quint64>::max()), 0, Fault::TooLarge, Max);
        // In binary, 0.285 times 100 comes out slightly below 28.5 and would round to 28. The
        // expected 29 needs rounding on the decimal digits of the number.
        row("float", QVariant(0.285), 2, Fault::None, 29, true);
        row("huge float", QVariant(1e300), 0, Fault::TooLarge, Max);
        // Comparisons with NaN are false, so range tests alone would let it through.
        row("not a float", QVariant(std::numeric_limits<double>::quiet_NaN()), 0, Fault::NotNumber, 0);
    }
    void storedForm()
    {
        QFETCH(QVariant, value);
        QFETCH(int, places);
        QFETCH(Fault, fault);
        QFETCH(qint64, scaled);
        QFETCH(bool, rounded);
        compareReading(Scaled::readStored(value, places), fault, scaled, rounded);
    }

    void indonesianText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("places");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qint64>("scaled");
        QTest::addColumn<bool>("rounded");
        auto row = [](const char *text, int places, Fault f, qint64 scaled, bool rounded = false) {
            // The text itself names the row, so a failure shows the input that caused it.
            QTest::newRow(text) << QString::fromLatin1(text) << places << f << scaled << rounded;
        };
        row("1.500.000", 0, Fault::None, 1500000);
        row(" 1500000 ", 0, Fault::None, 1500000);
        row("1.500", 0, Fault::None, 1500);
        row("26,66", 2, Fault::None, 2666);
        row(",5", 2, Fault::None, 50);
        row("-7", 0, Fault::None, -7);
        row("+12", 0, Fault::None, 12);
        // The point groups thousands and the comma starts the decimals: 1500.5 at no places rounds
        // away from zero to 1501, and the negative one to -1501.
        row("1.500,5", 0, Fault::None, 1501, true);
        row("-1.500,5", 0, Fault::None, -1501, true);
        // A point must be followed by a full group of three digits. Refusing this keeps a rate
        // typed with a decimal point from being read as 2666.
        row("26.66", 2, Fault::NotNumber, 0);
        row("1.50.000", 0, Fault::NotNumber, 0);
        // Once points are used the first group has one to three digits; the four here are refused,
        // though 1500000 without points is accepted above.
        row("1500.000", 0, Fault::NotNumber, 0);
        row("1.5000", 0, Fault::NotNumber, 0);
        row(".500", 0, Fault::NotNumber, 0);
        // A comma needs digits after it, unlike the point in stored form, where "5." is read as 5.
        row("5,", 0, Fault::NotNumber, 0);
        row(",", 0, Fault::NotNumber, 0);
        row("1,2,3", 0, Fault::NotNumber, 0);
        row("1e3", 0, Fault::NotNumber, 0);
        row("", 0, Fault::Empty, 0);
        row("9.223.372.036.854.775.807", 0, Fault::None, Max);
        row("9.223.372.036.854.775.808", 0, Fault::TooLarge, Max);
        // The smallest value is one further from zero than the largest, so it cannot be read as a
        // positive number in 64 bits and then negated.
        row("-9.223.372.036.854.775.808", 0, Fault::None, Min);
        row("123456789012345678901234567890", 0, Fault::TooLarge, Max);
        row("-123456789012345678901234567890", 2, Fault::TooLarge, Min);
    }
    void indonesianText()
    {
        QFETCH(QString, text);
        QFETCH(int, places);
        QFETCH(Fault, fault);
        QFETCH(qint64, scaled);
        QFETCH(bool, rounded);
        compareReading(Scaled::readIndonesian(text, places), fault, scaled, rounded);
    }

    // Amounts and NPWPs as the printed documents show them, at the ends of
    // their ranges too.
    void printedTexts_data()
    {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("expected");
        // The texts are produced while the table is built; the test slot itself just compares two
        // strings.
        const auto row = [](const char *name, const QString &printed, const char *expected) {
            QTest::newRow(name) << printed << QString::fromLatin1(expected);
        };
        row("zero", amountText(0), "0");
        row("three digits", amountText(999), "999");
        row("four digits", amountText(1000), "1.000");
        row("a million and a half", amountText(1500000), "1.500.000");
        row("negative", amountText(-5), "-5");
        // The sign is not a digit of the first group: seven digits give 1, 234 and 567 with the
        // minus in front.
        row("negative, grouped", amountText(-1234567), "-1.234.567");
        row("largest", amountText(Max), "9.223.372.036.854.775.807");
        // This value has no positive counterpart in 64 bits, so taking its absolute value before
        // grouping would overflow.
        row("smallest", amountText(Min), "-9.223.372.036.854.775.808");
        // Fifteen digits are cut into 2, 3, 3, 1, 3 and 3, with a dash after the single digit and
        // points elsewhere.
        row("npwp", ReportHtml::npwp(QStringLiteral("012345678901234")), "01.234.567.8-901.234");
        row("npwp with spaces around", ReportHtml::npwp(QStringLiteral(" 092542943407000 ")), "09.254.294.3-407.000");
        // A number of another length is not forced into the pattern but printed unchanged.
        row("npwp of 14 digits as it stands", ReportHtml::npwp(QStringLiteral("01234567890123")), "01234567890123");
        row("no npwp", ReportHtml::npwp(QString()), "");
    }
    void printedTexts()
    {
        QFETCH(QString, printed);
        QFETCH(QString, expected);
        QCOMPARE(printed, expected);
    }

    // The stored text of a scaled value: sign, whole part, every decimal.
    void storedText()
    {
        QCOMPARE(Scaled::text(5125, 3), QStringLiteral("5.125"));
        // Here the whole part is 0, and an integer 0 carries no sign, so the minus has to be taken
        // from the scaled value: -50 at two places is -0.50.
        QCOMPARE(Scaled::text(-50, 2), QStringLiteral("-0.50"));
        QCOMPARE(Scaled::text(0, 2), QStringLiteral("0.00"));
        QCOMPARE(Scaled::text(7, 0), QStringLiteral("7"));
        QCOMPARE(Scaled::text(-5, 1), QStringLiteral("-0.5"));
        QCOMPARE(Scaled::text(100000, 4), QStringLiteral("10.0000"));
        QCOMPARE(Scaled::text2(1320000000), QStringLiteral("13200000.00"));
        QCOMPARE(Scaled::text2(Max), QStringLiteral("92233720368547758.07"));
        QCOMPARE(Scaled::text2(-Max), QStringLiteral("-92233720368547758.07"));
    }

    // A date cell's text is what QDate itself writes as its ISO date, at the
    // ends of the calendar too.
    void storedDate()
    {
        // QDate's ISO text covers years up to 9999 and is empty outside the calendar it can write,
        // so the year 10000, the negative year and the invalid date expect an empty text.
        for (const QDate &d : {QDate(2007, 5, 10), QDate(1, 1, 1), QDate(9999, 12, 31), QDate(2008, 2, 29),
                               QDate(10000, 1, 1), QDate(-1, 3, 1), QDate()})
            QCOMPARE(Fields::isoDate(d), d.toString(Qt::ISODate));
    }

    // What a cell stores, or why it refuses: the reason names the real cause.
    void cellsRefuseWithTheRealReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        const auto s = [](const char *t) { return QVariant(QString::fromLatin1(t)); };
        const QString over15 = QStringLiteral("melebihi 15 digit");
        // What the windows' boxes say of the same value.
        const QString notNumber = QStringLiteral("Invalid Number Format");
        const QString rateAbove = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
        // The kind is the key into the table of fields in the test slot and has to match one of
        // its entries.
        auto row = [](const char *name, const char *kind, const QVariant &v, const QString &expected) {
            QTest::newRow(name) << QString::fromLatin1(kind) << v << expected;
        };
        // Fifteen nines is the upper end for an amount; the next row adds one, which makes sixteen
        // digits.
        row("largest amount", "amount", s("999999999999999"), QStringLiteral("999999999999999"));
        row("one more", "amount", s("1000000000000000"), over15);
        row("largest 64-bit text", "amount", s("9223372036854775807"), over15);
        row("largest 64-bit integer", "amount", QVariant(Max), over15);
        row("thirty digits", "amount", s("123456789012345678901234567890"), over15);
        row("huge exponent", "amount", s("5e99999999999"), over15);
        row("negative", "amount", s("-5"), notNumber);
        // For a cell that takes no negative amounts the sign is the reason given, even when the
        // number is also far too large.
        row("hugely negative", "amount", s("-99999999999999999999999"), notNumber);
        // The text is neither taken as 1500 nor rounded to 2. It is refused, whereas 1.500,5 below
        // is clearly Indonesian by its comma and is accepted, rounded to 1501.
        row("grouped text", "amount", s("1.500"), QStringLiteral("harus bilangan bulat rupiah"));
        row("tiny exponent", "amount", s("9e-99999999999"), QStringLiteral("harus bilangan bulat rupiah"));
        row("Indonesian text with a comma", "amount", s("1.500,5"), QStringLiteral("1501"));
        row("whole with zero decimals", "amount", s("1500.00"), QStringLiteral("1500"));
        // A float with a fraction is rounded, while a stored-form text with a fraction is refused.
        row("float rounded", "amount", QVariant(1500.5), QStringLiteral("1501"));
        row("letters", "amount", s("abc"), notNumber);
        row("rate", "rate", s("99.99"), QStringLiteral("99.99"));
        row("rate rounded", "rate", s("26.666"), QStringLiteral("26.67"));
        // A rate has to stay below 100, while the percent cell further down accepts 100 itself.
        row("rate of 100", "rate", s("100"), rateAbove);
        // With a wrapped multiplication by 100 this would become 5000, the valid rate 50.00, and
        // be stored without complaint.
        row("rate from 2^62+50", "rate", QVariant(qint64((1LL << 62) + 50)), rateAbove);
        row("rate from the largest integer", "rate", QVariant(Max), rateAbove);
        row("rate with int-sized exponent", "rate", s("9e2147483647"), rateAbove);
        row("negative rate", "rate", s("-0.01"), notNumber);
        row("three-decimal rate", "rate3", s("5,1255"), QStringLiteral("5.126"));
        row("three-decimal rate of 100", "rate3", s("100"), rateAbove);
        row("signed amount, smallest", "signed", s("-999999999999999"), QStringLiteral("-999999999999999"));
        row("signed amount, one less", "signed", s("-1000000000000000"), over15);
        // A signed cell allows the minus, so the reason here is the size, not the sign.
        row("signed amount, hugely negative", "signed", s("-5e99999999999"), over15);
        row("flag", "flag", s("1"), QStringLiteral("1"));
        // The lower 32 bits of 2^32 are all zero; cut down to an int it would pass as the valid
        // flag 0.
        row("flag from a huge integer", "flag", QVariant(qint64(1LL << 32)), QStringLiteral("harus 0 atau 1"));
        row("percent of 100", "percent", s("100"), QStringLiteral("100.00"));
        row("percent above", "percent", s("100.01"),
            QStringLiteral("Tarif Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
        row("count", "count", s("3"), QStringLiteral("3"));
        row("count with a fraction", "count", s("2.5"), QStringLiteral("harus bilangan bulat 0 sampai 3"));
        row("count too large", "count", s("99999999999999999999"), QStringLiteral("harus bilangan bulat 0 sampai 3"));
    }
    void cellsRefuseWithTheRealReason()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        const QHash<QString, FieldDef> fields = {{QStringLiteral("amount"), Fields::amount("B13")},
                                                 {QStringLiteral("signed"), Fields::signedAmount("B13")},
                                                 {QStringLiteral("rate"), Fields::rate("B15")},
                                                 {QStringLiteral("rate3"), Fields::rate("B15", 3)},
                                                 {QStringLiteral("percent"), Fields::percent("B14")},
                                                 {QStringLiteral("flag"), Fields::flag("CHK")},
                                                 {QStringLiteral("count"), Fields::count("JMLTNGGN1", 0, 3)}};
        const FieldDef f = fields.value(kind);
        const QString got = outcome(f, value);
        // An accepted value must match in full. A refusal may have a text in front of its reason,
        // parted by a colon and a space, so the end is compared there.
        QVERIFY2(got == expected || got.endsWith(QStringLiteral(": ") + expected), qPrintable(got));
    }
};

ZZ_TEST(NumbersTest)
#include "numbers_test.moc"
