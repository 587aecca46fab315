/*
 * Checks password hashing and the administration of accounts and groups. The hash tests work on
 * strings alone, while the account tests each open a TestDb, change it through cUserAdmin and read
 * the result back, partly through the class and partly with SQL of their own. They count on a
 * database that starts without accounts or groups, since the first group added is expected under
 * code 00. Rights are tied to an account by its name and accounts to a group by its code, so much
 * of the checking is about what happens to those links on a rename or a deletion.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/PasswordHash.h"
#include "library/core/cDataGateway.h"
#include "library/core/cUserAdmin.h"

#include <QTest>

namespace {
// Stores an account with the password "x", already hashed, and UAKTIF 'A'. The group is passed as
// its two-digit code, not its name. A LibraryError from AddUser is let through, which the
// duplicate check in usersAndTheirRights needs.
void addUser(const QString &name, const QString &group, const QString &nama = QString())
{
    cUserAdmin().AddUser(name, PasswordHash::hash(QStringLiteral("x")), group, QString(), nama, QString(), QString(),
                         QStringLiteral("01/01/2024"), QStringLiteral("A"));
}

// A Null code comes back as a null QString. QCOMPARE against QString() holds for an empty code as
// well, so this cannot tell the two apart.
QString codeOf(const QString &user)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT KDGROUP FROM tUserRArIvad WHERE UNAME = ?"), {user}).toString();
}

// Counts rows in the rights table without looking at the accounts, so it also sees rights whose
// account does not exist.
int rightsOf(const QString &user)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad WHERE UNAME = ?"), {user}).toInt();
}

// Writes the row directly, with no check that the account exists. The tests use this to plant
// rights under a name before, or without, an account of that name.
void grant(const QString &user, int idMenu)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) VALUES (?, ?)"), {user, idMenu});
}
} // namespace

// QTest runs each private slot as a test, except the _data slot, which feeds its rows to the test
// of the same name. Every test that needs a database builds its own TestDb, so none relies on rows
// another one left.
class UserAdminTest : public QObject
{
    Q_OBJECT
private slots:
    void passwordHashes()
    {
        const QString a = PasswordHash::hash(QStringLiteral("rahasia"));
        const QString b = PasswordHash::hash(QStringLiteral("rahasia"));
        QVERIFY(a.startsWith(QLatin1String("pbkdf2-sha256$")));
        // The fields are separated by '$': scheme, iterations, salt, digest. Section 1 of
        // "pbkdf2-sha256$120000$..." is therefore 120000.
        QVERIFY(a.section(QLatin1Char('$'), 1, 1).toInt() >= 100000);
        QVERIFY(!a.contains(QLatin1String("rahasia")));
        QVERIFY(a != b); // a salt of its own each time
        QVERIFY(PasswordHash::isHash(a));
        QVERIFY(PasswordHash::verify(QStringLiteral("rahasia"), a));
        QVERIFY(PasswordHash::verify(QStringLiteral("rahasia"), b));
        QVERIFY(!PasswordHash::verify(QStringLiteral("Rahasia"), a));
        QVERIFY(!PasswordHash::verify(a, a)); // the hash text is no password
        // An older row holding the password itself.
        QVERIFY(!PasswordHash::isHash(QStringLiteral("rahasia")));
        // A stored value that is not in hash form is compared as plain text, and case still
        // counts.
        QVERIFY(PasswordHash::verify(QStringLiteral("rahasia"), QStringLiteral("rahasia")));
        QVERIFY(!PasswordHash::verify(QStringLiteral("rahasiA"), QStringLiteral("rahasia")));
        // The third argument marks the stored value as Null. Without it, an empty stored password
        // is matched by an empty entry, as the next line shows.
        QVERIFY(!PasswordHash::verify(QString(), QString(), true)); // Null never matches
        QVERIFY(PasswordHash::verify(QString(), QString()));
        // Damaged hash forms are no hashes.
        QVERIFY(!PasswordHash::isHash(QStringLiteral("pbkdf2-sha256$abc$AAAA$AAAA")));
        // A 32-byte digest takes 44 base64 characters. With the last four cut off, the remaining
        // 40 decode to 30 bytes, so the length gives the damage away.
        QVERIFY(!PasswordHash::isHash(a.left(a.size() - 4)));
        // Salt and digest are kept from the good hash and only the count is changed. 999999999
        // still fits an int, so it has to be refused by a limit on the count, not by a failed
        // conversion.
        QVERIFY(!PasswordHash::isHash(QStringLiteral("pbkdf2-sha256$999999999$") + a.section(QLatin1Char('$'), 2)));
    }

    // Digests stored by earlier versions still verify: the derivation is
    // PBKDF2 to the byte.
    void storedDigestsStillVerify()
    {
        const QString stored = QStringLiteral("pbkdf2-sha256$120000$jzocXpsg1EduEanAO199gg==$"
                                              "1pBn3Uczu7Fb9ycH9IMhC69nuDpChWYMNUYCVkcAxdU=");
        QVERIFY(PasswordHash::verify(QStringLiteral("Rahasia Kantor 2007"), stored));
        // The iteration count is read from the stored text: this one verifies with 1000, although
        // new hashes use at least 100000. Raising the count for new hashes must not lock out older
        // rows.
        const QString fewer = QStringLiteral("pbkdf2-sha256$1000$jzocXpsg1EduEanAO199gg==$"
                                             "R5ZLgxPqCRnrpBMK8x3oG9uibeA0zhcXvU6zTMpmaRc=");
        QVERIFY(PasswordHash::verify(QString::fromUtf8("sandi-\xc3\xbc"), fewer)); // UTF-8 bytes
        QVERIFY(!PasswordHash::verify(QStringLiteral("sandi-u"), fewer));
    }

    // The derivation against published PBKDF2 vectors (HMAC-SHA1 and HMAC-SHA256).
    void derivationMeetsPublishedVectors_data()
    {
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("key");
        const int sha1 = int(QCryptographicHash::Sha1), sha256 = int(QCryptographicHash::Sha256);
        // The expected keys are written in lower-case hex because the test compares them with the
        // output of toHex(), which is lower case.
        QTest::newRow("sha1, 1") << sha1 << QByteArray("password") << QByteArray("salt") << 1
                                 << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("sha1, 2") << sha1 << QByteArray("password") << QByteArray("salt") << 2
                                 << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
        QTest::newRow("sha1, 4096") << sha1 << QByteArray("password") << QByteArray("salt") << 4096
                                    << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        // The key is 25 bytes and SHA-1 gives 20 a block, so the second block is computed and cut
        // to 5 bytes.
        QTest::newRow("sha1, two blocks")
            << sha1 << QByteArray("passwordPASSWORDpassword") << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt")
            << 4096 << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        // The explicit lengths are needed: without them QByteArray would stop at the first NUL and
        // the row would test "pass" and "sa". The 16-byte key also checks a first block cut short.
        QTest::newRow("sha1, NUL bytes") << sha1 << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                         << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
        // 64 bytes are exactly two SHA-256 blocks, so nothing is cut off here.
        QTest::newRow("sha256, 1") << sha256 << QByteArray("passwd") << QByteArray("salt") << 1
                                   << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                                 "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    }

    void derivationMeetsPublishedVectors()
    {
        QFETCH(int, algorithm);
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, key);
        // Decoded only for its length, which is the key length asked of the derivation.
        const QByteArray expected = QByteArray::fromHex(key);
        QCOMPARE(PasswordHash::pbkdf2(QCryptographicHash::Algorithm(algorithm), password, salt, iterations,
                                      int(expected.size()))
                     .toHex(),
                 key);
    }

    void usersAndTheirRights()
    {
        TestDb db;
        cUserAdmin admin;
        // The first group gets code 00, the code the accounts below are stored with.
        admin.AddGroup(QStringLiteral("Staf"));
        QVERIFY(admin.IsUserBaru(QStringLiteral("budi")));
        addUser(QStringLiteral("Budi"), QStringLiteral("00"), QStringLiteral("Budi Santoso"));
        // Names are compared without regard to case or surrounding blanks, so neither spelling
        // counts as new.
        QVERIFY(!admin.IsUserBaru(QStringLiteral("BUDI")));
        QVERIFY(!admin.IsUserBaru(QStringLiteral(" budi ")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, addUser(QStringLiteral("budi"), QStringLiteral("00")));

        QString name = QStringLiteral("Budi");
        Recordset rs = admin.GetUser(QStringLiteral("00"), name);
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("NM_USER")), QStringLiteral("Budi Santoso"));
        QCOMPARE(rs.text(QStringLiteral("URAIAN")), QStringLiteral("Staf"));
        QCOMPARE(rs.text(QStringLiteral("UAKTIF")), QStringLiteral("A"));

        // Renaming carries the rights to the new name.
        grant(QStringLiteral("Budi"), 1);
        grant(QStringLiteral("Budi"), 2);
        grant(QStringLiteral("Ani"), 3); // left behind by an account deleted long ago
        // The last argument is the present name, again found without regard to case; the first is
        // the new one. UPWD is handed back as it was read, already hashed.
        admin.UpdateUser(QStringLiteral("Ani"), rs.text(QStringLiteral("UPWD")), QStringLiteral("00"), QString(),
                         QStringLiteral("Ani"), QString(), QString(), QStringLiteral("02/02/2024"), QStringLiteral("T"),
                         QStringLiteral("budi"));
        QVERIFY(admin.IsUserBaru(QStringLiteral("Budi")));
        QCOMPARE(rightsOf(QStringLiteral("Budi")), 0);
        // 2 and not 3: the right left under the name Ani is dropped before Budi's two move over.
        // Otherwise a renamed account would pick up rights nobody gave it.
        QCOMPARE(rightsOf(QStringLiteral("Ani")), 2);
        // Updating an account that does not exist is an error, not a silent change of no rows.
        QVERIFY_THROWS_EXCEPTION(LibraryError, admin.UpdateUser(QStringLiteral("X"), QString(), QStringLiteral("00"),
                                                                QString(), QString(), QString(), QString(), QString(),
                                                                QStringLiteral("A"), QStringLiteral("nobody")));

        // Deleting takes the rights along; a new account of that name starts bare.
        admin.DeleteUser(QStringLiteral("ANI"));
        QVERIFY(admin.IsUserBaru(QStringLiteral("Ani")));
        QCOMPARE(rightsOf(QStringLiteral("Ani")), 0);
        // Planted before the account exists, so AddUser itself has to clear what is stored under
        // the name.
        grant(QStringLiteral("Citra"), 5);
        addUser(QStringLiteral("Citra"), QStringLiteral("00"));
        QCOMPARE(rightsOf(QStringLiteral("Citra")), 0);
    }

    void groupCodesFollowTheirPositions()
    {
        TestDb db;
        cUserAdmin admin;
        for (const char *g : {"Satu", "Dua", "Tiga", "Empat"})
            admin.AddGroup(QString::fromLatin1(g));
        QVERIFY(!admin.IsGroupBaru(QStringLiteral("dua")));
        QVERIFY(admin.IsGroupBaru(QStringLiteral("Lima")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, admin.AddGroup(QStringLiteral("TIGA")));
        addUser(QStringLiteral("a"), QStringLiteral("00"));
        addUser(QStringLiteral("b"), QStringLiteral("01"));
        addUser(QStringLiteral("c"), QStringLiteral("02"));
        addUser(QStringLiteral("d"), QStringLiteral("03"));

        // Dua held code 01, so the groups after it move down one: Tiga from 02 to 01, Empat from
        // 03 to 02. The accounts' codes must move with them, or c would end up in Empat and d in
        // no group.
        admin.DeleteGroup(QStringLiteral("dua"));
        Recordset g = admin.GetGroups();
        QStringList rows;
        for (g.MoveFirst(); !g.IsEOF(); g.MoveNext())
            rows << g.text(QStringLiteral("KDGROUPS")) + QLatin1Char('=') + g.text(QStringLiteral("URAIAN"));
        QCOMPARE(rows, (QStringList{"00=Satu", "01=Tiga", "02=Empat"}));
        QCOMPARE(codeOf(QStringLiteral("a")), QStringLiteral("00"));
        QCOMPARE(codeOf(QStringLiteral("b")), QString()); // its group is gone: no group, not another's
        QCOMPARE(codeOf(QStringLiteral("c")), QStringLiteral("01"));
        QCOMPARE(codeOf(QStringLiteral("d")), QStringLiteral("02"));

        admin.AddGroup(QStringLiteral("Lima"));
        QVERIFY(!admin.IsGroupBaru(QStringLiteral("lima")));
        QString d = QStringLiteral("d");
        QCOMPARE(admin.GetUser(QStringLiteral("02"), d).text(QStringLiteral("URAIAN")), QStringLiteral("Empat"));

        // A change of case alone must not be refused as a duplicate of the group's own name.
        admin.UpdateGroup(QStringLiteral("empat"), QStringLiteral("EMPAT"));
        QCOMPARE(admin.GetUser(QStringLiteral("02"), d).text(QStringLiteral("URAIAN")), QStringLiteral("EMPAT"));
    }

    void anEleventhGroupIsRefused()
    {
        TestDb db;
        cUserAdmin admin;
        // Ten groups fill the codes 00 to 09.
        for (int i = 0; i < 10; ++i)
            admin.AddGroup(QStringLiteral("Group %1").arg(i));
        try {
            admin.AddGroup(QStringLiteral("Group 10"));
            QFAIL("an eleventh group was stored");
        } catch (const LibraryError &e) {
            QVERIFY(e.description().contains(QLatin1String("10")));
        }
        // The refusal must leave nothing behind: the name is still free and the count still 10.
        QVERIFY(admin.IsGroupBaru(QStringLiteral("Group 10")));
        QCOMPARE(admin.GetGroups().RecordCount(), 10);
    }

    void firstAdministratorHoldsEveryRight()
    {
        TestDb db;
        cDataGateway gw;
        // Taken from the menu table, so the test keeps holding when menu items are added or
        // removed.
        const int items = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tMenuRArIvad")).toInt();
        cUserAdmin admin;
        QVERIFY(!admin.HasUsers());
        admin.AddFirstAdministrator(QStringLiteral("  Kepala  "), QStringLiteral("Kunci123"));
        QVERIFY(admin.HasUsers());
        // The inner join returns the account only if its code belongs to a stored group, so a
        // count of 1 proves that both were created and linked.
        Recordset u = gw.OpenRecordset(QStringLiteral("SELECT u.UNAME, u.UPWD, u.UAKTIF, g.URAIAN FROM tUserRArIvad u"
                                                      " JOIN tGroupsRArIvad g ON g.KDGROUPS = u.KDGROUP"));
        QCOMPARE(u.RecordCount(), 1);
        QCOMPARE(u.text(QStringLiteral("UNAME")), QStringLiteral("Kepala"));
        QCOMPARE(u.text(QStringLiteral("UAKTIF")), QStringLiteral("A"));
        QCOMPARE(u.text(QStringLiteral("URAIAN")), cUserAdmin::firstAdministratorGroup());
        // AddFirstAdministrator is given the password in plain text and hashes it itself, unlike
        // AddUser, whose callers here pass a hash.
        QVERIFY(PasswordHash::isHash(u.text(QStringLiteral("UPWD"))));
        QVERIFY(PasswordHash::verify(QStringLiteral("Kunci123"), u.text(QStringLiteral("UPWD"))));
        QCOMPARE(rightsOf(QStringLiteral("kepala")), items);
        // Works only while there are no accounts. The refused call must not leave its account
        // behind either.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 admin.AddFirstAdministrator(QStringLiteral("Lain"), QStringLiteral("x")));
        QVERIFY(admin.IsUserBaru(QStringLiteral("Lain")));
    }
};

ZZ_TEST(UserAdminTest)
#include "useradmin_test.moc"
