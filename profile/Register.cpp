/*
 * Adds a factory for each of four windows to the registry under its class name, so a window object
 * is created only when its factory is called.
 */
#include "profile/Register.h"

#include "profile/FrmProfile.h"
#include "profile/frmHapusSPT.h"
#include "profile/frmPindahKPP.h"
#include "profile/frmSettingSPT.h"

#include "common/WindowRegistry.h"

void registerProfileWindows()
{
    WindowRegistry::add(QStringLiteral("FrmProfile"), [] { return new FrmProfile; });
    WindowRegistry::add(QStringLiteral("frmSettingSPT"), [] { return new frmSettingSPT; });
    WindowRegistry::add(QStringLiteral("frmHapusSPT"), [] { return new frmHapusSPT; });
    WindowRegistry::add(QStringLiteral("frmPindahKPP"), [] { return new frmPindahKPP; });
}
