#pragma once

// Registers the Pasal 23/26 windows under their names.
void registerPph23Windows();
