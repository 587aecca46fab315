/*
 * Builds the window for users, groups and menu rights and keeps its buttons and boxes in step. The
 * constructor lays out two main tabs and connects their widgets to handlers; the action buttons
 * share cmdAction_Click, which picks the operation by index. goBrowsing is the resting state, with
 * empty, locked boxes and Simpan off. onLoad puts tabs and selector on their first entry, while
 * onActivate returns to browsing and loads the menu tree. The selectors signal only the user's own
 * choices, so code that sets one also calls its handler.
 */
#include "app/frmMaintainUser.h"

#include "app/RightsTrees.h"

#include "common/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

frmMaintainUser::frmMaintainUser(QWidget *parent)
    : ChildWindow(QStringLiteral("frmMaintainUser"), QStringLiteral("Maintain User dan Hak Menu User"), HelpContext,
                  parent)
{
    auto *layout = new QVBoxLayout(this);
    sstMain = new QTabWidget(this);
    sstMain->setObjectName(QStringLiteral("sstMain"));
    // The pages need no parent here, as addTab takes them over.
    auto *userPage = new QWidget;
    auto *rightsPage = new QWidget;
    sstMain->addTab(userPage, QStringLiteral("User / Grup"));
    sstMain->addTab(rightsPage, QStringLiteral("Hak Menu User"));
    layout->addWidget(sstMain);
    buildUserTab(userPage);
    buildRightsTab(rightsPage);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const char *captions[] = {"User &Baru", "&Ubah", "&Simpan", "&Keluar", "&Hapus"};
    // The number is the Action value and selects both caption and array slot, while this list
    // gives the order on screen: 4 (Hapus) stands third, before 2 (Simpan) and 3 (Keluar). Moving
    // a button means changing this list, not the captions.
    for (int i : {0, 1, 4, 2, 3}) {
        auto *b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        cmdAction[size_t(i)] = b;
        buttons->addWidget(b);
        // `i` is captured by value, so each button keeps its own number after the loop has ended.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
    }
    layout->addLayout(buttons);

    // Connected only now because adding the first tab already emits currentChanged, and
    // sstMain_Click needs the entries of cmdAction to be filled.
    connect(sstMain, &QTabWidget::currentChanged, this, &frmMaintainUser::sstMain_Click);
    resize(760, 520);
}

