/*
 * Runs the Pasal 22 schema steps on one connection in a fixed order: tables first, then the
 * return's columns, the three totals last.
 */
#include "library/pph22/SchemaPph22.h"

#include "library/pph22/Pph22Totals.h"

#include "library/core/Schema.h"
#include "library/documents/CertificateTables.h"
#include "library/pph22/cF113202.h"

void SchemaPph22::migrate(QSqlDatabase db)
{
    CertificateTables::createFamilyTables(db, 22);
    cF113202::form().addColumns(db);
    for (const PeriodTotals *t : {&Pph22Totals::imports(), &Pph22Totals::industry(), &Pph22Totals::cigarettes()})
        t->install(db);
}
