/*
 * Ties each window name to a function that creates the window when called.
 */
#include "tariffs/Register.h"

#include "tariffs/FrmSettingTarif.h"
#include "tariffs/frmNettoPPh23.h"
#include "tariffs/frmSettingPTKP.h"
#include "tariffs/frmSettingUMP.h"

#include "common/WindowRegistry.h"

void registerTariffWindows()
{
    WindowRegistry::add(QStringLiteral("FrmSettingTarif"), [] { return new FrmSettingTarif; });
    // The three net-income lists share one class; the list given to the constructor tells them
    // apart, so each needs a name of its own.
    WindowRegistry::add(QStringLiteral("frmNettoPPh23"), [] { return new frmNettoPPh23(NetIncomeList::Kep170); });
    WindowRegistry::add(QStringLiteral("frmNettoPPh23Per1782006"),
                        [] { return new frmNettoPPh23(NetIncomeList::Per178); });
    WindowRegistry::add(QStringLiteral("frmNettoPPh23Per702007"),
                        [] { return new frmNettoPPh23(NetIncomeList::Per70); });
    WindowRegistry::add(QStringLiteral("frmSettingPTKP"), [] { return new frmSettingPTKP; });
    WindowRegistry::add(QStringLiteral("frmSettingUMP"), [] { return new frmSettingUMP; });
}
