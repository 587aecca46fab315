#include "RegisterLogin.h"

#include "frmAbout.h"
#include "frmGroups.h"
#include "frmLogin.h"
#include "frmMaintainUser.h"

#include "common/WindowRegistry.h"

void registerLoginWindows()
{
    WindowRegistry::add(QStringLiteral("frmLogin"), [] { return new frmLogin; });
    WindowRegistry::add(QStringLiteral("frmMaintainUser"), [] { return new frmMaintainUser; });
    WindowRegistry::add(QStringLiteral("frmGroups"), [] { return new frmGroups; });
    WindowRegistry::add(QStringLiteral("frmAbout"), [] { return new frmAbout; });
}