void frmMaintainUser::buildUserTab(QWidget *page)
{
    auto *row = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    auto *selector = new QHBoxLayout;
    selector->addWidget(new QLabel(QStringLiteral("User/ Groups :"), page));
    cbTypeUserGroups = new QComboBox(page);
    cbTypeUserGroups->setObjectName(QStringLiteral("cbTypeUserGroups"));
    // The item data start at 1 and the positions at 0: User is position 0 with data 1, Group is
    // position 1 with data 2.
    cbTypeUserGroups->addItem(QStringLiteral("User"), 1);
    cbTypeUserGroups->addItem(QStringLiteral("Group"), 2);
    selector->addWidget(cbTypeUserGroups, 1);
    left->addLayout(selector);
    TVDATA = new QTreeWidget(page);
    TVDATA->setObjectName(QStringLiteral("TVDATA"));
    TVDATA->setHeaderHidden(true);
    left->addWidget(TVDATA, 1);
    row->addLayout(left, 2);

    sstMaintainUser = new QTabWidget(page);
    sstMaintainUser->setObjectName(QStringLiteral("sstMaintainUser"));
    auto *userTab = new QWidget;
    auto *groupTab = new QWidget;
    sstMaintainUser->addTab(userTab, QStringLiteral("User"));
    sstMaintainUser->addTab(groupTab, QStringLiteral("Groups"));
    row->addWidget(sstMaintainUser, 3);

    // A label's position is also the index of its box in txtField, so the two must keep the same
    // order: 0 is the login name, 1 and 2 the passwords, 7 the group.
    const char *labels[] = {"Nama Login", "Password", "Confirm Password", "Nomor Induk Pegawai", "Nama", "Alamat",
                            "Kota",       "Groups"};
    for (int i = 0; i < 8; ++i) {
        auto *e = new QLineEdit;
        e->setObjectName(QStringLiteral("txtField(%1)").arg(i));
        // The limit also cuts text that is set from code to 50 characters.
        e->setMaxLength(50);
        if (i == 1 || i == 2)
            e->setEchoMode(QLineEdit::Password);
        txtField[size_t(i)] = e;
    }
    auto *userGrid = new QGridLayout(userTab);
    for (int i = 0; i < 3; ++i) {
        userGrid->addWidget(new QLabel(QString::fromLatin1(labels[i])), i, 0);
        userGrid->addWidget(field(i), i, 1);
    }
    sstDetailUser = new QTabWidget(userTab);
    sstDetailUser->setObjectName(QStringLiteral("sstDetailUser"));
    auto *detail = new QWidget;
    auto *option = new QWidget;
    sstDetailUser->addTab(detail, QStringLiteral("Detail Informasi "));
    sstDetailUser->addTab(option, QStringLiteral("Option"));
    userGrid->addWidget(sstDetailUser, 3, 0, 1, 2);
    auto *detailGrid = new QGridLayout(detail);
    // The index less 3 is the row: box 3 goes to row 0 and box 7, the group, to row 4, where
    // cmdDetail joins it in column 2.
    for (int i = 3; i < 8; ++i) {
        detailGrid->addWidget(new QLabel(QString::fromLatin1(labels[i])), i - 3, 0);
        detailGrid->addWidget(field(i), i - 3, 1);
    }
    cmdDetail = new QPushButton(QStringLiteral("....."));
    cmdDetail->setObjectName(QStringLiteral("cmdDetail"));
    detailGrid->addWidget(cmdDetail, 4, 2);
    connect(cmdDetail, &QPushButton::clicked, this, &frmMaintainUser::cmdDetail_Click);
    auto *optionLayout = new QVBoxLayout(option);
    chkNonAktif = new QCheckBox(QStringLiteral("Non-Aktifkan User"));
    chkNonAktif->setObjectName(QStringLiteral("chkNonAktif"));
    optionLayout->addWidget(chkNonAktif);
    auto *note = new QLabel(QStringLiteral("Cek pada kotak untuk menon-aktifkan seorang user, sehingga user tidak "
                                           "dapat melakukan login untuk sementara."));
    note->setWordWrap(true);
    optionLayout->addWidget(note);
    optionLayout->addStretch();

    auto *groupLayout = new QVBoxLayout(groupTab);
    groupLayout->addWidget(new QLabel(QStringLiteral("Nama Group")));
    txtNamaGroup = new QLineEdit;
    txtNamaGroup->setObjectName(QStringLiteral("txtNamaGroup"));
    txtNamaGroup->setMaxLength(50);
    groupLayout->addWidget(txtNamaGroup);
    groupLayout->addWidget(new QLabel(QStringLiteral("Daftar User Suatu Group")));
    lvUserInGroup = new QTreeWidget;
    lvUserInGroup->setObjectName(QStringLiteral("lvUserInGroup"));
    lvUserInGroup->setHeaderLabels({QStringLiteral("User")});
    lvUserInGroup->setRootIsDecorated(false);
    groupLayout->addWidget(lvUserInGroup, 1);

    // `activated` is emitted when the user picks an entry, not by setCurrentIndex, which is why
    // onLoad calls the handler itself.
    connect(cbTypeUserGroups, &QComboBox::activated, this, &frmMaintainUser::cbTypeUserGroups_Click);
    // Made after both addTab calls, so building the tabs does not run the handler.
    connect(sstMaintainUser, &QTabWidget::currentChanged, this, &frmMaintainUser::sstMaintainUser_Click);
    connect(TVDATA, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) { TVDATA_NodeClick(node); });
}

void frmMaintainUser::buildRightsTab(QWidget *page)
{
    auto *row = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Daftar Menu Orvel")));
    Tv_Orvel = new MenuSourceTree(page);
    Tv_Orvel->setObjectName(QStringLiteral("Tv_Orvel"));
    // A drag is followed through two callbacks: this one raises bDrag when it starts, and onDrop
    // of the user tree hands the source object to tvUserGroupList_DragDrop.
    Tv_Orvel->onDragStart = [this] { bDrag = true; };
    left->addWidget(Tv_Orvel, 1);
    row->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *heading = new QLabel(QStringLiteral("Setting Hak Menu User"));
    // font() gives a copy, so the changed font has to be set back on the label.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    right->addWidget(heading);
    auto *note = new QLabel(QStringLiteral(
        "Untuk mengubah setting menu user, terlebih dahulu pilih User, kemudian tentukan hak menu dari User yang "
        "diinginkan (Click and Drag dari Daftar Menu Orvel yang tersedia). Untuk menghapus hak menu user, pilih "
        "menu yang akan dihapus (pada Daftar Hak Menu User), kemudian tekan tombol delete."));
    note->setWordWrap(true);
    right->addWidget(note);
    auto *selector = new QHBoxLayout;
    selector->addWidget(new QLabel(QStringLiteral("Daftar")));
    // Left empty here; onActivate and sstMain_Click put in its one entry.
    cbTypeUser = new QComboBox;
    cbTypeUser->setObjectName(QStringLiteral("cbTypeUser"));
    selector->addWidget(cbTypeUser, 1);
    right->addLayout(selector);
    tvUserGroupList = new UserDropTree;
    tvUserGroupList->setObjectName(QStringLiteral("tvUserGroupList"));
    tvUserGroupList->onDrop = [this](QObject *source) { tvUserGroupList_DragDrop(source); };
    right->addWidget(tvUserGroupList, 1);
    LblSelected = new QLabel;
    LblSelected->setObjectName(QStringLiteral("LblSelected"));
    right->addWidget(LblSelected);
    right->addWidget(new QLabel(QStringLiteral("Daftar Hak Menu User :")));
    tvListMenuUserGroup = new KeyTree;
    tvListMenuUserGroup->setObjectName(QStringLiteral("tvListMenuUserGroup"));
    tvListMenuUserGroup->onKeyDown = [this](int key) { tvListMenuUserGroup_KeyDown(key); };
    right->addWidget(tvListMenuUserGroup, 2);
    LblSelectedMenu = new QLabel;
    LblSelectedMenu->setObjectName(QStringLiteral("LblSelectedMenu"));
    right->addWidget(LblSelectedMenu);
    // Attaching the column to the page's layout also gives the page the widgets that were built
    // without a parent.
    row->addLayout(right, 1);

    connect(cbTypeUser, &QComboBox::activated, this, &frmMaintainUser::cbTypeUser_Click);
    connect(tvUserGroupList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *node) { tvUserGroupList_NodeClick(node); });
}

