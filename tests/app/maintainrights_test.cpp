/*
 * Exercises the rights tab of frmMaintainUser: choosing a user, granting menu items by dropping
 * them and revoking them with the Delete key. Rights wraps the form and its three trees, and shape
 * turns a tree into a list of texts that can be compared at once. A test fills the tables with
 * fixture before it builds Rights, then checks the trees and counts the rows of tHakMenuRArIvad to
 * see that screen and table agree.
 */
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/frmMaintainUser.h"
#include "common/MsgBox.h"
#include "library/core/cDataGateway.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
void fixture()
{
    cDataGateway gw;
    // Clears the table first so that the fixed ids 1 to 7 cannot clash with rows already there.
    gw.ExecSQL(QStringLiteral("DELETE FROM tMenuRArIvad"));
    gw.ExecSQL(QStringLiteral(
        "INSERT INTO tMenuRArIvad (ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC) VALUES"
        " (1, NULL, 'mnuPPh21', 'Pasal 21 Dan Atau 26'), (2, 'mnuPPh21', 'mnuBP21', 'Bukti Potong PPh Pasal 21'),"
        " (3, 'mnuPPh21', 'mnuSPT21', 'SPT Masa PPh Pasal 21'), (4, NULL, 'mnuCetak', 'Cetak'),"
        " (5, 'mnuHilang', 'mnuYatim', 'Tanpa Induk'), (6, NULL, 'mnuPPh22', 'Pasal 22'),"
        " (7, 'mnuPPh22', 'mnuBP22Impor', 'Bukti Pungut Impor')"));
    // budi starts without any right and ani with three; the row counts in the tests below rest on
    // this.
    gw.ExecSQL(
        QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, UAKTIF) VALUES ('budi', 'x', 'A'), ('ani', 'y', 'A')"));
    // ani holds a child whose top-level right was never written, and an item whose
    // parent is no item at all.
    gw.ExecSQL(
        QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) VALUES ('ani', 7), ('ani', 5), ('ani', 4)"));
}

// The tree as "parent/child" texts, roots alone.
QStringList shape(QTreeWidget *tree)
{
    // Lists two levels only. A root with two children gives three texts: the root, then
    // "root/child" twice, in tree order.
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        out << top->text(0);
        for (int j = 0; j < top->childCount(); ++j)
            out << top->text(0) + QLatin1Char('/') + top->child(j)->text(0);
    }
    return out;
}

// The tree pointers are looked up in the form w and belong to it, so they are valid only as long
// as this object lives.
struct Rights
{
    frmMaintainUser w;
    QTreeWidget *menu, *users, *rights;
    Rights()
    {
        w.showChild();
        w.findChild<QTabWidget *>(QStringLiteral("sstMain"))->setCurrentIndex(1);
        menu = w.findChild<QTreeWidget *>(QStringLiteral("Tv_Orvel"));
        users = w.findChild<QTreeWidget *>(QStringLiteral("tvUserGroupList"));
        rights = w.findChild<QTreeWidget *>(QStringLiteral("tvListMenuUserGroup"));
    }
    QTreeWidgetItem *find(QTreeWidget *t, const QString &text)
    {
        // Searches all levels for the exact text in the first column and takes the first hit, so
        // captions should be unique in a tree. Without a hit, value(0) gives a null pointer.
        return t->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    void chooseUser(const QString &name) { w.tvUserGroupList_NodeClick(find(users, name)); }
    // Stands in for the mouse drag: the handler is told only the source, so the item being dropped
    // must first be made the current one in the menu tree.
    void drop(const QString &caption, QObject *source = nullptr)
    {
        menu->setCurrentItem(find(menu, caption));
        w.tvUserGroupList_DragDrop(source ? source : menu);
    }
    void pressDelete(const QString &caption)
    {
        rights->setCurrentItem(find(rights, caption));
        // A real key event is sent, so the link from the tree to its key handler is tested too,
        // not just the handler.
        rights->setFocus();
        QTest::keyClick(rights, Qt::Key_Delete);
    }
};
} // namespace

