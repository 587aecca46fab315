/*
 * Enters the Pasal 21/26 windows in WindowRegistry by name, each with a function that builds the
 * window only when called.
 */
#include "pph21/Register.h"

#include "pph21/frmD113201.h"
#include "pph21/frmF113201.h"
#include "pph21/frmF113301.h"
#include "pph21/frmF113302.h"
#include "pph21/frmF113308_A.h"
#include "pph21/frmInputPTKP.h"

#include "common/WindowRegistry.h"

void registerPph21Windows()
{
    // The text must match what callers pass to WindowRegistry::create(); a misspelling still
    // compiles.
    WindowRegistry::add(QStringLiteral("frmD113201"), [] { return new frmD113201; });
    WindowRegistry::add(QStringLiteral("frmF113201"), [] { return new frmF113201; });
    WindowRegistry::add(QStringLiteral("frmF113301"), [] { return new frmF113301; });
    WindowRegistry::add(QStringLiteral("frmF113302"), [] { return new frmF113302; });
    WindowRegistry::add(QStringLiteral("frmF113308_A"), [] { return new frmF113308_A; });
    WindowRegistry::add(QStringLiteral("frmInputPTKP"), [] { return new frmInputPTKP; });
}
