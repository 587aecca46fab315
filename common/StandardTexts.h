#pragma once

// The texts Qt draws itself on the standard buttons of message boxes and
// dialogs (Yes, No, Cancel, OK, and the buttons of the file and print
// dialogs) read in Indonesian, as the program's own buttons do: "Ya",
// "Tidak", "Batal", "OK", "Buka", "Simpan", "Cetak".
namespace StandardTexts {
// Starts giving the texts (once; every window, box and dialog asks for it).
void install();
} // namespace StandardTexts
