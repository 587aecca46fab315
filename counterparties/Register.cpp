#include "Register.h"

#include "frmDaftarWajibPajak.h"
#include "frmEksportWP.h"
#include "frmImportWP.h"
#include "frmInputDataWP.h"
#include "frmInputSKB.h"
#include "frmMaintainBursa.h"
#include "frmMaintainKomoditi.h"
#include "frmTabelWP.h"

#include "common/WindowRegistry.h"

void registerCounterpartyWindows()
{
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
