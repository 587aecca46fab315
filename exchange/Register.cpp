#include "Register.h"

#include "frmEksporSSPPBK.h"
#include "frmEksportRArIvad.h"
#include "frmImportRArIvad.h"
#include "frmImporSSPPBK.h"

#include "common/WindowRegistry.h"

void registerExchangeWindows()
{
    WindowRegistry::add(QStringLiteral("frmImportRArIvad"), [] { return new frmImportRArIvad; });
    WindowRegistry::add(QStringLiteral("frmImporSSPPBK"), [] { return new frmImporSSPPBK; });
    WindowRegistry::add(QStringLiteral("frmEksportRArIvad"), [] { return new frmEksportRArIvad; });
    WindowRegistry::add(QStringLiteral("frmEksporSSPPBK"), [] { return new frmEksporSSPPBK; });
}
