#include "Register.h"

#include "FrmProfile.h"

#include "common/WindowRegistry.h"

void registerProfileWindows()
{
    WindowRegistry::add(QStringLiteral("FrmProfile"), [] { return new FrmProfile; });
}
