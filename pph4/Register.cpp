#include "Register.h"

#include "frmF113309.h"
#include "frmF113310.h"

#include "common/WindowRegistry.h"

void registerPph4Windows()
{
    WindowRegistry::add(QStringLiteral("frmF113309"), [] { return new frmF113309; });
    WindowRegistry::add(QStringLiteral("frmF113310"), [] { return new frmF113310; });
}
