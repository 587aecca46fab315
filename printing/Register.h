#pragma once

// Registers the windows of the printing folder (frmCetakPPh, frmLaporData).
void registerPrintingWindows();
