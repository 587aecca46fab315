/*
 * Keeps the user's menu rights as numbered flags in App().bHakMenu and turns them into enabled or
 * disabled items. LoadHakMenu fills the flags from rights rows and hands over to ApplyHakMenu,
 * which goes through the main window host. SetMenuPemungut has to run after that, since
 * ApplyHakMenu could enable the collector items again. allows() works from the same flags and the
 * log-in state, not from what the menu currently shows.
 */
#include "app/MenuRights.h"

#include "common/AppState.h"
#include "common/MainWindowHost.h"
#include "common/Services.h"
#include "library/core/MenuCatalog.h"
#include "library/core/Recordset.h"

#include <QWidget>

namespace {
const QString Pemungut = QStringLiteral("Pemungut");

bool isPemungut()
{
    return App().strJnsWP == Pemungut;
}

// The top menus a log-in unlocks; whatever sits under them needs a user.
bool isLockedTopMenu(const QString &name)
{
    return name == QLatin1String("mnuSetting") || name == QLatin1String("mnuPPh") || name == QLatin1String("mnuTools");
}

// The Pasal 22 items only a collector works with.
const char *const CollectorItems[] = {"mnuBP22Impor",  "mnuBP22Industri", "mnuBP22Rokok",
                                      "mnuDaftarBP22", "mnuSSPPBK22",     "mnuSPT22"};

bool collectorItem(const QString &name)
{
    for (const char *m : CollectorItems)
        if (name == QLatin1String(m))
            return true;
    return false;
}
} // namespace

int MenuRights::flagOf(const QString &key)
{
    // Flags count from 1 and the list from 0: the first key gives 1, and indexOf's -1 for an
    // unknown key gives 0.
    const int i = MenuCatalog::rightsKeys().indexOf(key);
    return i < 0 ? 0 : i + 1;
}

QString MenuRights::itemOf(int flag)
{
    // An item's own rightNo decides first. A flag that no item carries falls back to the key at
    // flag - 1, and value() gives an empty text outside the list.
    for (const MenuItemDef &d : MenuCatalog::items())
        if (d.rightNo == flag)
            return d.name;
    return MenuCatalog::rightsKeys().value(flag - 1);
}

bool MenuRights::allows(const QString &item)
{
    const AppState &s = App();
    auto held = [&](const MenuItemDef &d) {
        // A rightNo outside 1..61 is replaced by a look-up of the name; if that gives 0 too, the
        // item has no key and needs no right.
        const int n = d.rightNo >= 1 && d.rightNo <= 61 ? d.rightNo : flagOf(d.name);
        return n == 0 || s.bHakMenu[size_t(n)];
    };
    const QList<MenuItemDef> &items = MenuCatalog::items();
    qsizetype i = items.size() - 1;
    while (i >= 0 && items.at(i).name != item)
        --i;
    if (i < 0) // not a menu item; a rights key by itself still needs its flag
        return flagOf(item) == 0 || s.bHakMenu[size_t(flagOf(item))];
    if (!held(items.at(i)))
        return false;
    if (collectorItem(item) && !isPemungut()) // a disabled item reached another way
        return false;
    int level = items.at(i).level;
    if (level == 0 && isLockedTopMenu(item) && !s.bLoggedIn)
        return false;
    // Walks back to the ancestors, which stand before their children in the list. With levels 0,
    // 1, 2, 2 and the last item asked for, the other 2 is a sibling and skipped, then 1 and 0 are
    // checked, and level 0 ends the loop.
    for (qsizetype j = i - 1; j >= 0 && level > 0; --j) {
        const MenuItemDef &up = items.at(j);
        if (up.level >= level)
            continue;
        level = up.level;
        if (!held(up))
            return false;
        if (level == 0 && isLockedTopMenu(up.name) && !s.bLoggedIn)
            return false;
    }
    return true;
}

void LoadHakMenu(Recordset *rsHakMenu)
{
    AppState &s = App();
    // Cleared before any row is read, so no right of an earlier user survives.
    s.bHakMenu.fill(false);
    if (!rsHakMenu) {
        EnableMainMenu(false);
        return;
    }
    Trap([&] {
        const QStringList keys = MenuCatalog::rightsKeys();
        const int rows = rsHakMenu->RecordCount();
        // This leaves only the lambda: the top menus are not unlocked, but ApplyHakMenu below
        // still runs with all flags cleared.
        if (rows == 0)
            return;
        EnableMainMenu(true);
        rsHakMenu->MoveFirst();
        for (int r = 0; r < rows; ++r) {
            if (!rsHakMenu->isNull(QStringLiteral("MENU_CHILD"))) {
                const QString child = rsHakMenu->text(QStringLiteral("MENU_CHILD"));
                // The key at place k sets flag k + 1, so the first key sets flag 1. A MENU_CHILD
                // that matches no key changes nothing.
                for (int k = 0; k < keys.size() && k < 61; ++k)
                    if (keys.at(k) == child)
                        s.bHakMenu[size_t(k + 1)] = true;
            }
            rsHakMenu->MoveNext();
        }
    });
    ApplyHakMenu();
}

void ApplyHakMenu()
{
    Trap([] {
        MainWindowHost *host = mainWindowHost();
        if (!host)
            return;
        for (int n = 1; n <= 61; ++n)
            host->setMenuEnabled(MenuRights::itemOf(n), App().bHakMenu[size_t(n)]);
    });
}

void SetOptionPasal(QWidget *frmSettingSPT)
{
    Trap([&] {
        if (!frmSettingSPT)
            return;
        const struct
        {
            const char *option;
            int flag;
        } options[] = {{"Option5", 1}, {"Option6", 8}, {"Option7", 17}, {"Option3", 24}, {"Option4", 40}};
        for (const auto &o : options)
            if (QWidget *w = frmSettingSPT->findChild<QWidget *>(QString::fromLatin1(o.option)))
                w->setEnabled(App().bHakMenu[size_t(o.flag)]);
    });
}

void SetMenuPemungut()
{
    Trap([] {
        MainWindowHost *host = mainWindowHost();
        if (!host || isPemungut())
            return;
        for (const char *m : CollectorItems)
            host->setMenuEnabled(QString::fromLatin1(m), false);
    });
}

void SetMenuDbyrSdr()
{
    Trap([] {
        // Set both ways, so the item comes back when the taxpayer kind changes; SetMenuPemungut
        // only disables.
        if (MainWindowHost *host = mainWindowHost())
            host->setMenuVisible(QStringLiteral("mnuDaftarSSPImporDbyrSdr"), !isPemungut());
    });
}
