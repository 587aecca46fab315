#pragma once

// The texts Qt draws itself read in Indonesian, as the program's own do: the
// standard buttons of message boxes and dialogs (Yes, No, Cancel, OK: "Ya",
// "Tidak", "Batal", "OK") and every label, list entry, tip and question of
// the file dialogs and of the print dialog ("Buka", "Simpan", "Cetak",
// "Lihat di:", "Nama berkas:", "Salinan", "Halaman dari" ...). The texts are
// the program's own, in its tables (StandardTextsTable.h).
namespace StandardTexts {
// Starts giving the texts (once; every window, box and dialog asks for it).
void install();
} // namespace StandardTexts