class MaintainRightsTest : public QObject
{
    Q_OBJECT
private slots:
    void theTabAndItsTrees()
    {
        TestDb db;
        fixture();
        FakeHost host;
        MsgBoxScript script;
        Rights r;
        // isHidden asks for the button's own hidden flag and so does not depend on whether the
        // windows around it are on screen.
        for (int i : {0, 1, 2, 4})
            QVERIFY(r.w.findChild<QPushButton *>(QStringLiteral("cmdAction(%1)").arg(i))->isHidden());
        QVERIFY(!r.w.findChild<QPushButton *>(QStringLiteral("cmdAction(3)"))->isHidden());
        // An item whose parent is missing stands at the root instead of stopping the tree.
        QCOMPARE(shape(r.menu), (QStringList{"Pasal 21 Dan Atau 26", "Pasal 21 Dan Atau 26/Bukti Potong PPh Pasal 21",
                                             "Pasal 21 Dan Atau 26/SPT Masa PPh Pasal 21", "Cetak", "Tanpa Induk",
                                             "Pasal 22", "Pasal 22/Bukti Pungut Impor"}));
        QCOMPARE(shape(r.users), (QStringList{"budi", "ani"}));
        r.chooseUser(QStringLiteral("ani"));
        QCOMPARE(r.w.findChild<QLabel *>(QStringLiteral("LblSelected"))->text(), QStringLiteral("ani"));
        // Rows were inserted as 7, 5, 4 but appear as 4, 5, 7. The last one stands at the root
        // because ani does not hold its parent, Pasal 22.
        QCOMPARE(shape(r.rights), (QStringList{"Cetak", "Tanpa Induk", "Bukti Pungut Impor"}));
        r.chooseUser(QStringLiteral("budi"));
        // Switching users must empty the tree of ani's items.
        QCOMPARE(r.rights->topLevelItemCount(), 0);
        r.w.findChild<QTabWidget *>(QStringLiteral("sstMain"))->setCurrentIndex(0);
        QVERIFY(!r.w.findChild<QPushButton *>(QStringLiteral("cmdAction(0)"))->isHidden());
        QVERIFY(script.failures().isEmpty());
    }

    void grantByDropAndRevokeByDelete()
    {
        TestDb db;
        fixture();
        FakeHost host;
        MsgBoxScript script;
        Rights r;
        // Nothing happens before a user is chosen, or from another control.
        r.drop(QStringLiteral("Cetak"));
        r.chooseUser(QStringLiteral("budi"));
        r.drop(QStringLiteral("Cetak"), r.rights);
        // Covers both drops: one made before a user was chosen, one whose source is not the menu
        // tree.
        QCOMPARE(r.rights->topLevelItemCount(), 0);

        r.drop(QStringLiteral("SPT Masa PPh Pasal 21")); // a child brings its top-level item
        QCOMPARE(shape(r.rights), (QStringList{"Pasal 21 Dan Atau 26", "Pasal 21 Dan Atau 26/SPT Masa PPh Pasal 21"}));
        r.drop(QStringLiteral("Pasal 22")); // a top-level item brings its children
        // mid(2) skips the two entries from the earlier drop.
        QCOMPARE(shape(r.rights).mid(2), (QStringList{"Pasal 22", "Pasal 22/Bukti Pungut Impor"}));
        // This item already came in with Pasal 22, so dropping it again only brings the message.
        // The count below stays at 4, two rows from each earlier drop.
        script.answer(MsgResult::Ok, QStringLiteral("Menu Tersebut Sudah Ada"));
        r.drop(QStringLiteral("Bukti Pungut Impor"));
        QCOMPARE(script.shown().last().title, QStringLiteral("INFORMASI"));
        QCOMPARE(
            cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad WHERE UNAME = 'budi'")).toInt(),
            4);

        // Delete: a child alone; the top-level item stays without children.
        r.pressDelete(QStringLiteral("SPT Masa PPh Pasal 21"));
        QCOMPARE(r.w.findChild<QLabel *>(QStringLiteral("LblSelectedMenu"))->text(),
                 QStringLiteral("SPT Masa PPh Pasal 21"));
        QCOMPARE(shape(r.rights), (QStringList{"Pasal 21 Dan Atau 26", "Pasal 22", "Pasal 22/Bukti Pungut Impor"}));
        r.pressDelete(QStringLiteral("Pasal 22")); // with its children
        QCOMPARE(shape(r.rights), (QStringList{"Pasal 21 Dan Atau 26"}));
        // The other user was never touched.
        QCOMPARE(
            cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad WHERE UNAME = 'ani'")).toInt(),
            3);
        QVERIFY(script.failures().isEmpty());
    }

    void deleteWithoutAUserDoesNothing()
    {
        TestDb db;
        fixture();
        FakeHost host;
        MsgBoxScript script;
        Rights r;
        // Tried both by calling the handler and by a key press; the three rows from fixture must
        // survive both.
        r.w.tvListMenuUserGroup_KeyDown(46);
        QTest::keyClick(r.rights, Qt::Key_Delete);
        QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad")).toInt(), 3);
        QVERIFY(script.failures().isEmpty());
    }
};

ZZ_TEST(MaintainRightsTest)
#include "maintainrights_test.moc"
