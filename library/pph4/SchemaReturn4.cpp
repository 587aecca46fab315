#include "SchemaReturn4.h"

#include "Pph4Totals.h"

#include "library/cF113204.h"

void SchemaReturn4::migrate(QSqlDatabase db)
{
    cF113204::form().addColumns(db);
    Pph4Totals::install(db);
}
