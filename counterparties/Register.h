#pragma once

// Registers the windows of the counterparties folder (frmTabelWP, frmDaftarWajibPajak,
// frmInputDataWP, frmEksportWP, frmImportWP, frmMaintainBursa, frmTambahBursa,
// frmMaintainKomoditi, frmTambahKomoditi, frmInputSKB).
void registerCounterpartyWindows();
