/*
 * Tests how ProfileStore saves and reads the taxpayer's profile with its numbering rows, and its
 * small lookups. Most tests pass one sample input, changed where needed, to ProfileStore::save and
 * read the outcome back through load, loadNumbering or plain SQL on a fresh TestDb. What save does
 * with the number depends on the rows already in PROFILE: a single row keeps its own NPWP, while
 * none or several end as one row with the number from the input. The profile and the numbering
 * rows have to succeed or fail together.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/profile/ProfileColumns.h"
#include "library/profile/ProfileStore.h"

#include <QTest>

namespace {
// A complete input that the tests alter as needed. Boxes are keyed by number: 2 is the name, 3 the
// address, and 11 followed by 1 makes KODE_FAKTUR, so ABCDE and 407 give ABCDE407. The blanks
// around name and address are there to prove the trimming.
ProfileStore::Input sampleInput()
{
    ProfileStore::Input in;
    in.npwp = QStringLiteral("092542943407000");
    in.boxes.insert(2, QStringLiteral("  PT MAJU JAYA  "));
    in.boxes.insert(3, QStringLiteral(" JL. MERDEKA 1 "));
    in.boxes.insert(10, QStringLiteral("12345"));
    in.boxes.insert(11, QStringLiteral("ABCDE"));
    in.boxes.insert(1, QStringLiteral("407"));
    in.boxes.insert(39, QStringLiteral("KUASA 21 TAHUNAN"));
    in.jenisWp = QStringLiteral("Pemungut");
    in.tahunBukuAwal = QDate(2007, 1, 1);
    in.tahunBukuAkhir = QDate(2007, 12, 31);
    in.tglIjin = QDate(2007, 2, 3);
    in.tglPengukuhan = QDate(2007, 4, 5);
    // The index follows the families in the order 4, 15, 21, 22, 23, so index 2 belongs to Pasal
    // 21 and its default suffix is /PPH21.
    for (int i = 0; i < 5; ++i) {
        in.noUrut[i] = QStringLiteral("000000");
        in.formatString[i] = ProfileStore::defaultSuffix(i);
    }
    return in;
}

// The table name is joined into the text because an SQL placeholder can't stand for a table.
int rows(const QString &table)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

// Adds a row past ProfileStore, to act as data from an earlier save. Only the number and the name
// are filled in.
void insertProfile(const QString &npwp, const QString &name)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE) VALUES (?, ?, ?)"),
               {npwp, npwp, name});
}
} // namespace

class ProfileStoreTest : public QObject
{
    Q_OBJECT
private slots:
    // Follows one input from the boxes to the columns: texts come back trimmed, the dates
    // unchanged, and NPPKP receives the same number as NPWP.
    void firstSaveCreatesTheRow()
    {
        TestDb db;
        const ProfileStore::Saved s = ProfileStore::save(sampleInput());
        QCOMPARE(rows(QStringLiteral("PROFILE")), 1);
        const auto row = ProfileStore::load();
        QVERIFY(row.has_value());
        QCOMPARE(row->value(QStringLiteral("NPWP")).toString(), QStringLiteral("092542943407000"));
        QCOMPARE(row->value(QStringLiteral("NPPKP")).toString(), QStringLiteral("092542943407000"));
        QCOMPARE(row->value(QStringLiteral("NAMA_WP_PROFILE")).toString(), QStringLiteral("PT MAJU JAYA"));
        QCOMPARE(row->value(QStringLiteral("ALAMAT")).toString(), QStringLiteral("JL. MERDEKA 1"));
        QCOMPARE(row->value(QStringLiteral("KODE_FAKTUR")).toString(), QStringLiteral("ABCDE407"));
        QCOMPARE(row->value(QStringLiteral("JbtnKuasaSPT21Thn")).toString(), QStringLiteral("KUASA 21 TAHUNAN"));
        QCOMPARE(row->value(QStringLiteral("TAHUN_BUKU_AKHIR")).toDate(), QDate(2007, 12, 31));
        QCOMPARE(row->value(QStringLiteral("TGL_PENGUKUHAN")).toDate(), QDate(2007, 4, 5));
        // Boxes left empty store an empty text, never Null.
        cDataGateway gw;
        // In SQL a Null is not equal to '', so the row is counted only if all three columns hold
        // an empty text.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE WHERE MEREK_USAHA = '' AND FAX = ''"
                                          " AND \"NmPjSPTWPBadan$Thn\" = ''"))
                     .toInt(),
                 1);
        // Goes through the whole column list, so a column added there must also get a non-Null
        // value from save.
        for (const ProfileColumn &c : profileColumns())
            QVERIFY2(!row->value(c.name).isNull(), qPrintable(c.name));
        // The returned values are the stored ones, already trimmed, not the raw text of the boxes.
        QCOMPARE(s.nama, QStringLiteral("PT MAJU JAYA"));
        QCOMPARE(s.alamat, QStringLiteral("JL. MERDEKA 1"));
        QCOMPARE(s.npwp, QStringLiteral("092542943407000"));
        QCOMPARE(s.jenisWp, QStringLiteral("Pemungut"));
    }

    // Saving replaces the numbering table's content. The row for Pasal 99 has no place in the
    // input and must vanish, and the old row for Pasal 21 must give way to the new one, leaving
    // five rows in ascending order of Pasal.
    void numberingRowsAreRewritten()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral(
            "INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (99, '000001', '/X')"));
        gw.ExecSQL(QStringLiteral(
            "INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (21, '000007', NULL)"));
        ProfileStore::Input in = sampleInput();
        in.noUrut[4] = QStringLiteral(" 000120 ");
        in.formatString[4] = QStringLiteral("  /BP23  ");
        // A null QString, the case that could end up as Null in the database if it were bound as
        // it is.
        in.formatString[1] = QString();
        ProfileStore::save(in);

        const QList<ProfileStore::NumberingRow> got = ProfileStore::loadNumbering();
        QCOMPARE(got.size(), 5);
        const QList<int> pasal = {4, 15, 21, 22, 23};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(got[i].pasal, pasal[i]);
        QCOMPARE(got[4].noUrut, QStringLiteral("000120"));
        QCOMPARE(*got[4].formatString, QStringLiteral("/BP23"));
        QVERIFY(got[1].formatString.has_value()); // an empty suffix is stored empty, not Null
        // Qt treats a null and an empty QString as equal, so this comparison alone would not tell
        // them apart; the has_value check before it does.
        QCOMPARE(*got[1].formatString, QString());
        QCOMPARE(*got[2].formatString, QStringLiteral("/PPH21"));
        // Reads the same row through the gateway, where the suffix is the second value, to show
        // that both ways of reading agree.
        QCOMPARE(gw.GetSettingNoBukti(23).value(1), QStringLiteral("/BP23"));
    }

    // With two rows there is no single stored taxpayer to keep, so both old numbers go and the
    // input's number is used.
    void severalRowsEndAsOne()
    {
        TestDb db;
        insertProfile(QStringLiteral("011111111111000"), QStringLiteral("OLD A"));
        insertProfile(QStringLiteral("022222222222000"), QStringLiteral("OLD B"));
        ProfileStore::save(sampleInput());
        QCOMPARE(rows(QStringLiteral("PROFILE")), 1);
        const auto row = ProfileStore::load();
        QCOMPARE(row->value(QStringLiteral("NPWP")).toString(), QStringLiteral("092542943407000"));
        QCOMPARE(row->value(QStringLiteral("NPPKP")).toString(), QStringLiteral("092542943407000"));
        QCOMPARE(row->value(QStringLiteral("NAMA_WP_PROFILE")).toString(), QStringLiteral("PT MAJU JAYA"));
    }

    // With exactly one row the stored number wins: the input carries 092542943407000, yet the row
    // stays at 010000131093000 and only the other fields, such as the name, are replaced.
    void laterSaveKeepsTheNpwp()
    {
        TestDb db;
        insertProfile(QStringLiteral("010000131093000"), QStringLiteral("OLD"));
        ProfileStore::Input in = sampleInput();
        in.boxes.insert(2, QStringLiteral("NEW NAME"));
        const ProfileStore::Saved saved = ProfileStore::save(in);
        QCOMPARE(saved.npwp, QStringLiteral("010000131093000")); // the taxpayer stays the stored one
        QCOMPARE(rows(QStringLiteral("PROFILE")), 1);
        const auto row = ProfileStore::load();
        QCOMPARE(row->value(QStringLiteral("NPWP")).toString(), QStringLiteral("010000131093000"));
        QCOMPARE(row->value(QStringLiteral("NPPKP")).toString(), QStringLiteral("010000131093000"));
        QCOMPARE(row->value(QStringLiteral("NAMA_WP_PROFILE")).toString(), QStringLiteral("NEW NAME"));
    }

    // The profile and its numbering rows are one transaction: a failing
    // numbering write leaves the table as it was, old rows included.
    void failedNumberingWriteStoresNothing_data()
    {
        QTest::addColumn<int>("existing");
        QTest::newRow("empty table") << 0;
        QTest::newRow("one row") << 1;
        QTest::newRow("two rows") << 2;
    }
    void failedNumberingWriteStoresNothing()
    {
        QFETCH(int, existing);
        TestDb db;
        // The index becomes the last digit, giving 010000131093000 and then 010000131093001, so
        // the two rows have different numbers.
        for (int i = 0; i < existing; ++i)
            insertProfile(QStringLiteral("01000013109300%1").arg(i), QStringLiteral("OLD"));
        cDataGateway gw;
        // Without its table the numbering write has to fail, which makes save throw.
        gw.ExecSQL(QStringLiteral("DROP TABLE SETTING_NOBUKTI_PPH"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, ProfileStore::save(sampleInput()));
        QCOMPARE(rows(QStringLiteral("PROFILE")), existing);
        // The row count alone would miss a row that was overwritten in place; the old name shows
        // that the content was restored too.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE WHERE NAMA_WP_PROFILE = 'OLD'")).toInt(),
                 existing);
    }

    // The book year ends on the last day of the month before the start month, one year on. A start
    // on 1 March 2007 ends on 29 February 2008, while one a year later ends on the 28th. The day
    // of the start doesn't matter: 20 July gives the same end as 1 July.
    void bookYearEnd_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::newRow("January") << QDate(2007, 1, 1) << QDate(2007, 12, 31);
        QTest::newRow("March, leap year") << QDate(2007, 3, 1) << QDate(2008, 2, 29);
        QTest::newRow("March, common year") << QDate(2008, 3, 1) << QDate(2009, 2, 28);
        QTest::newRow("July") << QDate(2007, 7, 1) << QDate(2008, 6, 30);
        QTest::newRow("mid-month start") << QDate(2007, 7, 20) << QDate(2008, 6, 30);
        QTest::newRow("December") << QDate(2007, 12, 1) << QDate(2008, 11, 30);
    }
    void bookYearEnd()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QCOMPARE(ProfileStore::bookYearEnd(start), end);
    }

    void lookups()
    {
        TestDb db;
        QCOMPARE(ProfileStore::kppName(QStringLiteral("015")).value_or(QString()),
                 QStringLiteral("KPP Pratama Jakarta Tebet"));
        // Quotes and SQL words in the code are plain data: the whole text is compared with the
        // office codes and matches none. If it were joined into the query, the OR would match
        // every row.
        QVERIFY(!ProfileStore::kppName(QStringLiteral("015' OR '1'='1")).has_value());
        QVERIFY(!ProfileStore::kppName(QStringLiteral("000")).has_value());
        QVERIFY(!ProfileStore::exists());
        QVERIFY(!ProfileStore::load().has_value());
        QVERIFY(!ProfileStore::hasKppHistory()); // no table yet
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS KPP_HISTORY (ID_HSTRY INTEGER PRIMARY KEY AUTOINCREMENT, NPWP TEXT NOT NULL)"));
        // The table by itself is not a history; at least one row is needed.
        QVERIFY(!ProfileStore::hasKppHistory());
        gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES ('010000131093000')"));
        QVERIFY(ProfileStore::hasKppHistory());
    }
};

ZZ_TEST(ProfileStoreTest)
#include "profilestore_test.moc"
