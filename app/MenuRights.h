#pragma once
#include <QString>

class Recordset;
class QWidget;

// The logged-in user's menu rights: 61 flags (App().bHakMenu[1..61]), one per
// rights key in the fixed order of MenuCatalog::rightsKeys(), applied to the
// main window's items through MainWindowHost.

// Sets the flags from rights rows (their MENU_CHILD) and applies them; with no
// recordset (log-out) the flags are cleared, the top menus locked and the items
// left as they are.
void LoadHakMenu(Recordset *rsHakMenu);
// Gives each keyed menu item the Enabled state of its flag.
void ApplyHakMenu();
// The Setting SPT wizard's family options follow flags 1, 8, 17, 24 and 40.
void SetOptionPasal(QWidget *frmSettingSPT);
// A taxpayer that is not "Pemungut" cannot reach the six Pasal 22 collector items.
void SetMenuPemungut();
// "Yang Dibayar Sendiri" is there only for a taxpayer that is not "Pemungut".
void SetMenuDbyrSdr();

namespace MenuRights {
int flagOf(const QString &key); // 1..61, or 0 for a text that is no rights key
QString itemOf(int flag);       // the menu item a flag enables ("MnuImporData" for "mnuImporData")
// Whether the logged-in user may open the item: the item's own rights key and
// that of every keyed menu above it must be held, and the items under the three
// top menus need a logged-in user. Items outside them (Program, Help) always may.
bool allows(const QString &item);
} // namespace MenuRights
