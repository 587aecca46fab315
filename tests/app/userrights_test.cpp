/*
 * Checks how granting and revoking a menu item spreads between a top-level item and its children.
 * Each test replaces the menu with a small one of its own, calls UserRights with an item's
 * description, and compares the keys the user then holds. A second user shows that changes stay
 * with the user named.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/UserRights.h"
#include "library/core/cDataGateway.h"

#include <QTest>

namespace {
// Two top-level items with children, and one alone.
void menuFixture()
{
    cDataGateway gw;
    // Empties the menu first, so that ids 1 to 6 are free and the descriptions can only match the
    // rows below. MENU_PARENT holds the parent's MENU_CHILD key, not its id, and is Null for a
    // top-level item.
    gw.ExecSQL(QStringLiteral("DELETE FROM tMenuRArIvad"));
    gw.ExecSQL(QStringLiteral(
        "INSERT INTO tMenuRArIvad (ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC) VALUES"
        " (1, NULL, 'mnuPPh21', 'Pasal 21 Dan Atau 26'), (2, 'mnuPPh21', 'mnuBP21', 'Bukti Potong PPh Pasal 21'),"
        " (3, 'mnuPPh21', 'mnuSPT21', 'SPT Masa PPh Pasal 21'), (4, NULL, 'mnuPPh22', 'Pasal 22'),"
        " (5, 'mnuPPh22', 'mnuBP22Impor', 'Bukti Pungut Impor'), (6, NULL, 'mnuCetak', 'Cetak')"));
    gw.ExecSQL(
        QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, UAKTIF) VALUES ('budi', 'x', 'A'), ('ani', 'y', 'A')"));
}

// Returns the keys in the order rightsOf gives them, and the comparisons below depend on that
// order. It follows the menu, not the granting: mnuBP21 is granted last yet listed before
// mnuSPT21.
QStringList held(const QString &user)
{
    QStringList keys;
    Recordset rs = UserRights::rightsOf(user);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        keys << rs.text(QStringLiteral("MENU_CHILD"));
    return keys;
}
} // namespace

class UserRightsTest : public QObject
{
    Q_OBJECT
private slots:
    void grantClosesOverParentAndChildren()
    {
        TestDb db;
        menuFixture();
        using G = UserRights::Grant;
        // A child brings its top-level item.
        QCOMPARE(UserRights::grant(QStringLiteral("budi"), QStringLiteral("SPT Masa PPh Pasal 21")), G::Granted);
        QCOMPARE(held(QStringLiteral("budi")), (QStringList{"mnuPPh21", "mnuSPT21"}));
        // A top-level item brings only the children still missing.
        QCOMPARE(UserRights::grant(QStringLiteral("budi"), QStringLiteral("Pasal 21 Dan Atau 26")), G::AlreadyHeld);
        // mnuBP21 was still missing after the call above: a top-level item already held answers
        // AlreadyHeld and adds no children. The child has to be granted by itself, here found in
        // spite of the lower case.
        QCOMPARE(UserRights::grant(QStringLiteral("budi"), QStringLiteral("bukti potong pph pasal 21")), G::Granted);
        QCOMPARE(held(QStringLiteral("budi")), (QStringList{"mnuPPh21", "mnuBP21", "mnuSPT21"}));
        // Not held yet, so the top-level item brings its child mnuBP22Impor along, and asking for
        // that child afterwards gives AlreadyHeld.
        QCOMPARE(UserRights::grant(QStringLiteral("ani"), QStringLiteral("Pasal 22")), G::Granted);
        QCOMPARE(held(QStringLiteral("ani")), (QStringList{"mnuPPh22", "mnuBP22Impor"}));
        QCOMPARE(UserRights::grant(QStringLiteral("ani"), QStringLiteral("Bukti Pungut Impor")), G::AlreadyHeld);
        QCOMPARE(UserRights::grant(QStringLiteral("ani"), QStringLiteral("Tidak Ada")), G::NoSuchItem);
        QCOMPARE(UserRights::grant(QStringLiteral("ani"), QStringLiteral("Cetak")), G::Granted);
        QCOMPARE(held(QStringLiteral("ani")), (QStringList{"mnuPPh22", "mnuBP22Impor", "mnuCetak"}));
        QCOMPARE(held(QStringLiteral("budi")).size(), 3); // the other user untouched
    }

    void revokeTakesChildrenWithTheirTopLevelItem()
    {
        TestDb db;
        menuFixture();
        // The three grants leave budi with all of Pasal 21 and Pasal 22, five items, and ani with
        // the three of Pasal 21.
        UserRights::grant(QStringLiteral("budi"), QStringLiteral("Pasal 21 Dan Atau 26"));
        UserRights::grant(QStringLiteral("budi"), QStringLiteral("Pasal 22"));
        UserRights::grant(QStringLiteral("ani"), QStringLiteral("Pasal 21 Dan Atau 26"));
        QVERIFY(UserRights::revoke(QStringLiteral("budi"), QStringLiteral("Bukti Potong PPh Pasal 21")));
        QVERIFY(UserRights::revoke(QStringLiteral("budi"), QStringLiteral("SPT Masa PPh Pasal 21")));
        // The last child gone, the top-level item stays.
        QCOMPARE(held(QStringLiteral("budi")), (QStringList{"mnuPPh21", "mnuPPh22", "mnuBP22Impor"}));
        // Revoking the top-level item removes mnuBP22Impor too, so no child is left without its
        // parent.
        QVERIFY(UserRights::revoke(QStringLiteral("budi"), QStringLiteral("PASAL 22")));
        QCOMPARE(held(QStringLiteral("budi")), (QStringList{"mnuPPh21"}));
        QVERIFY(!UserRights::revoke(QStringLiteral("budi"), QStringLiteral("Tidak Ada")));
        // ani holds the same Pasal 21 items that budi lost, and must keep all three.
        QCOMPARE(held(QStringLiteral("ani")).size(), 3);
    }
};

ZZ_TEST(UserRightsTest)
#include "userrights_test.moc"
