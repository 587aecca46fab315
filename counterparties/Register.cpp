/*
 * Fills the window registry with a factory for each counterparty window, so that a window can be
 * made from its name alone. Each lambda makes a new instance without arguments, and no window is
 * constructed by the registration code itself.
 */
#include "counterparties/Register.h"

#include "counterparties/frmDaftarWajibPajak.h"
#include "counterparties/frmEksportWP.h"
#include "counterparties/frmImportWP.h"
#include "counterparties/frmInputDataWP.h"
#include "counterparties/frmInputSKB.h"
#include "counterparties/frmMaintainBursa.h"
#include "counterparties/frmMaintainKomoditi.h"
#include "counterparties/frmTabelWP.h"

#include "common/WindowRegistry.h"

void registerCounterpartyWindows()
{
    // The keys are plain strings that the compiler does not check against the class. The picker,
    // export and import windows pass the same string to ChildWindow as their own name, so both
    // places must change together.
    WindowRegistry::add(QStringLiteral("frmTabelWP"), [] { return new frmTabelWP; });
    WindowRegistry::add(QStringLiteral("frmDaftarWajibPajak"), [] { return new frmDaftarWajibPajak; });
    WindowRegistry::add(QStringLiteral("frmInputDataWP"), [] { return new frmInputDataWP; });
    WindowRegistry::add(QStringLiteral("frmEksportWP"), [] { return new frmEksportWP; });
    WindowRegistry::add(QStringLiteral("frmImportWP"), [] { return new frmImportWP; });
    WindowRegistry::add(QStringLiteral("frmMaintainBursa"), [] { return new frmMaintainBursa; });
    WindowRegistry::add(QStringLiteral("frmTambahBursa"), [] { return new frmTambahBursa; });
    WindowRegistry::add(QStringLiteral("frmMaintainKomoditi"), [] { return new frmMaintainKomoditi; });
    WindowRegistry::add(QStringLiteral("frmTambahKomoditi"), [] { return new frmTambahKomoditi; });
    WindowRegistry::add(QStringLiteral("frmInputSKB"), [] { return new frmInputSKB; });
}
