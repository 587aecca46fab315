#include "library/pph22/SchemaPph22.h"

#include "library/pph22/Pph22Totals.h"

#include "library/documents/CertificateTables.h"
#include "library/core/Schema.h"
#include "library/pph22/cF113202.h"

void SchemaPph22::migrate(QSqlDatabase db)
{
    for (const CertificateForm *f : CertificateTables::family(22))
        for (const QString &sql : f->createSql())
            Schema::exec(db, sql);
    cF113202::form().addColumns(db);
    for (const PeriodTotals *t : {&Pph22Totals::imports(), &Pph22Totals::industry(), &Pph22Totals::cigarettes()})
        t->install(db);
}
