/*
 * Adds both printing windows to WindowRegistry by name; each lambda builds its window only when
 * called.
 */
#include "printing/Register.h"

#include "printing/frmCetakPPh.h"
#include "printing/frmLaporData.h"

#include "common/WindowRegistry.h"

void registerPrintingWindows()
{
    WindowRegistry::add(QStringLiteral("frmCetakPPh"), [] { return new frmCetakPPh; });
    WindowRegistry::add(QStringLiteral("frmLaporData"), [] { return new frmLaporData; });
}
