/*
 * Ties the name of each payment window to a function that creates it. Registering builds no
 * window; each call of such a function makes a new one, which is why windows can replace each
 * other freely.
 */
#include "payments/Register.h"

#include "payments/frmDaftarPBK.h"
#include "payments/frmPBK.h"
#include "payments/frmRekafSSP.h"
#include "payments/frmSSP.h"
#include "payments/frmSSPDetail.h"

#include "common/WindowRegistry.h"

void registerPaymentWindows()
{
    WindowRegistry::add(QStringLiteral("frmSSP"), [] { return new frmSSP; });
    WindowRegistry::add(QStringLiteral("frmSSPDetail"), [] { return new frmSSPDetail; });
    WindowRegistry::add(QStringLiteral("frmDaftarPBK"), [] { return new frmDaftarPBK; });
    WindowRegistry::add(QStringLiteral("frmPBK"), [] { return new frmPBK; });
    WindowRegistry::add(QStringLiteral("frmRekafSSP"), [] { return new frmRekafSSP; });
}