void frmMaintainUser::onLoad()
{
    Trap([&] {
        sstMain->setCurrentIndex(0);
        sstDetailUser->setCurrentIndex(0);
        sstMaintainUser->setCurrentIndex(0);
        // This changes the selector silently, so the handler has to be called on its own to act on
        // the new position.
        setSelector(0);
        cbTypeUserGroups_Click();
    });
}

void frmMaintainUser::onActivate()
{
    Trap([&] {
        // Each activation starts from browsing, so entries typed but not saved do not outlast it.
        goBrowsing();
        // Emptied first, so that repeated activations load the menus into an empty tree.
        Tv_Orvel->clear();
        LoadMenuTree();
        cbTypeUser->clear();
        cbTypeUser->addItem(QStringLiteral("User"));
        cbTypeUser->setCurrentIndex(0);
        cbTypeUser_Click();
    });
}

// The parameters follow the order on screen, with hapus before simpan, unlike the Action values,
// where Simpan is 2 and Hapus 4. Keluar is not switched here.
void frmMaintainUser::SetButtons(bool baru, bool ubah, bool hapus, bool simpan)
{
    cmdAction[Baru]->setEnabled(baru);
    cmdAction[Ubah]->setEnabled(ubah);
    cmdAction[Hapus]->setEnabled(hapus);
    cmdAction[Simpan]->setEnabled(simpan);
}

void frmMaintainUser::ClearFields(bool userBoxes, bool groupBox)
{
    if (userBoxes) {
        // Covers all eight boxes, the group's included. Being read-only does not matter, as that
        // bars typing and not clear().
        for (QLineEdit *e : txtField)
            e->clear();
        chkNonAktif->setChecked(false);
    }
    if (groupBox)
        txtNamaGroup->clear();
}

void frmMaintainUser::LockFields(bool userBoxes, bool groupBox, bool locked)
{
    if (userBoxes) {
        // Stops at box 6. Box 7 is set by the last line of this method, whatever the arguments
        // say.
        for (int i = 0; i < 7; ++i)
            Look::setReadOnly(field(i), locked);
        chkNonAktif->setEnabled(!locked);
        // The picker is the only way into the group box, so locking the user boxes has to disable
        // it as well.
        cmdDetail->setEnabled(!locked);
    }
    if (groupBox)
        Look::setReadOnly(txtNamaGroup, locked);
    Look::setReadOnly(field(7), true); // only the picker fills the group box
}

void frmMaintainUser::goBrowsing()
{
    // Only Simpan is off: while browsing there is nothing to save.
    SetButtons(true, true, true, false);
    ClearFields(true, true);
    LockFields(true, true, true);
    // The boxes have just been emptied, so the flag goes down with them.
    m_shown = false;
}

void frmMaintainUser::setSelector(int index)
{
    // Holds back the combo box's signals for the length of this call; the blocker restores them
    // when it goes out of scope.
    const QSignalBlocker block(cbTypeUserGroups);
    cbTypeUserGroups->setCurrentIndex(index);
}

void frmMaintainUser::cmdAction_Click(int index)
{
    switch (index) {
    case Baru:
        newEntry();
        break;
    case Ubah:
        changeEntry();
        break;
    case Simpan:
        save();
        break;
    case Keluar:
        closeWindow();
        break;
    case Hapus:
        remove();
        break;
    // Numbers outside Action do nothing.
    default:
        break;
    }
}

void frmMaintainUser::sstMain_Click(int tab)
{
    Trap([&] {
        const bool userTab = tab == 0;
        // Keluar is left out, so the window can be closed from either tab. Only visibility
        // changes: a button disabled before the switch is still disabled when the first tab comes
        // back.
        for (int i : {int(Baru), int(Ubah), int(Simpan), int(Hapus)})
            cmdAction[size_t(i)]->setVisible(userTab);
        // The selector is rebuilt on each switch to the rights tab, and its handler is called
        // directly because setCurrentIndex does not emit `activated`.
        if (!userTab) {
            cbTypeUser->clear();
            cbTypeUser->addItem(QStringLiteral("User"));
            cbTypeUser->setCurrentIndex(0);
            cbTypeUser_Click();
        }
    });
}
