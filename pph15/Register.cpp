#include "Register.h"

#include "frmF113313.h"
#include "frmF113314.h"
#include "frmF113315.h"

#include "common/WindowRegistry.h"

void registerPph15Windows()
{
    WindowRegistry::add(QStringLiteral("frmF113313"), [] { return new frmF113313; });
    WindowRegistry::add(QStringLiteral("frmF113314"), [] { return new frmF113314; });
    WindowRegistry::add(QStringLiteral("frmF113315"), [] { return new frmF113315; });
}
