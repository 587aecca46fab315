#pragma once
#include "library/core/Recordset.h"

#include <QString>

// The menu rights of the users (tHakMenuRArIvad) against the menu items
// (tMenuRArIvad), as the "Hak Menu User" tab grants and revokes them. Items are
// found by their caption (MENU_DESC, unique without letter case). A top-level
// item is one whose MENU_PARENT is Null; holding a child means holding its
// top-level item too.
namespace UserRights {
Recordset menuItems();                    // ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC by ID_MENU
Recordset users();                        // UNAME, NM_USER in the table's own order
Recordset rightsOf(const QString &uname); // UNAME, MENU_PARENT, MENU_CHILD, MENU_DESC by ID_MENU

enum class Grant { AlreadyHeld, NoSuchItem, Granted };
// Grants the item with its children (a top-level item) or with its top-level
// item (a child), each at most once, in one transaction.
Grant grant(const QString &uname, const QString &caption);
// Revokes the item; a top-level item takes its children with it, a child leaves
// its top-level item. False when no item has that caption.
bool revoke(const QString &uname, const QString &caption);
} // namespace UserRights
