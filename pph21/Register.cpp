#include "Register.h"

#include "frmF113302.h"

#include "common/WindowRegistry.h"

void registerPph21Windows()
{
    WindowRegistry::add(QStringLiteral("frmF113302"), [] { return new frmF113302; });
}
