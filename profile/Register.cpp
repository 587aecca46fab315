#include "Register.h"

#include "FrmProfile.h"
#include "frmHapusSPT.h"
#include "frmPindahKPP.h"
#include "frmSettingSPT.h"

#include "common/WindowRegistry.h"

void registerProfileWindows()
{
    WindowRegistry::add(QStringLiteral("FrmProfile"), [] { return new FrmProfile; });
    WindowRegistry::add(QStringLiteral("frmSettingSPT"), [] { return new frmSettingSPT; });
    WindowRegistry::add(QStringLiteral("frmHapusSPT"), [] { return new frmHapusSPT; });
    WindowRegistry::add(QStringLiteral("frmPindahKPP"), [] { return new frmPindahKPP; });
}
