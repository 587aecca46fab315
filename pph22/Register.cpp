#include "Register.h"

#include "frmD113204.h"
#include "frmF113202.h"

#include "common/WindowRegistry.h"

void registerPph22Windows()
{
    WindowRegistry::add(QStringLiteral("frmD113204"), [] { return new frmD113204; });
    WindowRegistry::add(QStringLiteral("frmF113202"), [] { return new frmF113202; });
}
