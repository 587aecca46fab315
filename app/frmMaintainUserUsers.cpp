// The "User / Grup" tab of frmMaintainUser: users and groups.
#include "app/frmMaintainUser.h"

#include "app/RightsTrees.h"
#include "app/frmGroups.h"

#include "common/MsgBox.h"
#include "common/Services.h"
#include "library/core/Clock.h"
#include "library/core/PasswordHash.h"
#include "library/core/cDataGateway.h"
#include "library/core/cUserAdmin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {
// Browses, adds, changes and deletes users and groups, with a selector, a tree and two tabs kept
// on the same kind. Choosing a node fills the fields and sets m_shown, which changing and deleting
// require. newEntry() and changeEntry() open the fields and set bBaru, by which saving picks
// between adding and updating. A change also relies on strNamaLama, the name before editing, and
// for a user on strPwdLama and iKDGROUP, both taken from the row by showUser(). After a save or a
// delete the tree is loaded again.
constexpr int NameRole = Qt::UserRole + 1;
constexpr int CodeRole = Qt::UserRole + 2;

// Day first, as text: 5 March 2007 gives 05/03/2007. saveUser() passes it along for new and
// changed users alike.
QString today()
{
    return Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

void frmMaintainUser::cbTypeUserGroups_Click()
{
    Trap([&] {
        goBrowsing();
        LoadUserGroupTree(cbTypeUserGroups->currentData().toString());
    });
}

void frmMaintainUser::LoadUserGroupTree(const QString &itemData)
{
    TVDATA->clear();
    // Only the selector value "1" means users; any other value loads the groups and turns to the
    // second tab.
    const bool users = itemData == QLatin1String("1");
    sstMaintainUser->setCurrentIndex(users ? 0 : 1);
    // Entries hang below this root, which has no parent itself; showUser() and showGroup() use
    // that to ignore a click on it.
    QTreeWidgetItem *root = RightsTrees::addNode(TVDATA, nullptr, users ? QStringLiteral("U") : QStringLiteral("G"),
                                                 users ? QStringLiteral("User") : QStringLiteral("Group"));
    root->setExpanded(true);
    cUserAdmin admin;
    Recordset rs = users ? admin.GetUsers() : admin.GetGroups();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (users) {
            const QString name = rs.text(QStringLiteral("UNAME"));
            const QString code = rs.text(QStringLiteral("KDGROUP"));
            // The key joins a letter, the name and the group code: user ANI in group 02 gets
            // uANI02.
            QTreeWidgetItem *node = RightsTrees::addNode(TVDATA, root, QStringLiteral("u") + name + code, name);
            // The name and the code are kept apart too: a user without a group
            // has no two code characters at the end of its key.
            node->setData(0, NameRole, name);
            node->setData(0, CodeRole, code);
        } else {
            // A group node carries its code only inside the key; showGroup() works from the
            // visible name instead.
            RightsTrees::addNode(TVDATA, root, QStringLiteral("g") + rs.text(QStringLiteral("KDGROUPS")),
                                 rs.text(QStringLiteral("URAIAN")));
        }
    }
    root->setExpanded(true);
}

void frmMaintainUser::RefreshUserGroupTree()
{
    // Hidden while it is emptied and refilled, so the half-filled tree is not drawn.
    TVDATA->hide();
    cbTypeUserGroups_Click();
    TVDATA->show();
}

void frmMaintainUser::sstMaintainUser_Click(int tab)
{
    Trap([&] {
        goBrowsing();
        lvUserInGroup->clear();
        const bool groups = tab == 1;
        cmdAction[Baru]->setText(groups ? QStringLiteral("&Group Baru") : QStringLiteral("User &Baru"));
        const int want = groups ? 1 : 0;
        // Loading the tree turns the tab in its turn, so a reload is started here only when
        // selector and tab disagree.
        if (cbTypeUserGroups->currentIndex() != want) {
            setSelector(want);
            cbTypeUserGroups_Click();
        }
    });
}

void frmMaintainUser::TVDATA_NodeClick(QTreeWidgetItem *node)
{
    Trap([&] {
        goBrowsing();
        if (sstMaintainUser->currentIndex() == 0)
            showUser(node);
        else
            showGroup(node);
    });
}

