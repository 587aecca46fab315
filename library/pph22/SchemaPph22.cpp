#include "library/pph22/SchemaPph22.h"

#include "library/pph22/Pph22Totals.h"

#include "library/documents/CertificateTables.h"
#include "library/core/LibraryError.h"
#include "library/pph22/cF113202.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
void exec(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
}
} // namespace

void SchemaPph22::migrate(QSqlDatabase db)
{
    for (const CertificateForm *f : CertificateTables::family(22))
        for (const QString &sql : f->createSql())
            exec(db, sql);
    cF113202::form().addColumns(db);
    for (const PeriodTotals *t : {&Pph22Totals::imports(), &Pph22Totals::industry(), &Pph22Totals::cigarettes()})
        t->install(db);
}
