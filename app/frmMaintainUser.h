#pragma once
#include "common/ChildWindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class MenuSourceTree;
class UserDropTree;
class KeyTree;

// Users, groups and the users' menu rights. Tab "User / Grup": accounts and
// groups are listed, entered, changed and deleted; tab "Hak Menu User": rights
// are granted by dragging a menu item onto the user tree and revoked with Delete.
class frmMaintainUser : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 10217;
    explicit frmMaintainUser(QWidget *parent = nullptr);

    int iKDGROUP = -1; // the chosen group's position; its code is "0" + the position

    enum Action { Baru = 0, Ubah = 1, Simpan = 2, Keluar = 3, Hapus = 4 };
    // User / Grup tab
    void cmdAction_Click(int index);
    void cbTypeUserGroups_Click();
    void sstMaintainUser_Click(int tab);
    void TVDATA_NodeClick(QTreeWidgetItem *node);
    void cmdDetail_Click();
    void SetButtons(bool baru, bool ubah, bool hapus, bool simpan);
    void ClearFields(bool userBoxes, bool groupBox);
    void LockFields(bool userBoxes, bool groupBox, bool locked);
    void LoadUserGroupTree(const QString &itemData);
    void RefreshUserGroupTree();
    // Hak Menu User tab
    void sstMain_Click(int tab);
    void LoadMenuTree();
    void cbTypeUser_Click();
    void tvUserGroupList_NodeClick(QTreeWidgetItem *node);
    void LoadUserMenuRights();
    void tvUserGroupList_DragDrop(QObject *source);
    void tvListMenuUserGroup_KeyDown(int keyCode);
    void RevokeMenu();

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void buildUserTab(QWidget *page);
    void buildRightsTab(QWidget *page);
    void goBrowsing();
    void newEntry();
    void changeEntry();
    void save();
    bool saveUser();
    bool saveGroup();
    void remove();
    void showUser(QTreeWidgetItem *node);
    void showGroup(QTreeWidgetItem *node);
    void setSelector(int index);
    QString selectedUser() const;
    QLineEdit *field(int i) const { return txtField[size_t(i)]; }

    bool bBaru = false;
    QString strNamaLama;
    QString strPwdLama; // null when the stored password has no value
    bool m_shown = false;
    bool bDrag = false;

    QTabWidget *sstMain;
    QComboBox *cbTypeUserGroups;
    QTreeWidget *TVDATA;
    QTabWidget *sstMaintainUser;
    QTabWidget *sstDetailUser;
    std::array<QLineEdit *, 8> txtField{};
    QPushButton *cmdDetail;
    QCheckBox *chkNonAktif;
    QLineEdit *txtNamaGroup;
    QTreeWidget *lvUserInGroup;
    std::array<QPushButton *, 5> cmdAction{};
    MenuSourceTree *Tv_Orvel;
    QComboBox *cbTypeUser;
    UserDropTree *tvUserGroupList;
    KeyTree *tvListMenuUserGroup;
    QLabel *LblSelected;
    QLabel *LblSelectedMenu;
};
