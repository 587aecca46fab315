/*
 * Looks up what depends on a date or on stored data: the PTKP and minimum wage of a day, tariff
 * rates, the next certificate number and a registered counterparty. Each test opens a TestDb first
 * and counts on the settings rows that come with it, so a change to those rows changes the
 * expected figures. Tests that need other rows write them with ExecSQL and then ask the library
 * again. PTKP amounts are whole rupiah, minimum wages are hundredths.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/cDataGateway.h"
#include "library/documents/NoBukti.h"
#include "library/pph21/PtkpTables.h"
#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "tests/pph21/Pph21Fixture.h"

#include <QTest>

class Pph21PeriodsTest : public QObject
{
    Q_OBJECT
private slots:
    // The rows sit on the edges of the periods: 31 December 2008 still has the old amounts and 1
    // January 2009 has the new ones. A day before the first period and an invalid date both give
    // 0.
    void ptkpAtADate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("ptkp");
        QTest::addColumn<qint64>("perDependant");
        QTest::newRow("2007") << QDate(2007, 5, 10) << qint64(13200000) << qint64(1200000);
        QTest::newRow("last day of a period") << QDate(2008, 12, 31) << qint64(13200000) << qint64(1200000);
        QTest::newRow("first day of the next") << QDate(2009, 1, 1) << qint64(15840000) << qint64(1320000);
        QTest::newRow("2005") << QDate(2005, 6, 30) << qint64(12000000) << qint64(1200000);
        QTest::newRow("before every period") << QDate(1998, 12, 31) << qint64(0) << qint64(0);
        QTest::newRow("no date") << QDate() << qint64(0) << qint64(0);
    }
    void ptkpAtADate()
    {
        QFETCH(QDate, date);
        QFETCH(qint64, ptkp);
        QFETCH(qint64, perDependant);
        TestDb db;
        const PtkpTables::Ptkp p = PtkpTables::ptkpAt(date);
        QCOMPARE(p.ptkp, ptkp);
        QCOMPARE(p.tanggungan, perDependant);
        cDataGateway gw;
        // The gateway has to agree with PtkpTables: no record exactly where the amount is 0.
        QCOMPARE(gw.GetPTKP(date).isEmpty(), ptkp == 0);
    }

    void overlappingPeriodsTakeTheLatestStart()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral(
            "INSERT INTO SETTING_PTKP_PPH_MASA VALUES (8, '15000000', '1500000', '2007-05-01', '2007-12-31')"));
        gw.ExecSQL(QStringLiteral(
            "INSERT INTO SETTING_PTKP_PPH_MASA VALUES (9, '16000000.00', '1600000.00', '2007-05-01', '2007-06-30')"));
        // Both new rows and a shipped one cover 10 May. The new ones start later than the shipped
        // row, and of these two row 9 is taken; its amount is stored as "16000000.00" and read as
        // a whole number. On 1 July row 9 has ended and row 8 applies. On 30 April neither has
        // begun, so the shipped 13200000 stands.
        QCOMPARE(PtkpTables::ptkpAt(QDate(2007, 5, 10)).ptkp, qint64(16000000));
        QCOMPARE(PtkpTables::ptkpAt(QDate(2007, 7, 1)).ptkp, qint64(15000000));
        QCOMPARE(PtkpTables::ptkpAt(QDate(2007, 4, 30)).ptkp, qint64(13200000));
    }

    void minimumWageKeepsItsCents()
    {
        TestDb db;
        // The wage 972604.80 is held as the whole number 97260480, so no cents are lost to
        // rounding. A day without a wage gives 0.
        QCOMPARE(PtkpTables::umpAt(QDate(2008, 3, 1)), qint64(97260480));
        QCOMPARE(PtkpTables::umpAt(QDate(2011, 1, 1)), qint64(0));
        cDataGateway gw;
        Recordset rs = gw.GetUMP(QDate(2008, 12, 31));
        // As text the stored value keeps both decimals, with the zero at the end.
        QCOMPARE(rs.text(QStringLiteral("UMP_PER_BULAN")), QStringLiteral("972604.80"));
        QCOMPARE(rs.value(QStringLiteral("UMP_PER_BULAN")).toDouble(), 972604.80);
    }

    void shippedTariffRows()
    {
        TestDb db;
        cDataGateway gw;
        // Adding or removing a shipped tariff row means changing these counts as well.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF_PPH")).toInt(), 55);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF1")).toInt(), 1);
        QCOMPARE(
            gw.Scalar(QStringLiteral(
                          "SELECT TARIF_PERKIRAAN_NETTO FROM SETTING_TARIF_PPH WHERE ITEM_PENGHASILAN = 'TARIFPHSL'"))
                .toInt(),
            240000);
        QCOMPARE(Tariffs::rate(4, QStringLiteral("F113311"), QStringLiteral("B24")), qint64(10));
        // A form without a tariff row gives the rate 0, not an error.
        QCOMPARE(Tariffs::rate(21, QStringLiteral("F113399"), QStringLiteral("B15")), qint64(0));
        const Tariffs::Scale sev = Tariffs::scaleSeverance();
        QCOMPARE(sev.lower[4], qint64(200000000));
        QCOMPARE(sev.rate[1], qint64(500));
    }

    void proposedNumberGoesOnFromTheStoredCertificates()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (21, '000003', '/PPh21/2007')"));
        // With no certificate stored under the suffix, the proposal is the number in the settings
        // plus one, 3 + 1, filled up to six digits. The suffix comes back as the second element.
        QCOMPARE(gw.GetSettingNoBukti(21), (QStringList{QStringLiteral("000004"), QStringLiteral("/PPh21/2007")}));
        // Starts from a new draft each time, so one record object can store several certificates.
        // The number is set after `fill`, so that it is the one saved.
        auto save = [](CertificateRecord &r, const QString &number) {
            Pph21Fixture::newDraft(r);
            ValidCertificate::fill(r);
            r.LetNoBukti(number);
            r.SaveRecord();
        };
        cF113302 a;
        save(a, QStringLiteral("000010/PPh21/2007"));
        cF113301 b;
        save(b, QStringLiteral("000500/PPh21/2008"));  // another suffix
        save(b, QStringLiteral("X00600/PPh21/2007"));  // no running part
        save(b, QStringLiteral("000700/PPh21/2007A")); // does not end with the suffix
        Pph21Fixture::newDraft(b);                     // drafts do not count
        // The highest number that counts is 10, from the F113302 certificate, so 11 is proposed.
        // If 500, 600 or 700 had counted, the proposal would be far higher.
        QCOMPARE(gw.GetSettingNoBukti(21).value(0), QStringLiteral("000011"));
        gw.ExecSQL(QStringLiteral("UPDATE SETTING_NOBUKTI_PPH SET NO_URUT = '20' WHERE PASAL = 21"));
        // Now the settings are ahead of the certificates: the larger of 20 and 10, plus one. The
        // unpadded '20' is read as a number.
        QCOMPARE(gw.GetSettingNoBukti(21).value(0), QStringLiteral("000021"));
    }

    void registeredCounterparty()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS PARTNER_INFO (NPWP_PARTNER TEXT, NAMA_WP_PARTNER TEXT,"
                                  " ALAMAT_PARTNER TEXT)"));
        gw.ExecSQL(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER)"
                                  " VALUES ('092542943407000', 'CV MAJU', 'JL. A')"));
        // Spaces around the number are dropped before the search.
        Recordset rs = gw.GetWPPartner(QStringLiteral(" 092542943407000 "));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("NAMA_WP_PARTNER")), QStringLiteral("CV MAJU"));
        // The text is compared as a plain value, quotes included, and no partner has it.
        QVERIFY(gw.GetWPPartner(QStringLiteral("' OR '1'='1")).isEmpty());
    }
};
ZZ_TEST(Pph21PeriodsTest)
#include "periods_test.moc"
