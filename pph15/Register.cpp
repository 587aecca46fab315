/*
 * Ties each window name to a factory that makes a new window without a parent on every call. The
 * names must match the editor names in frmD113209.cpp letter for letter, since a string is the
 * only link between them.
 */
#include "pph15/Register.h"

#include "pph15/frmD113209.h"
#include "pph15/frmF113205.h"
#include "pph15/frmF113313.h"
#include "pph15/frmF113314.h"
#include "pph15/frmF113315.h"
#include "pph15/frmPPhPs24.h"

#include "common/WindowRegistry.h"

void registerPph15Windows()
{
    WindowRegistry::add(QStringLiteral("frmD113209"), [] { return new frmD113209; });
    WindowRegistry::add(QStringLiteral("frmF113205"), [] { return new frmF113205; });
    WindowRegistry::add(QStringLiteral("frmF113313"), [] { return new frmF113313; });
    WindowRegistry::add(QStringLiteral("frmF113314"), [] { return new frmF113314; });
    WindowRegistry::add(QStringLiteral("frmF113315"), [] { return new frmF113315; });
    WindowRegistry::add(QStringLiteral("frmPPhPs24"), [] { return new frmPPhPs24; });
}
