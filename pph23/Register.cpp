/*
 * Gives WindowRegistry a factory for each window listed here, keyed by its class name. The lambdas
 * create a window when called, not at registration, so registerPph23Windows has to run before one
 * is requested by name.
 */
#include "pph23/Register.h"

#include "pph23/frmD113205.h"
#include "pph23/frmF113203.h"
#include "pph23/frmF113306.h"
#include "pph23/frmF113307.h"
#include "pph23/frmF113308.h"
#include "pph23/frmListJasa.h"

#include "common/WindowRegistry.h"

void registerPph23Windows()
{
    WindowRegistry::add(QStringLiteral("frmD113205"), [] { return new frmD113205; });
    WindowRegistry::add(QStringLiteral("frmF113203"), [] { return new frmF113203; });
    WindowRegistry::add(QStringLiteral("frmListJasa"), [] { return new frmListJasa; });
    WindowRegistry::add(QStringLiteral("frmF113306"), [] { return new frmF113306; });
    WindowRegistry::add(QStringLiteral("frmF113307"), [] { return new frmF113307; });
    WindowRegistry::add(QStringLiteral("frmF113308"), [] { return new frmF113308; });
}
