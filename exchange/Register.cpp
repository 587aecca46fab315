#include "Register.h"

#include "frmImportRArIvad.h"
#include "frmImporSSPPBK.h"

#include "common/WindowRegistry.h"

void registerExchangeWindows()
{
    WindowRegistry::add(QStringLiteral("frmImportRArIvad"), [] { return new frmImportRArIvad; });
    WindowRegistry::add(QStringLiteral("frmImporSSPPBK"), [] { return new frmImporSSPPBK; });
}
