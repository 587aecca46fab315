#pragma once
// Registers the Pasal 22 windows by their names.
void registerPph22Windows();
