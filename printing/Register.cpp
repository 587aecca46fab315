#include "Register.h"

#include "frmCetakPPh.h"
#include "frmLaporData.h"

#include "common/WindowRegistry.h"

void registerPrintingWindows()
{
    WindowRegistry::add(QStringLiteral("frmCetakPPh"), [] { return new frmCetakPPh; });
    WindowRegistry::add(QStringLiteral("frmLaporData"), [] { return new frmLaporData; });
}
