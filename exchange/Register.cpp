#include "Register.h"

#include "frmImportRArIvad.h"

#include "common/WindowRegistry.h"

void registerExchangeWindows()
{
    WindowRegistry::add(QStringLiteral("frmImportRArIvad"), [] { return new frmImportRArIvad; });
}
