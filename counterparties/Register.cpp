#include "Register.h"

#include "frmDaftarWajibPajak.h"
#include "frmInputDataWP.h"
#include "frmTabelWP.h"

#include "common/WindowRegistry.h"

void registerCounterpartyWindows()
{
    WindowRegistry::add(QStringLiteral("frmTabelWP"), [] { return new frmTabelWP; });
    WindowRegistry::add(QStringLiteral("frmDaftarWajibPajak"), [] { return new frmDaftarWajibPajak; });
    WindowRegistry::add(QStringLiteral("frmInputDataWP"), [] { return new frmInputDataWP; });
}
