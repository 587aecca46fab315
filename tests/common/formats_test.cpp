/*
 * Checks how tax numbers, amounts, rates and dates are turned into text and read back, and which
 * tax numbers Cek_NPWP() accepts. Most tests come in pairs: a _data function fills a table and Qt
 * Test runs its partner once for each row. The date tests share the regional short date format,
 * which is set anew before each test. Settings are sent to a temporary directory before the first
 * test, so the user's own settings are not touched.
 */
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/MsgBox.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class FormatsTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;

private slots:
    // QSettings::setPath() has no effect on QSettings objects that exist already, so it has to
    // come before the first use of the settings.
    void initTestCase() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path()); }
    // Keeps a format set by one test, such as MM-dd-yyyy, from reaching the next.
    void init() { RegionalSettings::setShortDateFormat(QString()); }

    void npwp_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full") << "092542943407000"
                              << "09.254.294.3-407.000";
        QTest::newRow("no npwp") << "000000000000000"
                                 << "00.000.000.0-000.000";
        // The mask is filled from the right: 000, 407, 3 and 294 use up the ten digits, and blanks
        // hold the remaining places.
        QTest::newRow("short: blanks in front") << "2943407000"
                                                << "  .   .294.3-407.000";
        QTest::newRow("empty") << ""
                               << "  .   .   . -   .   ";
        // The separators are again placed from the right, so the two extra digits 12 join the
        // first group. Nothing is cut off.
        QTest::newRow("too long: extra in front") << "12092542943407000"
                                                  << "1209.254.294.3-407.000";
    }
    void npwp()
    {
        QFETCH(QString, digits);
        QFETCH(QString, shown);
        QCOMPARE(Fmt::npwp(digits), shown);
        // The way back drops blanks and separators alike, so short and overlong numbers return
        // unchanged too.
        QCOMPARE(Fmt::digitsOnly(shown), digits);
    }

    void amounts_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("hundreds") << qint64(999) << "999";
        QTest::newRow("thousand") << qint64(1000) << "1.000";
        QTest::newRow("millions") << qint64(1500000) << "1.500.000";
        QTest::newRow("negative") << qint64(-1500) << "-1.500";
        QTest::newRow("negative small") << qint64(-5) << "-5";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9.223.372.036.854.775.807";
        // This value has no positive counterpart in qint64, so code that negates first and formats
        // afterwards would overflow here.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9.223.372.036.854.775.808";
    }
    void amounts()
    {
        QFETCH(qint64, value);
        QFETCH(QString, shown);
        QCOMPARE(Fmt::amount(value), shown);
        bool ok = false;
        QCOMPARE(Fmt::parseAmount(shown, &ok), value);
        QVERIFY(ok);
    }

    void parsingAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "1500000" << true << qint64(1500000);
        QTest::newRow("grouped, blanks") << " 1.500.000 " << true << qint64(1500000);
        // A failed parse gives 0 as well, so only the ok flag tells an empty field from a bad one.
        QTest::newRow("empty is nought") << "" << true << qint64(0);
        QTest::newRow("plus sign") << "+12" << true << qint64(12);
        // Dots are optional, but where they are used each group after the first needs three
        // digits. Here the middle one has two.
        QTest::newRow("bad grouping") << "1.50.000" << false << qint64(0);
        QTest::newRow("leading group too long") << "1500.000" << false << qint64(0);
        QTest::newRow("decimal comma") << "1.500,50" << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        QTest::newRow("sign alone") << "-" << false << qint64(0);
        // The grouping is correct; the 20 digits are simply more than qint64 holds, whose largest
        // value has 19.
        QTest::newRow("overflow") << "99.999.999.999.999.999.999" << false << qint64(0);
    }
    void parsingAmounts()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        // Starts at the opposite of what is expected, so the row passes only if parseAmount()
        // really sets the flag.
        bool parsed = !ok;
        QCOMPARE(Fmt::parseAmount(text, &parsed), value);
        QCOMPARE(parsed, ok);
    }

    void rates_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fifteen") << qint64(1500) << "15,00";
        // 5 hundredths are 0 whole and 5 left over, and the rest is padded to two digits: 0,05 and
        // not 0,5.
        QTest::newRow("fraction") << qint64(5) << "0,05";
        QTest::newRow("two and a half") << qint64(250) << "2,50";
        QTest::newRow("no grouping") << qint64(150000) << "1500,00";
        // -50 / 100 is 0 in whole numbers, which has no sign. The minus must be carried over
        // separately or the text would read 0,50.
        QTest::newRow("negative") << qint64(-50) << "-0,50";
    }
    void rates()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, shown);
        QCOMPARE(Fmt::rate(hundredths), shown);
    }

    void datesFollowTheRegionalSetting()
    {
        const QDate d(2007, 5, 3);
        QCOMPARE(RegionalSettings::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(Fmt::date(d), QStringLiteral("03/05/2007"));
        QCOMPARE(Fmt::date(QDate()), QString());
        QCOMPARE(Fmt::time(QTime(9, 5, 7)), QStringLiteral("09:05:07"));
        QCOMPARE(Fmt::parseDate(QStringLiteral("03/05/2007")), d);
        QCOMPARE(Fmt::parseDate(QStringLiteral(" 31/12/2007 ")), QDate(2007, 12, 31));
        // A day that does not exist is refused and not rolled over into March.
        QVERIFY(!Fmt::parseDate(QStringLiteral("31/02/2007")).isValid());
        QVERIFY(!Fmt::parseDate(QStringLiteral("05/03")).isValid());
        QVERIFY(!Fmt::parseDate(QString()).isValid());

        const Fmt::Dates listed; // a list's dates, read before the change
        RegionalSettings::setShortDateFormat(QStringLiteral("MM-dd-yyyy"));
        QCOMPARE(Fmt::date(d), QStringLiteral("05-03-2007"));
        QCOMPARE(listed(d), QStringLiteral("03/05/2007"));
        // A Dates object keeps the format it was made under, so only one made after the change
        // shows the new order.
        QCOMPARE(Fmt::Dates()(d), QStringLiteral("05-03-2007"));
        QCOMPARE(Fmt::parseDate(QStringLiteral("05-03-2007")), d);
        // Text with slashes is still read day first under the new setting. The result is 3 May,
        // not 5 March.
        QCOMPARE(Fmt::parseDate(QStringLiteral("03/05/2007")), d);
    }

    void regionalSettingLivesInItsOwnFile()
    {
        const QString file = RegionalSettings::settingsFile();
        QVERIFY(file.startsWith(m_settings.path()));
        QVERIFY(file.endsWith(QStringLiteral("SPTZuzoPPh/regional.ini")));
        // With the old file gone, the ShortDate value read further down must have been written by
        // open().
        QFile::remove(file);

        QStringList opened;
        RegionalSettings::setOpenHook([&](const QString &f) { opened << f; });
        RegionalSettings::open();
        // The hook refers to the local list, so it is taken out before that list goes away.
        RegionalSettings::setOpenHook(nullptr);
        QCOMPARE(opened, QStringList{file});
        QSettings written(file, QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("ShortDate")).toString(), QStringLiteral("dd/MM/yyyy"));
        RegionalSettings::open(); // headless: launches nothing
    }

    void cekNpwp_data()
    {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("errorBox");
        // The rows fit a Luhn sum over the first eight digits, every second one doubled:
        // 0+9+2+1+4+4+9+8 = 37, and 3 more make 40. The ninth digit is that 3.
        QTest::newRow("valid") << "092542943407000" << true << false;
        QTest::newRow("valid 2") << "010000131093000" << true << false;
        QTest::newRow("branch digits play no part") << "092542943999999" << true << false;
        QTest::newRow("base alone") << "092542943" << true << false;
        QTest::newRow("wrong check digit") << "092542944407000" << false << false;
        // For numbers starting with 24 the four characters from the fifth on are read as a number,
        // here 1234. Up to 1520 the number is accepted whatever its ninth digit.
        QTest::newRow("24: 1234 without check digit") << "241212341000000" << true << false;
        QTest::newRow("24: 0000") << "240000005" << true << false;
        QTest::newRow("24: exactly 1520") << "241115209" << true << false;
        QTest::newRow("24: 1521 goes to the check digit") << "241115219" << false << false;
        // 1521 is past the limit, so the sum decides: 2+8+1+2+1+1+2+2 = 19 needs a 1. The row
        // above ends in 9 and fails.
        QTest::newRow("24: 1521 with its check digit") << "241115211" << true << false;
        QTest::newRow("24: short base still read") << "24001" << true << false;
        // The part from the fifth character is "ab34", which is no number. This brings up an error
        // box as well as the answer false; the two rows below have nothing at all in that place.
        QTest::newRow("24: letters") << "2412ab341" << false << true;
        QTest::newRow("24: four characters") << "2412" << false << true;
        QTest::newRow("24: two characters") << "24" << false << true;
        QTest::newRow("short base") << "09254294" << false << false;
        QTest::newRow("leading blank") << " 09254294" << false << false;
        QTest::newRow("trailing blank") << "09254294 " << false << false;
        QTest::newRow("letters") << "09254294A" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void cekNpwp()
    {
        QFETCH(QString, npwp);
        QFETCH(bool, valid);
        QFETCH(bool, errorBox);
        MsgBoxScript script;
        if (errorBox)
            script.answer(MsgResult::Ok, QStringLiteral("bukan angka"));
        QCOMPARE(Cek_NPWP(npwp), valid);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(u'\n')));
        // An answer left over would mean that the expected box never came up.
        QCOMPARE(script.pending(), 0);
        if (errorBox)
            QCOMPARE(script.shown().first().title, QString::fromLatin1(AppTitle));
    }
};

ZZ_TEST(FormatsTest)
#include "formats_test.moc"
