#include "Register.h"

#include "frmCetakPPh.h"

#include "common/WindowRegistry.h"

void registerPrintingWindows()
{
    WindowRegistry::add(QStringLiteral("frmCetakPPh"), [] { return new frmCetakPPh; });
}
