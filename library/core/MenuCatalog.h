#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The main menu as data, read from "menu.csv" in the program folder. The main
// window is built from it, and the rights table tMenuRArIvad is filled from it.
struct MenuItemDef
{
    int level = 0;      // 0 = top menu
    QString name;       // item name, e.g. "mnuBP21"
    QString caption;    // "&" marks the access key; "-" is a separator
    QString shortcut;   // e.g. "Ctrl+L", "F2"; empty for none
    QString rightKey;   // menu-rights key, empty when the item has none
    int rightNo = 0;    // 1..61 in the fixed order of the rights keys; 0 when none
    QString code;       // written into strKdForm, empty for none
    QString subKindVar; // "intJenisBukti" or "intJenisBukti2", empty for none
    int subKindValue = 0;
    QString opens; // window name, empty for none
    bool modal = false;
    bool isSeparator() const { return caption == QLatin1String("-"); }
};

// One row of tMenuRArIvad: the item of a rights key, its top-level item's key
// (empty for a top-level item) and its caption, unique in the table.
struct MenuRightDef
{
    int id = 0;
    QString parent;
    QString child;
    QString desc;
};

namespace MenuCatalog {
// Throws LibraryError when menu.csv cannot be read or holds a line it refuses.
const QList<MenuItemDef> &items();
QStringList rightsKeys(); // the 61 keys in their fixed order
QList<MenuRightDef> rights();
// The same rows of a menu read from lines (parse).
QList<MenuRightDef> rights(const QList<MenuItemDef> &items);
// Reads another menu file (tests); items() reads programFile("menu.csv") once
// for each program folder.
// A line of another field count, with a level that is no whole number from 0
// or holding a control character throws LibraryError naming the file and the
// line's number ("File menu.csv Tidak Valid (Baris Ke: 5)").
QList<MenuItemDef> parse(const QStringList &lines);
} // namespace MenuCatalog
