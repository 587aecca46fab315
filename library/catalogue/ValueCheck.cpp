/*
 * Finds cells that break the ranges in ValueRules and refuses the file with the table, column and
 * row of the first one. admit() holds the full sequence: check the stored values, rebuild the
 * running totals, then check the sums. The order matters, since the totals are computed from the
 * documents and should be summed only after their values have passed.
 */
#include "library/core/ValueCheck.h"

#include "library/catalogue/ValueRules.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/documents/PeriodTotals.h"

#include <QSqlQuery>
#include <QStringList>

using ValueRules::Rule;
using ValueRules::runningTotals;

ValueCheck::Finding ValueCheck::firstFault(QSqlDatabase db)
{
    // The order of tables() decides which fault is reported when several tables have one.
    for (const auto &[table, list] : ValueRules::tables())
        if (const Finding f = ValueRules::firstFault(db, table, list); f.found())
            return f;
    return {};
}

ValueCheck::Finding ValueCheck::firstTotalFault(QSqlDatabase db)
{
    for (const PeriodTotals *t : runningTotals()) {
        QList<Rule> sums;
        // A sum column brings no range of its own, so it is checked against the defaults of Rule.
        for (const auto &[column, expression] : t->sums)
            sums << Rule{column};
        if (const Finding f = ValueRules::firstFault(db, t->table(), sums); f.found())
            return f;
    }
    return {};
}

void ValueCheck::recomputeTotals(QSqlDatabase db)
{
    for (const PeriodTotals *t : runningTotals())
        t->install(db);
}

namespace {
// The refusal of a file for the cell `f` names; `what` says what it holds.
void refuse(const ValueCheck::Finding &f, const QString &shownAs, const QString &what)
{
    // An empty finding passes, so callers hand over the search result untested.
    if (f.found())
        throw LibraryError(QStringLiteral("File [%1] berisi %2: tabel %3, kolom %4, baris %5 berisi %6")
                               .arg(shownAs, what, f.table, f.column)
                               .arg(f.row)
                               .arg(StoredValue::faultText(f.fault)),
                           ValueCheck::RefusedNumber);
}
} // namespace

void ValueCheck::requireWritten(QSqlDatabase db, const QString &shownAs)
{
    refuse(firstFault(db), shownAs, QStringLiteral("nilai yang tidak pernah ditulis program ini"));
}

void ValueCheck::requireTotalsWithin(QSqlDatabase db, const QString &shownAs)
{
    refuse(firstTotalFault(db), shownAs, QStringLiteral("dokumen yang jumlahnya tidak pernah disimpan program ini"));
}

void ValueCheck::admit(QSqlDatabase db, const QString &shownAs)
{
    requireWritten(db, shownAs);
    recomputeTotals(db);
    requireTotalsWithin(db, shownAs);
}
