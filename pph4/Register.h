#pragma once

// The Pasal 4 ayat (2) windows, by their names.
void registerPph4Windows();
