/*
 * Ties each Pasal 4 ayat (2) window name to a function that creates the window. The names are
 * plain strings, so a misspelt one is not noticed by the compiler.
 */
#include "pph4/Register.h"

#include "pph4/frmD113206.h"
#include "pph4/frmD113207.h"
#include "pph4/frmD113208.h"
#include "pph4/frmF113204.h"
#include "pph4/frmF113309.h"
#include "pph4/frmF113310.h"
#include "pph4/frmF113311.h"
#include "pph4/frmF113312.h"
#include "pph4/frmF113316.h"
#include "pph4/frmF113317.h"

#include "common/WindowRegistry.h"

void registerPph4Windows()
{
    // The lambda constructs the window only when it is called, each call giving a new one without
    // a parent; registering by itself names the type but builds nothing.
    WindowRegistry::add(QStringLiteral("frmD113206"), [] { return new frmD113206; });
    WindowRegistry::add(QStringLiteral("frmD113207"), [] { return new frmD113207; });
    WindowRegistry::add(QStringLiteral("frmD113208"), [] { return new frmD113208; });
    WindowRegistry::add(QStringLiteral("frmF113204"), [] { return new frmF113204; });
    WindowRegistry::add(QStringLiteral("frmF113309"), [] { return new frmF113309; });
    WindowRegistry::add(QStringLiteral("frmF113310"), [] { return new frmF113310; });
    WindowRegistry::add(QStringLiteral("frmF113311"), [] { return new frmF113311; });
    WindowRegistry::add(QStringLiteral("frmF113312"), [] { return new frmF113312; });
    WindowRegistry::add(QStringLiteral("frmF113316"), [] { return new frmF113316; });
    WindowRegistry::add(QStringLiteral("frmF113317"), [] { return new frmF113317; });
}
