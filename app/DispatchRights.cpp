/*
 * Asks MenuRights::allows about the item and shows a message when it refuses.
 */
#include "app/DispatchRights.h"

#include "app/MenuRights.h"

#include "common/MsgBox.h"

bool dispatchAllowed(const QString &item)
{
    if (MenuRights::allows(item))
        return true;
    ShowInfo(QStringLiteral("Anda Tidak Mempunyai Hak Untuk Membuka Menu Ini"));
    return false;
}
