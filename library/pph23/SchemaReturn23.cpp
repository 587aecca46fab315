/*
 * Adds the return's columns, then installs the running totals of its certificates.
 */
#include "library/pph23/SchemaReturn23.h"

#include "library/pph23/Pph23Totals.h"

#include "library/pph23/cF113203.h"

void SchemaReturn23::migrate(QSqlDatabase db)
{
    cF113203::form().addColumns(db);
    Pph23Totals::migrate(db);
}