void frmMaintainUser::showUser(QTreeWidgetItem *node)
{
    if (!node || !node->parent() || cbTypeUserGroups->currentData().toInt() != 1)
        return;
    QString name = node->data(0, NameRole).toString();
    Recordset rs = cUserAdmin().GetUser(node->data(0, CodeRole).toString(), name);
    if (rs.RecordCount() == 0)
        return;
    // The position in this list is the field number: 0 takes UNAME, 3 takes NIP_USER, 7 the
    // group's name. The two null places are the password and its confirmation, which are not
    // filled from the row.
    const char *columns[] = {"UNAME", nullptr, nullptr, "NIP_USER", "NM_USER", "Alamat", "Kota", "URAIAN"};
    for (int i = 0; i < 8; ++i)
        if (columns[i] && !rs.isNull(QString::fromLatin1(columns[i])))
            field(i)->setText(rs.text(QString::fromLatin1(columns[i])));
    // saveUser() writes the same letters back: T when the box is ticked, A when it is not.
    chkNonAktif->setChecked(rs.text(QStringLiteral("UAKTIF")) == QLatin1String("T"));
    // Kept in its stored form, because saveUser() hands it back unchanged when no new password is
    // typed.
    strPwdLama = rs.isNull(QStringLiteral("UPWD")) ? QString() : rs.text(QStringLiteral("UPWD"));
    if (!rs.isNull(QStringLiteral("UPWD")) && strPwdLama.isNull())
        strPwdLama = QStringLiteral(""); // an empty password stays an empty text, not Null
    bool ok = false;
    // Kept as a number, so 02 becomes 2. A missing or non-numeric code gives -1, which saveUser()
    // refuses as no group.
    const int code = rs.text(QStringLiteral("KDGROUP")).toInt(&ok);
    iKDGROUP = ok ? code : -1;
    m_shown = true;
}

void frmMaintainUser::showGroup(QTreeWidgetItem *node)
{
    lvUserInGroup->clear();
    if (!node || !node->parent() || cbTypeUserGroups->currentData().toInt() != 2)
        return;
    txtNamaGroup->setText(node->text(0));
    cDataGateway gw;
    // The group is found by its name and its users are joined by code. A group without users gives
    // no rows: the list stays empty, but the group still counts as shown.
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT u.UNAME FROM tUserRArIvad u INNER JOIN tGroupsRArIvad g"
                                                   " ON u.KDGROUP = g.KDGROUPS WHERE g.URAIAN = ? ORDER BY u.NM_USER"),
                                    {node->text(0)});
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        new QTreeWidgetItem(lvUserInGroup, {rs.text(QStringLiteral("UNAME"))});
    m_shown = true;
}

void frmMaintainUser::newEntry()
{
    SetButtons(false, false, false, true);
    bBaru = true;
    if (sstMaintainUser->currentIndex() == 0) {
        ClearFields(true, true);
        LockFields(true, false, false);
        // No group chosen yet; saving is refused until cmdDetail_Click() has set one.
        iKDGROUP = -1;
        field(0)->setFocus();
    } else {
        ClearFields(true, true);
        lvUserInGroup->clear();
        LockFields(false, true, false);
        txtNamaGroup->setFocus();
    }
}

void frmMaintainUser::changeEntry()
{
    if (!m_shown) {
        ShowInfo(QStringLiteral("Pilih Data Yang Akan Diubah"));
        return;
    }
    SetButtons(false, false, false, true);
    bBaru = false;
    // Taken before typing starts: the update needs the old name beside the new one, and the
    // duplicate check compares the two. On the group tab it is replaced below by the group's name.
    strNamaLama = field(0)->text().trimmed();
    // Starts empty, so a newly typed password has to be typed a second time before saveUser()
    // accepts it.
    field(2)->clear();
    if (sstMaintainUser->currentIndex() == 0) {
        LockFields(true, false, false);
        field(0)->selectAll();
        field(0)->setFocus();
    } else {
        LockFields(false, true, false);
        strNamaLama = txtNamaGroup->text().trimmed();
        txtNamaGroup->selectAll();
        txtNamaGroup->setFocus();
    }
}

void frmMaintainUser::save()
{
    Trap([&] {
        if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan?"), MsgButtons::YesNo, MsgIcon::Question,
                   QStringLiteral("KONFIRMASI")) != MsgResult::Yes) {
            // Any answer but Yes gives up the save and returns to the user list, from the group
            // tab too.
            setSelector(0);
            cbTypeUserGroups_Click();
            goBrowsing();
            return;
        }
        const bool saved = sstMaintainUser->currentIndex() == 0 ? saveUser() : saveGroup();
        if (!saved)
            return; // refused: the window stays in entry with what was typed
        ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
        goBrowsing();
    });
}

