/*
 * Tests the PARTNER_INFO table from two sides: raw SQL shows what the database itself refuses, and
 * cPartnerInfo shows how the library reports and uses the same rule. The tests that touch the
 * table open a local TestDb first, and their expected counts hold because the table starts empty.
 * A refused row comes back as a QSqlError on the raw path and as a thrown DuplicateRowError from
 * the library. The rule for nil numbers and the one-line text helper are tested without a
 * database.
 */
#include "tests/counterparties/PartnerFixtures.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/DuplicateRowError.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The register's identity rule as the database keeps it.
class PartnerTableTest : public QObject
{
    Q_OBJECT

    static bool rawInsert(const QString &npwp, const QString &nama, const QString &alamat, bool *duplicate)
    {
        // Goes around cPartnerInfo, so no check in that class can be what refuses the row.
        cDataGateway gw;
        QSqlQuery q(gw.database());
        q.prepare(QStringLiteral(
            "INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER) VALUES (?, ?, ?)"));
        q.addBindValue(npwp);
        q.addBindValue(nama);
        q.addBindValue(alamat);
        // exec() returns false on failure and does not throw. The flag is written on success too,
        // which clears a value left by an earlier call.
        const bool ok = q.exec();
        *duplicate = !ok && isDuplicateKey(q.lastError());
        return ok;
    }

private slots:
    // The rows fix the rule from both sides: nine leading zeros with office 123 are nil, yet nine
    // zeros with office 000 and branch 456 are not, although fifteen zeros are.
    void nilNpwpRule_data()
    {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<bool>("nil");
        QTest::newRow("fifteen zeros") << "000000000000000" << true;
        QTest::newRow("nine zeros, office 123") << "000000000123000" << true;
        QTest::newRow("nine zeros, office 000, branch 456") << "000000000000456" << false;
        // The zeros and the office code fit, but the last three digits are missing, so the length
        // counts too.
        QTest::newRow("twelve characters") << "000000000123" << false;
        QTest::newRow("real") << realNpwp(1) << false;
        QTest::newRow("letters") << "000000000ABC000" << false;
    }
    void nilNpwpRule()
    {
        QFETCH(QString, npwp);
        QFETCH(bool, nil);
        QCOMPARE(cPartnerInfo::isNilNpwp(npwp), nil);
    }

    // Two nil counterparties with different names are stored, a third identical
    // one is refused; "000000000000456" is a real NPWP to the database, unique alone.
    void databaseKeepsTheIdentity_data()
    {
        // A row describes the second insert. The first one is ANI with the same number and
        // address, so the name alone can tell the two apart.
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<bool>("secondStored");
        QTest::newRow("nil, other name") << "000000000000000"
                                         << "BUDI" << true;
        QTest::newRow("nil, same name") << "000000000000000"
                                        << "ANI" << false;
        QTest::newRow("nil office, other name") << "000000000123000"
                                                << "BUDI" << true;
        QTest::newRow("nil office, same name") << "000000000123000"
                                               << "ANI" << false;
        // Twelve leading zeros do not make this number nil, so another name does not help: the
        // number is the whole key, as for realNpwp(7) below.
        QTest::newRow("office 000, other name") << "000000000000456"
                                                << "BUDI" << false;
        QTest::newRow("real, other name") << realNpwp(7) << "BUDI" << false;
    }
    void databaseKeepsTheIdentity()
    {
        QFETCH(QString, npwp);
        QFETCH(QString, secondName);
        QFETCH(bool, secondStored);
        // Locals are destroyed in reverse order, so the database outlives the table object t
        // declared further down.
        TestDb db;
        bool dup = false;
        QVERIFY(rawInsert(npwp, QStringLiteral("ANI"), QStringLiteral("JL. MAWAR 1"), &dup));
        QCOMPARE(rawInsert(npwp, secondName, QStringLiteral("JL. MAWAR 1"), &dup), secondStored);
        QCOMPARE(dup, !secondStored); // refused as a key violation, nothing else
        // The library's insert tells the refusal apart by its type.
        cPartnerInfo t;
        // This repeats the first row exactly, so it is refused whatever became of the second
        // insert.
        QVERIFY_THROWS_EXCEPTION(DuplicateRowError,
                                 t.insert(partner(npwp, QStringLiteral("ANI"), QStringLiteral("JL. MAWAR 1"))));
        QCOMPARE(t.count(), secondStored ? 2 : 1);
    }

    // For a nil number the address belongs to the identity as well, so a lookup has to match all
    // three values.
    void nilRowsDifferInAddressToo()
    {
        TestDb db;
        cPartnerInfo t;
        t.insert(partner(QStringLiteral("000000000000000"), QStringLiteral("ANI"), QStringLiteral("JL. A")));
        t.insert(partner(QStringLiteral("000000000000000"), QStringLiteral("ANI"), QStringLiteral("JL. B")));
        QVERIFY(t.hasNil(QStringLiteral("000000000000000"), QStringLiteral("ANI"), QStringLiteral("JL. B")));
        QVERIFY(!t.isRegistered(QStringLiteral("000000000000000"), QStringLiteral("ANI"), QStringLiteral("JL. C")));
        QVERIFY(t.isRegistered(realNpwp(3), QString(), QString()) == false);
    }

