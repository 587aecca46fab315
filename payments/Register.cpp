#include "Register.h"

#include "frmDaftarPBK.h"
#include "frmPBK.h"
#include "frmRekafSSP.h"
#include "frmSSP.h"
#include "frmSSPDetail.h"

#include "common/WindowRegistry.h"

void registerPaymentWindows()
{
    WindowRegistry::add(QStringLiteral("frmSSP"), [] { return new frmSSP; });
    WindowRegistry::add(QStringLiteral("frmSSPDetail"), [] { return new frmSSPDetail; });
    WindowRegistry::add(QStringLiteral("frmDaftarPBK"), [] { return new frmDaftarPBK; });
    WindowRegistry::add(QStringLiteral("frmPBK"), [] { return new frmPBK; });
    WindowRegistry::add(QStringLiteral("frmRekafSSP"), [] { return new frmRekafSSP; });
}
