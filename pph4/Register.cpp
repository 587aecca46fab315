#include "Register.h"

#include "frmF113309.h"

#include "common/WindowRegistry.h"

void registerPph4Windows()
{
    WindowRegistry::add(QStringLiteral("frmF113309"), [] { return new frmF113309; });
}
