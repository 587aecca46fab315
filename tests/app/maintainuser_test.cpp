/*
 * Drives the window for maintaining users and groups against a test database and compares what it
 * shows, asks and stores. A test builds a TestDb, the rows it needs and a FakeHost before the
 * Window, because the form reads the database and switches menu items through the host as it
 * opens. Window calls the form's handlers directly, and the replies to message boxes are queued in
 * a MsgBoxScript before the click that raises them. Results are then read from three places: the
 * form's own controls, the boxes the script recorded, and the stored rows.
 */
#include "tests/app/LoginTestDrive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/frmMaintainUser.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "library/core/PasswordHash.h"
#include "library/core/cDataGateway.h"
#include "library/core/cUserAdmin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
// Two groups; budi (Staf, an older row with its password in clear, two rights)
// and citra (Pimpinan).
void fixture()
{
    // Group codes follow the order of creation and start at zero, so Staf gets '00' and Pimpinan
    // '01'. The KDGROUP values in the rows below rely on this: a group added in front of Staf
    // would put budi and ani into that group and citra into Staf.
    cUserAdmin admin;
    admin.AddGroup(QStringLiteral("Staf"));
    admin.AddGroup(QStringLiteral("Pimpinan"));
    cDataGateway gw;
    // The rows go in by SQL and not through the form, which is how budi can have a clear password
    // and no UAKTIF value; the form itself writes a hash and 'A' or 'T'. The order budi, citra,
    // ani is the one the user tree has to show, and being unsorted it can be told apart from an
    // alphabetical one.
    gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, NIP_USER, NM_USER, Alamat, Kota, KDGROUP,"
                              " TGL_INPUT, UAKTIF) VALUES ('budi', 'lama', '123', 'Budi Santoso', 'Jl. Melati 1',"
                              " 'Bandung', '00', '01/02/2020', NULL), ('citra', 'x', '', 'Citra', '', '', '01',"
                              " '01/02/2020', 'A'), ('ani', 'y', '', 'Ani', '', '', '00', '01/02/2020', 'A')"));
    gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) VALUES ('budi', 901), ('budi', 902)"));
}

// Reads one value from a user's row. The column name is put into the SQL text because a
// placeholder can stand for a value but not for an identifier; the user name is bound. The name is
// matched without regard to case: changeUser renames budi to Budi and still finds the row as budi.
QVariant column(const QString &user, const QString &col)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT %1 FROM tUserRArIvad WHERE UNAME = ?").arg(col), {user});
}

