/*
 * Ties four window names to functions that each create a new window, so registering builds none of
 * them yet.
 */
#include "app/RegisterLogin.h"

#include "app/frmAbout.h"
#include "app/frmGroups.h"
#include "app/frmLogin.h"
#include "app/frmMaintainUser.h"

#include "common/WindowRegistry.h"

void registerLoginWindows()
{
    WindowRegistry::add(QStringLiteral("frmLogin"), [] { return new frmLogin; });
    WindowRegistry::add(QStringLiteral("frmMaintainUser"), [] { return new frmMaintainUser; });
    WindowRegistry::add(QStringLiteral("frmGroups"), [] { return new frmGroups; });
    WindowRegistry::add(QStringLiteral("frmAbout"), [] { return new frmAbout; });
}
