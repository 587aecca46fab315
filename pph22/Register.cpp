/*
 * Ties each window name to a function that creates the window, so other code can open it by string
 * alone, as the payment lists do with their editors. Registering constructs no window; each must
 * be registered before it is asked for, under exactly the name the callers use.
 */
#include "pph22/Register.h"

#include "pph22/ImportLists.h"
#include "pph22/frmD113202.h"
#include "pph22/frmD113204.h"
#include "pph22/frmF113202.h"
#include "pph22/frmF113303.h"
#include "pph22/frmF113304.h"
#include "pph22/frmF113305.h"
#include "pph22/frmPPh22Impor.h"
#include "pph22/frmPPh22Migas.h"

#include "common/WindowRegistry.h"

void registerPph22Windows()
{
    WindowRegistry::add(QStringLiteral("frmD113202"), [] { return new frmD113202; });
    WindowRegistry::add(QStringLiteral("frmD113204"), [] { return new frmD113204; });
    WindowRegistry::add(QStringLiteral("frmF113202"), [] { return new frmF113202; });
    WindowRegistry::add(QStringLiteral("frmF113303"), [] { return new frmF113303; });
    WindowRegistry::add(QStringLiteral("frmF113304"), [] { return new frmF113304; });
    WindowRegistry::add(QStringLiteral("frmF113305"), [] { return new frmF113305; });
    // One class serves two names: 0 is the final and 1 the non-final form, the same numbering as
    // the sections of frmD113202.
    WindowRegistry::add(QStringLiteral("frmPPh22MigasFinal"), [] { return new frmPPh22Migas(0); });
    WindowRegistry::add(QStringLiteral("frmPPh22MigasTdkFinal"), [] { return new frmPPh22Migas(1); });
    WindowRegistry::add(QStringLiteral("frmD113203"), [] { return new frmD113203; });
    WindowRegistry::add(QStringLiteral("frmDPPh22DbyrSdr"), [] { return new frmDPPh22DbyrSdr; });
    WindowRegistry::add(QStringLiteral("frmPPh22Impor"), [] { return new frmPPh22Impor; });
    WindowRegistry::add(QStringLiteral("frmPPh22DbyrSdr"), [] { return new frmPPh22DbyrSdr; });
}