// Owns the form and opens it on construction, so whatever the form needs at opening must exist
// before. Declared after the database, the host and the script, it is also destroyed before them.
struct Window
{
    frmMaintainUser w;
    Window() { w.showChild(); }
    // The number is part of the object name: field(0) looks for txtField(0). In these tests 0 is
    // the user name, 1 and 2 the password and its repetition, 4 the full name, 5 the address and 7
    // the group name. A number without a field gives nullptr.
    QLineEdit *field(int i) { return w.findChild<QLineEdit *>(QStringLiteral("txtField(%1)").arg(i)); }
    // Button 2 is enabled while data is being entered; 0, 1 and 4 are enabled while browsing.
    QPushButton *action(int i) { return w.findChild<QPushButton *>(QStringLiteral("cmdAction(%1)").arg(i)); }
    template <class T> T *get(const char *name) { return w.findChild<T *>(QString::fromLatin1(name)); }
    QTreeWidget *tree() { return get<QTreeWidget>("TVDATA"); }
    QTreeWidgetItem *node(QTreeWidget *t, const QString &text)
    {
        // Searches all levels and matches the full text including its case, so a user renamed to
        // Budi has to be asked for as Budi. Without a match the list is empty and value(0) gives
        // nullptr.
        const auto items = t->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.value(0);
    }
    // Calls the click handler without a mouse event; a name that is not in the tree reaches it as
    // nullptr.
    void clickNode(const QString &text) { w.TVDATA_NodeClick(node(tree(), text)); }
    // Collects the second level, root by root in display order. The roots themselves and deeper
    // nodes are left out, so one root over budi, citra and ani gives just those three names.
    QStringList children(QTreeWidget *t)
    {
        QStringList names;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            for (int j = 0; j < t->topLevelItem(i)->childCount(); ++j)
                names << t->topLevelItem(i)->child(j)->text(0);
        return names;
    }
    // Save, answering Yes, and expecting one box with the given text.
    void save(MsgBoxScript &script, const QString &expected)
    {
        // Both replies are queued before the click because the boxes come up while cmdAction_Click
        // is running. The question is expected even for data that will be refused: the checks run
        // after Yes, so a refused save shows two boxes as well.
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan?"));
        script.answer(MsgResult::Ok, expected);
        w.cmdAction_Click(frmMaintainUser::Simpan);
    }
    void pickGroup(int row)
    {
        // Set up before cmdDetail_Click, since the picker has to be answered during that call: the
        // tests read field 7 and iKDGROUP as soon as pickGroup returns.
        whenShown(QStringLiteral("frmGroups"), [row](QWidget *picker) {
            auto *list = picker->findChild<QListWidget *>(QStringLiteral("lstGroup"));
            // A negative row means Ok without a choice. clearSelection removes the selection but
            // does not move the current row.
            if (row >= 0)
                list->setCurrentRow(row);
            else
                list->clearSelection();
            click(picker, QStringLiteral("cmdOk"));
        });
        w.cmdDetail_Click();
    }
};

// A macro and not a function, because QVERIFY2 returns from the function it stands in: inside a
// helper it would leave only the helper and the test would run on. The script's failures, one per
// line, become the message.
#define NO_FAILURES(script) QVERIFY2((script).failures().isEmpty(), qPrintable((script).failures().join('\n')))
} // namespace

