/*
 * Gives WindowRegistry a name and a factory for each of the four exchange windows; a factory
 * creates its window without a parent, and nothing is built at registration.
 */
#include "exchange/Register.h"

#include "exchange/frmEksporSSPPBK.h"
#include "exchange/frmEksportRArIvad.h"
#include "exchange/frmImporSSPPBK.h"
#include "exchange/frmImportRArIvad.h"

#include "common/WindowRegistry.h"

void registerExchangeWindows()
{
    WindowRegistry::add(QStringLiteral("frmImportRArIvad"), [] { return new frmImportRArIvad; });
    WindowRegistry::add(QStringLiteral("frmImporSSPPBK"), [] { return new frmImporSSPPBK; });
    WindowRegistry::add(QStringLiteral("frmEksportRArIvad"), [] { return new frmEksportRArIvad; });
    WindowRegistry::add(QStringLiteral("frmEksporSSPPBK"), [] { return new frmEksporSSPPBK; });
}
