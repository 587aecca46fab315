#pragma once

// Registers the windows of the Pasal 21/26 folder (frmD113201, frmF113201,
// frmF113301, frmF113302, frmF113308_A, frmInputPTKP).
void registerPph21Windows();