class MaintainUserTest : public QObject
{
    Q_OBJECT
private slots:
    void opensBrowsingTheUsers()
    {
        TestDb db;
        fixture();
        FakeHost host;
        Window win;
        QCOMPARE(win.w.windowTitle(), QStringLiteral("Maintain User dan Hak Menu User"));
        QCOMPARE(win.children(win.tree()), (QStringList{"budi", "citra", "ani"}));
        // The key is "u", the user name and the two-digit group code: u + citra + 01.
        QCOMPARE(RightsKey(win.node(win.tree(), QStringLiteral("citra"))), QStringLiteral("ucitra01"));
        QVERIFY(win.action(0)->isEnabled() && win.action(1)->isEnabled() && win.action(4)->isEnabled());
        QVERIFY(!win.action(2)->isEnabled());
        for (int i = 0; i < 8; ++i)
            QVERIFY(Look::isReadOnlyLook(win.field(i)));
        // The open form has switched these two menus off through the host.
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuFile")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuTools")));
    }

    void newUserChecksInTheirOrder()
    {
        TestDb db;
        fixture();
        FakeHost host;
        MsgBoxScript script;
        Window win;
        win.w.cmdAction_Click(frmMaintainUser::Baru);
        QVERIFY(win.action(2)->isEnabled() && !win.action(0)->isEnabled() && !win.action(1)->isEnabled());
        // Fields 0 to 6 can be typed in. Field 7 shows the group name and is filled by the picker,
        // so it stays read-only during entry too.
        for (int i = 0; i < 7; ++i)
            QVERIFY(!Look::isReadOnlyLook(win.field(i)));
        QVERIFY(Look::isReadOnlyLook(win.field(7)));

        // The name is trimmed before it is checked, so blanks alone count as no name.
        win.field(0)->setText(QStringLiteral("   "));
        win.save(script, QStringLiteral("Invalid User Name !!!"));
        // Trimmed and compared without regard to case, this is the budi of the fixture. Two rules
        // are now broken at once, no group and a name in use, and the message that comes first
        // shows which is checked first.
        win.field(0)->setText(QStringLiteral(" BUDI "));
        win.field(1)->setText(QStringLiteral("a"));
        win.save(script, QStringLiteral("Invalid Group Name !!!")); // the group before the name in use
        win.pickGroup(1);
        QCOMPARE(win.field(7)->text(), QStringLiteral("Pimpinan"));
        // Row 1 of the picker is group code 1, which the save further down stores as '01'.
        QCOMPARE(win.w.iKDGROUP, 1);
        win.save(script, QStringLiteral("User Name Is Already Exist. Try Another !!!")); // before the password
        win.field(0)->setText(QStringLiteral(" dewi "));
        // Field 1 still holds "a" from before and field 2 is empty, so the two differ.
        win.save(script, QStringLiteral("Unconfirmed Password, Try Again !!!"));
        QCOMPARE(script.shown().last().icon, MsgIcon::Critical);
        QVERIFY(win.action(2)->isEnabled()); // still entering, with what was typed
        QCOMPARE(win.field(0)->text(), QStringLiteral(" dewi "));
        // The leading blank does not count: " a" confirms "a", and the stored hash verifies
        // against "a".
        win.field(2)->setText(QStringLiteral(" a"));
        win.field(5)->setText(QStringLiteral("Jl. Mawar 2"));
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        NO_FAILURES(script);
        // The save question has Yes and No and is passed over; only boxes with a lone Ok button
        // are compared.
        for (const ShownMessage &m : script.shown())
            if (m.buttons == MsgButtons::Ok)
                QCOMPARE(m.title, QStringLiteral("INFORMASI"));

        QVERIFY(PasswordHash::verify(QStringLiteral("a"),
                                     column(QStringLiteral("dewi"), QStringLiteral("UPWD")).toString()));
        QCOMPARE(column(QStringLiteral("dewi"), QStringLiteral("KDGROUP")).toString(), QStringLiteral("01"));
        // chkNonAktif was left unticked, which stores 'A'. Ticking it stores 'T', as changeUser
        // shows.
        QCOMPARE(column(QStringLiteral("dewi"), QStringLiteral("UAKTIF")).toString(), QStringLiteral("A"));
        QCOMPARE(column(QStringLiteral("dewi"), QStringLiteral("Alamat")).toString(), QStringLiteral("Jl. Mawar 2"));
        // The date is kept as text with the day first, so it is compared as text in the same
        // format.
        QCOMPARE(column(QStringLiteral("dewi"), QStringLiteral("TGL_INPUT")).toString(),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(win.children(win.tree()).contains(QStringLiteral("dewi")));

        // Back to browsing: nothing is shown any more.
        QVERIFY(!win.action(2)->isEnabled());
        // After the save nothing is selected, so change and delete stop at a message and do not
        // act on dewi, the user just entered.
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Diubah"));
        win.w.cmdAction_Click(frmMaintainUser::Ubah);
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus"));
        win.w.cmdAction_Click(frmMaintainUser::Hapus);

        // An empty password is stored as a hash like any other.
        win.w.cmdAction_Click(frmMaintainUser::Baru);
        win.field(0)->setText(QStringLiteral("eko"));
        win.pickGroup(0);
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        QVERIFY(PasswordHash::isHash(column(QStringLiteral("eko"), QStringLiteral("UPWD")).toString()));
        // For a new user two empty fields mean an empty password; for an existing one they mean
        // that the stored password stays, see changeUser.
        QVERIFY(PasswordHash::verify(QString(), column(QStringLiteral("eko"), QStringLiteral("UPWD")).toString()));

        // "&Ok" in the picker without a choice empties the group again.
        win.w.cmdAction_Click(frmMaintainUser::Baru);
        win.field(0)->setText(QStringLiteral("fajar"));
        win.pickGroup(0);
        win.pickGroup(-1);
        QCOMPARE(win.field(7)->text(), QString());
        // -1 stands for no group. Zero could not, because it is the code of Staf, the group picked
        // just before.
        QCOMPARE(win.w.iKDGROUP, -1);
        win.save(script, QStringLiteral("Invalid Group Name !!!"));
        NO_FAILURES(script);
    }

    void changeUser()
    {
        TestDb db;
        fixture();
        FakeHost host;
        MsgBoxScript script;
        Window win;
        win.clickNode(QStringLiteral("budi"));
        QCOMPARE(win.field(0)->text(), QStringLiteral("budi"));
        // The stored password is not shown. An empty field here is what a later save takes as
        // "keep the old one".
        QCOMPARE(win.field(1)->text(), QString());
        QCOMPARE(win.field(4)->text(), QStringLiteral("Budi Santoso"));
        QCOMPARE(win.field(7)->text(), QStringLiteral("Staf"));
        QVERIFY(!win.get<QCheckBox>("chkNonAktif")->isChecked()); // UAKTIF without a value
        win.w.cmdAction_Click(frmMaintainUser::Ubah);
        QVERIFY(!Look::isReadOnlyLook(win.field(5)));
        win.field(5)->setText(QStringLiteral("Jl. Kenanga 3"));
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        // No password typed: the stored one goes back as it was, plain; the group stays.
        QCOMPARE(column(QStringLiteral("budi"), QStringLiteral("UPWD")).toString(), QStringLiteral("lama"));
        QCOMPARE(column(QStringLiteral("budi"), QStringLiteral("KDGROUP")).toString(), QStringLiteral("00"));
        QCOMPARE(column(QStringLiteral("budi"), QStringLiteral("Alamat")).toString(), QStringLiteral("Jl. Kenanga 3"));
        // budi had no value here before; saving with the box unticked writes an explicit 'A'.
        QCOMPARE(column(QStringLiteral("budi"), QStringLiteral("UAKTIF")).toString(), QStringLiteral("A"));

        struct Step
        {
            const char *name, *password, *confirm, *message;
        };
        // A change is checked in another order than a new user: empty name, differing passwords,
        // then name in use. The second row breaks both later rules, since citra exists and "baru"
        // is not "lain", and has to get the password message. The third leaves the passwords
        // empty, so just the name is at fault.
        const Step refused[] = {
            {"", "", "", "Invalid User Name !!!"},
            {"citra", "baru", "lain", "Unconfirmed Password, Try Again !!!"}, // the password before the name
            {" CITRA ", "", "", "User Name Is Already Exist. Try Another !!!"},
        };
        for (const Step &s : refused) {
            // A refused save leaves the form in entry, so each step selects budi and starts the
            // change anew. The three fields are all set again and carry nothing over from the step
            // before.
            win.clickNode(QStringLiteral("budi"));
            win.w.cmdAction_Click(frmMaintainUser::Ubah);
            win.field(0)->setText(QString::fromLatin1(s.name));
            win.field(1)->setText(QString::fromLatin1(s.password));
            win.field(2)->setText(QString::fromLatin1(s.confirm));
            win.save(script, QString::fromLatin1(s.message));
            QVERIFY(win.action(2)->isEnabled());
        }

        // Only the letter case changes: no name-in-use check; a new password is hashed.
        win.clickNode(QStringLiteral("budi"));
        win.w.cmdAction_Click(frmMaintainUser::Ubah);
        win.field(0)->setText(QStringLiteral("Budi"));
        win.field(1)->setText(QStringLiteral("Baru-1"));
        win.field(2)->setText(QStringLiteral("Baru-1"));
        win.get<QCheckBox>("chkNonAktif")->setChecked(true);
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        QCOMPARE(column(QStringLiteral("budi"), QStringLiteral("UNAME")).toString(), QStringLiteral("Budi"));
        QVERIFY(PasswordHash::verify(QStringLiteral("Baru-1"),
                                     column(QStringLiteral("budi"), QStringLiteral("UPWD")).toString()));
        QCOMPARE(column(QStringLiteral("budi"), QStringLiteral("UAKTIF")).toString(), QStringLiteral("T"));

        // A new name carries the rights along.
        win.clickNode(QStringLiteral("Budi"));
        QVERIFY(win.get<QCheckBox>("chkNonAktif")->isChecked());
        win.w.cmdAction_Click(frmMaintainUser::Ubah);
        win.field(0)->setText(QStringLiteral("budiman"));
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        cDataGateway gw;
        // Both rights were stored for budi, and the user was called Budi in between, so they have
        // to come through two renames: 2 rows under the new name, 0 under the old.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad WHERE UNAME = 'budiman'")).toInt(), 2);
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad WHERE UNAME = 'budi'")).toInt(), 0);
        NO_FAILURES(script);
    }

    void deleteUser()
    {
        TestDb db;
        fixture();
        FakeHost host;
        MsgBoxScript script;
        Window win;
        win.w.TVDATA_NodeClick(win.tree()->topLevelItem(0)); // the root shows nothing
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus"));
        win.w.cmdAction_Click(frmMaintainUser::Hapus);
        win.clickNode(QStringLiteral("budi"));
        script.answer(MsgResult::No, QStringLiteral("Apakah User Tersebut Akan Dihapus?"));
        win.w.cmdAction_Click(frmMaintainUser::Hapus);
        QCOMPARE(script.shown().last().title, QString::fromLatin1(AppTitle));
        // IsUserBaru is true when a name is still free, so false means that budi survived the No.
        QVERIFY(!cUserAdmin().IsUserBaru(QStringLiteral("budi")));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah User Tersebut Akan Dihapus?"));
        script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus"));
        // The node is not clicked again: answering No has left budi selected.
        win.w.cmdAction_Click(frmMaintainUser::Hapus);
        QVERIFY(cUserAdmin().IsUserBaru(QStringLiteral("budi")));
        // The whole table can be counted because budi's two rows were the only rights in the
        // fixture.
        QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad")).toInt(), 0);
        QCOMPARE(win.children(win.tree()), (QStringList{"citra", "ani"}));
        QCOMPARE(win.field(0)->text(), QString());
        NO_FAILURES(script);
    }

    void groups()
    {
        TestDb db;
        fixture();
        FakeHost host;
        MsgBoxScript script;
        Window win;
        auto *detail = win.get<QTabWidget>("sstMaintainUser");
        auto *selector = win.get<QComboBox>("cbTypeUserGroups");
        // Turning to the second tab switches the rest of the form with it: the selector, the
        // button captions and the tree, which now lists the groups.
        detail->setCurrentIndex(1);
        QCOMPARE(selector->currentText(), QStringLiteral("Group"));
        QCOMPARE(win.action(0)->text(), QStringLiteral("&Group Baru"));
        QCOMPARE(win.children(win.tree()), (QStringList{"Staf", "Pimpinan"}));

        win.clickNode(QStringLiteral("Staf"));
        QCOMPARE(win.get<QLineEdit>("txtNamaGroup")->text(), QStringLiteral("Staf"));
        QStringList members;
        auto *lv = win.get<QTreeWidget>("lvUserInGroup");
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            members << lv->topLevelItem(i)->text(0);
        QCOMPARE(members, (QStringList{"ani", "budi"})); // by full name

        win.w.cmdAction_Click(frmMaintainUser::Baru);
        win.save(script, QStringLiteral("Invalid Group Name !!!"));
        // Group names follow the same rule as user names: trimmed and with case ignored, this is
        // the existing Staf.
        win.get<QLineEdit>("txtNamaGroup")->setText(QStringLiteral(" staf "));
        win.save(script, QStringLiteral("Group Name Is Already Exist!!!"));
        QCOMPARE(script.shown().last().icon, MsgIcon::Critical);
        win.get<QLineEdit>("txtNamaGroup")->setText(QStringLiteral("Gudang"));
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        QCOMPARE(win.children(win.tree()), (QStringList{"Staf", "Pimpinan", "Gudang"}));
        QCOMPARE(selector->currentText(), QStringLiteral("Group"));

        // A changed group under its own name is accepted; under another's it is not.
        win.clickNode(QStringLiteral("Staf"));
        win.w.cmdAction_Click(frmMaintainUser::Ubah);
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        win.clickNode(QStringLiteral("Staf"));
        win.w.cmdAction_Click(frmMaintainUser::Ubah);
        win.get<QLineEdit>("txtNamaGroup")->setText(QStringLiteral("PIMPINAN"));
        win.save(script, QStringLiteral("Group Name Is Already Exist!!!"));
        // The refused save has left the change open, so another name can be tried without Ubah.
        win.get<QLineEdit>("txtNamaGroup")->setText(QStringLiteral("Staf Umum"));
        win.save(script, QStringLiteral("Data Berhasil Disimpan"));
        QVERIFY(!cUserAdmin().IsGroupBaru(QStringLiteral("Staf Umum")));

        // Deleting renumbers what follows; its members lose the group.
        win.clickNode(QStringLiteral("Staf Umum"));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Grup Tersebut Akan Dihapus?"));
        script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus"));
        win.w.cmdAction_Click(frmMaintainUser::Hapus);
        QCOMPARE(win.children(win.tree()), (QStringList{"Pimpinan", "Gudang"}));
        // Before the deletion Staf Umum was 00, Pimpinan 01 and Gudang 02. Pimpinan moves down to
        // 00, and citra's code goes with it from '01' to '00'. budi had '00' and has to end with
        // NULL, because that code now belongs to Pimpinan.
        QCOMPARE(column(QStringLiteral("citra"), QStringLiteral("KDGROUP")).toString(), QStringLiteral("00"));
        QVERIFY(column(QStringLiteral("budi"), QStringLiteral("KDGROUP")).isNull());

        // No to the save question brings the user list back, from the group tab too.
        win.w.cmdAction_Click(frmMaintainUser::Baru);
        win.get<QLineEdit>("txtNamaGroup")->setText(QStringLiteral("Tidak Jadi"));
        script.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Disimpan?"));
        win.w.cmdAction_Click(frmMaintainUser::Simpan);
        QVERIFY(cUserAdmin().IsGroupBaru(QStringLiteral("Tidak Jadi")));
        QCOMPARE(detail->currentIndex(), 0);
        QCOMPARE(selector->currentText(), QStringLiteral("User"));
        QCOMPARE(win.children(win.tree()), (QStringList{"budi", "citra", "ani"}));

        // A user whose group went away must be given one before a save.
        win.clickNode(QStringLiteral("budi"));
        QCOMPARE(win.field(7)->text(), QString());
        win.w.cmdAction_Click(frmMaintainUser::Ubah);
        win.save(script, QStringLiteral("Invalid Group Name !!!"));
        NO_FAILURES(script);
    }

    void anEleventhGroupIsRefused()
    {
        TestDb db;
        FakeHost host;
        // G0 to G9 fill the limit of ten exactly. The name G10 is not taken, so the refusal below
        // comes from the count and not from the name.
        for (int i = 0; i < 10; ++i)
            cUserAdmin().AddGroup(QStringLiteral("G%1").arg(i));
        MsgBoxScript script;
        Window win;
        win.get<QTabWidget>("sstMaintainUser")->setCurrentIndex(1);
        win.w.cmdAction_Click(frmMaintainUser::Baru);
        win.get<QLineEdit>("txtNamaGroup")->setText(QStringLiteral("G10"));
        win.save(script, QStringLiteral("Jumlah group sudah 10"));
        QVERIFY(cUserAdmin().IsGroupBaru(QStringLiteral("G10")));
        NO_FAILURES(script);
    }

private:
    // A null item gives an empty key, so a node that was not found shows up as a failed comparison
    // and not as a crash.
    static QString RightsKey(QTreeWidgetItem *item)
    {
        return item ? item->data(0, Qt::UserRole).toString() : QString();
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included in the same file,
// after the class; without it the meta-object code would be missing at link time.
ZZ_TEST(MaintainUserTest)
#include "maintainuser_test.moc"
