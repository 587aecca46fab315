#include "DispatchRights.h"

#include "MenuRights.h"

#include "common/MsgBox.h"

bool dispatchAllowed(const QString &item)
{
    if (MenuRights::allows(item))
        return true;
    MsgBox(QStringLiteral("Anda Tidak Mempunyai Hak Untuk Membuka Menu Ini"), MsgButtons::Ok, MsgIcon::Information,
           QStringLiteral("INFORMASI"));
    return false;
}
