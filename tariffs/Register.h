#pragma once

// Registers the windows of the tariffs folder (FrmSettingTarif, the three
// net-income lists, frmSettingPTKP, frmSettingUMP).
void registerTariffWindows();
