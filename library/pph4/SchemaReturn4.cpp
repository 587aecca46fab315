/*
 * Adds the form's columns first, then installs the running totals.
 */
#include "library/pph4/SchemaReturn4.h"

#include "library/pph4/Pph4Totals.h"

#include "library/pph4/cF113204.h"

void SchemaReturn4::migrate(QSqlDatabase db)
{
    cF113204::form().addColumns(db);
    Pph4Totals::install(db);
}
