#include "Register.h"

#include "frmF113306.h"
#include "frmF113307.h"
#include "frmF113308.h"

#include "common/WindowRegistry.h"

void registerPph23Windows()
{
    WindowRegistry::add(QStringLiteral("frmF113306"), [] { return new frmF113306; });
    WindowRegistry::add(QStringLiteral("frmF113307"), [] { return new frmF113307; });
    WindowRegistry::add(QStringLiteral("frmF113308"), [] { return new frmF113308; });
}