// Every check returns false before anything is written, so a refused entry leaves the stored data
// as it was. The group's text and its number must both be present, since the text alone gives no
// code to store.
bool frmMaintainUser::saveUser()
{
    const QString name = field(0)->text().trimmed();
    const QString password = field(1)->text().trimmed();
    const QString confirm = field(2)->text().trimmed();
    const QString aktif = chkNonAktif->isChecked() ? QStringLiteral("T") : QStringLiteral("A");
    cUserAdmin admin;
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("Invalid User Name !!!"));
        return false;
    }
    if (field(7)->text().isEmpty() || iKDGROUP < 0) {
        ShowInfo(QStringLiteral("Invalid Group Name !!!"));
        return false;
    }
    // Puts back the leading zero that was lost when the code became a number: 2 becomes 02.
    const QString code = QStringLiteral("0%1").arg(iKDGROUP);
    if (bBaru) {
        // IsUserBaru() answers true when the name is still free.
        if (!admin.IsUserBaru(name)) {
            ShowInfo(QStringLiteral("User Name Is Already Exist. Try Another !!!"));
            field(0)->setFocus();
            return false;
        }
        if (password != confirm) {
            ShowInfo(QStringLiteral("Unconfirmed Password, Try Again !!!"), MsgIcon::Critical);
            field(2)->setFocus();
            return false;
        }
        admin.AddUser(name, PasswordHash::hash(password), code, field(3)->text(), field(4)->text(), field(5)->text(),
                      field(6)->text(), today(), aktif);
    } else {
        // An empty password on a change means "keep the old one", so there is nothing to confirm.
        if (!password.isEmpty() && password != confirm) {
            ShowInfo(QStringLiteral("Unconfirmed Password, Try Again !!!"), MsgIcon::Critical);
            field(2)->setFocus();
            return false;
        }
        // Letter case is ignored so that a user may go from ANI to Ani; otherwise the user's own
        // row could count as the duplicate.
        if (name.compare(strNamaLama, Qt::CaseInsensitive) != 0 && !admin.IsUserBaru(name)) {
            ShowInfo(QStringLiteral("User Name Is Already Exist. Try Another !!!"));
            field(0)->selectAll();
            field(0)->setFocus();
            return false;
        }
        // strPwdLama is already in stored form and must not be hashed again; only newly typed text
        // goes through the hash.
        admin.UpdateUser(name, password.isEmpty() ? strPwdLama : PasswordHash::hash(password), code, field(3)->text(),
                         field(4)->text(), field(5)->text(), field(6)->text(), today(), aktif, strNamaLama);
    }
    setSelector(0);
    cbTypeUserGroups_Click();
    return true;
}

bool frmMaintainUser::saveGroup()
{
    const QString name = txtNamaGroup->text().trimmed();
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("Invalid Group Name !!!"));
        return false;
    }
    cUserAdmin admin;
    // A changed group may keep its own name (in any letter case).
    const bool ownName = !bBaru && name.compare(strNamaLama, Qt::CaseInsensitive) == 0;
    if (!ownName && !admin.IsGroupBaru(name)) {
        QApplication::beep();
        ShowInfo(QStringLiteral("Group Name Is Already Exist!!!"), MsgIcon::Critical);
        txtNamaGroup->setFocus();
        return false;
    }
    if (bBaru)
        admin.AddGroup(name);
    else
        admin.UpdateGroup(strNamaLama, name);
    Look::setReadOnly(txtNamaGroup, true);
    // Stays on the groups, so the reloaded tree shows the saved name.
    setSelector(1);
    cbTypeUserGroups_Click();
    return true;
}

void frmMaintainUser::remove()
{
    Trap([&] {
        if (!m_shown) {
            ShowInfo(QStringLiteral("Pilih Data Yang Akan Dihapus"));
            return;
        }
        const bool user = sstMaintainUser->currentIndex() == 0;
        const QString question = user ? QStringLiteral("Apakah User Tersebut Akan Dihapus?")
                                      : QStringLiteral("Apakah Grup Tersebut Akan Dihapus?");
        if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return;
        if (user)
            cUserAdmin().DeleteUser(field(0)->text().trimmed());
        else
            cUserAdmin().DeleteGroup(txtNamaGroup->text().trimmed());
        // The name to delete is read from these fields, so they are cleared only after the delete
        // has gone through.
        ClearFields(true, true);
        LockFields(true, true, true);
        lvUserInGroup->clear();
        RefreshUserGroupTree();
        ShowInfo(QStringLiteral("Data Berhasil Dihapus"));
    });
}

void frmMaintainUser::cmdDetail_Click()
{
    Trap([&] {
        Recordset rs = cUserAdmin().GetGroups();
        if (rs.RecordCount() == 0)
            return;
        // The dialog may be destroyed while it is shown. The QPointer then turns null, and neither
        // the choice nor the delete below touches a dead object.
        QPointer<frmGroups> picker = new frmGroups;
        picker->FillList(rs);
        picker->showModal(this);
        if (!picker)
            return;
        // Without a taken choice the group stays as it was. Name and number are set together,
        // because saveUser() asks for both.
        if (picker->bTaken) {
            field(7)->setText(picker->strChosen);
            iKDGROUP = picker->iChosen;
            if (picker->bFocusSave)
                cmdAction[Simpan]->setFocus();
        }
        delete picker.data();
    });
}
