#include "SchemaReturn23.h"

#include "Pph23Totals.h"

#include "library/cF113203.h"

void SchemaReturn23::migrate(QSqlDatabase db)
{
    cF113203::form().addColumns(db);
    Pph23Totals::migrate(db);
}
