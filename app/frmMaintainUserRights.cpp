// The "Hak Menu User" tab of frmMaintainUser: granting and revoking menu rights.
#include "app/frmMaintainUser.h"

#include "app/RightsTrees.h"
#include "app/UserRights.h"

#include "common/MsgBox.h"
#include "common/Services.h"

#include <QComboBox>
#include <QLabel>

// Shows the menu items and the users, and grants or revokes one menu right at a time for the user
// chosen in the user tree. Choosing a type fills the user tree, a click on a user loads that
// user's rights, and a drop or a key press changes them through UserRights. The user's name is
// asked from selectedUser() each time instead of being kept, and after a change the rights are
// read again rather than patched in the tree.
void frmMaintainUser::LoadMenuTree()
{
    Recordset rs = UserRights::menuItems();
    RightsTrees::fill(Tv_Orvel, rs, false);
}

void frmMaintainUser::cbTypeUser_Click()
{
    Trap([&] {
        tvUserGroupList->clear();
        tvListMenuUserGroup->clear();
        if (cbTypeUser->currentText() != QLatin1String("User"))
            return;
        Recordset rs = UserRights::users();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const QString name = rs.text(QStringLiteral("UNAME")).trimmed();
            RightsTrees::addNode(tvUserGroupList, nullptr, QStringLiteral("u") + name, name);
        }
    });
}

// A current item that is not selected counts as no user, so callers must be ready for an empty
// name.
QString frmMaintainUser::selectedUser() const
{
    QTreeWidgetItem *node = tvUserGroupList->currentItem();
    return node && node->isSelected() ? node->text(0).trimmed() : QString();
}

void frmMaintainUser::tvUserGroupList_NodeClick(QTreeWidgetItem *node)
{
    Trap([&] {
        if (!node || cbTypeUser->currentText() != QLatin1String("User"))
            return;
        // selectedUser() reads the tree's current item, so the clicked node has to be current
        // before the rights are loaded.
        tvUserGroupList->setCurrentItem(node);
        LblSelected->setText(node->text(0));
        LoadUserMenuRights();
    });
}

void frmMaintainUser::LoadUserMenuRights()
{
    // Cleared before the check, so without a chosen user the tree stays empty instead of keeping
    // the previous user's rights.
    tvListMenuUserGroup->clear();
    const QString user = selectedUser();
    if (user.isEmpty())
        return;
    Recordset rs = UserRights::rightsOf(user);
    RightsTrees::fill(tvListMenuUserGroup, rs, true);
    tvListMenuUserGroup->expandAll();
}

void frmMaintainUser::tvUserGroupList_DragDrop(QObject *source)
{
    Trap([&] {
        const bool fromMenu = source == Tv_Orvel;
        // Dropped before the checks, so a drop that is refused ends the drag as well.
        bDrag = false;
        if (!fromMenu || cbTypeUser->currentText() != QLatin1String("User"))
            return;
        const QString user = selectedUser();
        QTreeWidgetItem *dragged = Tv_Orvel->currentItem();
        if (user.isEmpty() || !dragged)
            return;
        if (UserRights::grant(user, dragged->text(0)) == UserRights::Grant::AlreadyHeld)
            ShowInfo(QStringLiteral("Menu Tersebut Sudah Ada"));
        LoadUserMenuRights();
    });
}

void frmMaintainUser::tvListMenuUserGroup_KeyDown(int keyCode)
{
    if (keyCode != 46 || tvListMenuUserGroup->topLevelItemCount() == 0 || selectedUser().isEmpty() ||
        !tvListMenuUserGroup->currentItem())
        return;
    RevokeMenu();
}

void frmMaintainUser::RevokeMenu()
{
    Trap([&] {
        QTreeWidgetItem *right = tvListMenuUserGroup->currentItem();
        const QString user = selectedUser();
        if (!right || user.isEmpty())
            return;
        // The reload below clears the tree and deletes the item behind right, so its text must be
        // used before that.
        LblSelectedMenu->setText(right->text(0));
        UserRights::revoke(user, right->text(0));
        LoadUserMenuRights();
    });
}