    // update() takes the identity the row was loaded with and then the new values. The number is
    // first kept, then changed to one that is taken, and last the loaded identity matches no row.
    void editKeepingItsOwnIdentity()
    {
        TestDb db;
        cPartnerInfo t;
        const QString real = realNpwp(5);
        t.insert(partner(real, QStringLiteral("PT SATU"), QStringLiteral("JL. SATU")));
        t.insert(partner(realNpwp(6), QStringLiteral("PT DUA"), QStringLiteral("JL. DUA")));
        Partner changed = partner(real, QStringLiteral("PT SATU BARU"), QStringLiteral("JL. SATU"), 1);
        t.update(real, QStringLiteral("PT SATU"), QStringLiteral("JL. SATU"), changed);
        QCOMPARE(t.find(real)->nama, QStringLiteral("PT SATU BARU"));
        QCOMPARE(t.count(), 2);
        // Taking another row's NPWP is refused by the database.
        changed.npwp = realNpwp(6);
        // The loaded identity carries the new name here, because the first update has already
        // renamed the row.
        QVERIFY_THROWS_EXCEPTION(DuplicateRowError,
                                 t.update(real, QStringLiteral("PT SATU BARU"), QStringLiteral("JL. SATU"), changed));
        // A loaded identity that no row has any more adds the values.
        t.update(realNpwp(9), QStringLiteral("GONE"), QStringLiteral("GONE"),
                 partner(realNpwp(9), QStringLiteral("PT TIGA"), QStringLiteral("JL. 3")));
        QCOMPARE(t.count(), 3);
    }

    void deleteTakesOnlyTheListedNilRow()
    {
        TestDb db;
        cPartnerInfo t;
        const QString nil = QStringLiteral("000000000000000");
        t.insert(partner(nil, QStringLiteral("ANI"), QStringLiteral("JL. A")));
        t.insert(partner(nil, QStringLiteral("BUDI"), QStringLiteral("JL. B")));
        // Both rows share the number, so a delete by number alone would return 2. The result is
        // the count of deleted rows, hence 0 when the same row is removed again.
        QCOMPARE(t.remove(nil, QStringLiteral("BUDI"), QStringLiteral("JL. B")), 1);
        QCOMPARE(t.remove(nil, QStringLiteral("BUDI"), QStringLiteral("JL. B")), 0);
        QCOMPARE(t.count(), 1);
        QCOMPARE(t.list(cPartnerInfo::All).front().nama, QStringLiteral("ANI"));
    }

    void listOrderAndFilter()
    {
        TestDb db;
        cPartnerInfo t;
        // The rows go in as B, Z, A, C, so the order expected below cannot be plain insertion
        // order.
        t.insert(partner(realNpwp(2), QStringLiteral("B"), QStringLiteral("X"), 1));
        t.insert(partner(QStringLiteral("000000000000000"), QStringLiteral("Z"), QStringLiteral("X"), 2));
        t.insert(partner(QStringLiteral("000000000000000"), QStringLiteral("A"), QStringLiteral("X"), 2));
        t.insert(partner(realNpwp(1), QStringLiteral("C"), QStringLiteral("X"), 3));
        const std::vector<Partner> all = t.list(cPartnerInfo::All);
        QCOMPARE(all.size(), size_t(4));
        QCOMPARE(all[0].nama, QStringLiteral("A")); // nil counterparties first, by name
        QCOMPARE(all[1].nama, QStringLiteral("Z"));
        // B is the one row of kind 1; Z and A are the two of kind 2 counted next.
        QCOMPARE(t.list(cPartnerInfo::Pemungut).size(), size_t(1));
        QCOMPARE(t.list(cPartnerInfo::BukanPemungut).size(), size_t(2)); // kind 3 only under all
    }

    void searchMatchesLiterally()
    {
        TestDb db;
        cPartnerInfo t;
        t.insert(partner(realNpwp(1), QStringLiteral("PT 100% JAYA"), QStringLiteral("X")));
        t.insert(partner(realNpwp(2), QStringLiteral("PT 1000 JAYA"), QStringLiteral("X")));
        t.insert(partner(realNpwp(3), QStringLiteral("CV A_B"), QStringLiteral("X")));
        t.insert(partner(realNpwp(4), QStringLiteral("CV AXB"), QStringLiteral("X")));
        t.insert(partner(realNpwp(5), QStringLiteral("TOKO O'NEIL"), QStringLiteral("X")));
        // As a LIKE wildcard, % would let "0%" match PT 1000 JAYA as well and give 2.
        QCOMPARE(t.search(true, QStringLiteral("0%")).size(), size_t(1));
        // An unescaped _ stands for any one character and would also find CV AXB. The lower-case
        // text shows that case is ignored.
        QCOMPARE(t.search(true, QStringLiteral("a_b")).size(), size_t(1));
        QCOMPARE(t.search(true, QStringLiteral("O'N")).size(), size_t(1));
        QCOMPARE(t.search(true, QStringLiteral("jaya")).size(), size_t(2));
        // With false the number is searched, and six digits from its middle are enough.
        QCOMPARE(t.search(false, realNpwp(3).mid(3, 6)).front().npwp, realNpwp(3));
    }

    void nullColumnsReadAsEmptyText()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER) VALUES (?)"), {realNpwp(1)});
        // find() returns an optional, so QVERIFY(p) has to stand before the first use of p; it
        // leaves the function when it fails.
        const std::optional<Partner> p = cPartnerInfo().find(realNpwp(1));
        QVERIFY(p);
        QVERIFY(p->nama.isEmpty());
        QCOMPARE(p->alamat, QString());
        QCOMPARE(p->jenis, 0);
    }

    void oneLine()
    {
        // The \r\n pair becomes one space, not two, and the blanks at both ends are dropped.
        QCOMPARE(cPartnerInfo::oneLine(QStringLiteral("  JL. MAWAR\r\nNO. 5\nRT 1 ")),
                 QStringLiteral("JL. MAWAR NO. 5 RT 1"));
    }
};

ZZ_TEST(PartnerTableTest)
#include "partner_table_test.moc"
