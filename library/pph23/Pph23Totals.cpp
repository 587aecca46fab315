/*
 * Defines which columns of the three certificate tables are summed per period and installs those
 * definitions in two schema steps. Each definition is built once, on first use, and then handed
 * out by reference. The first step, migrate, leaves out the certificates' own tax totals; listSums
 * installs the full definitions of two forms afterwards.
 */
#include "library/pph23/Pph23Totals.h"

namespace {
const QString Draft = PeriodTotals::dashDraft();
constexpr auto same = &PeriodTotals::same;
} // namespace

const PeriodTotals &Pph23Totals::pasal23()
{
    // The three service codes and the date column split the sums further, so that a sub-row's
    // amounts can be told apart by code and by the list its date falls under.
    static const PeriodTotals t{
        QStringLiteral("F113306"),
        {QStringLiteral("A8a2"), QStringLiteral("A8b2"), QStringLiteral("A8c2"), QStringLiteral("Dtp")},
        same({"A13", "A16", "A23", "A26",  "A33",  "A36",  "A43",  "A46",  "A53",  "A56",  "A63",
              "A66", "A73", "A76", "A8a3", "A8a6", "A8b3", "A8b6", "A8c3", "A8c6", "JMLA6"}),
        PeriodTotals::periodKey(),
        Draft};
    return t;
}

const PeriodTotals &Pph23Totals::pasal23Final()
{
    static const PeriodTotals t{
        QStringLiteral("F113307"), {}, same({"JMLPHSL", "PPHDIPTG"}), PeriodTotals::periodKey(), Draft};
    return t;
}

const PeriodTotals &Pph23Totals::pasal26()
{
    static const PeriodTotals t{QStringLiteral("F113308"),
                                {},
                                same({"A12", "A15", "A22", "A25", "A32", "A35", "A42", "A45",  "A52",  "A55",  "A62",
                                      "A65", "A72", "A75", "A82", "A85", "A92", "A95", "A102", "A105", "JMLA5"}),
                                PeriodTotals::periodKey(),
                                Draft};
    return t;
}

void Pph23Totals::migrate(QSqlDatabase db)
{
    // The certificates' own tax totals came with the list's sums.
    pasal23().without({"JMLA6"}).install(db);
    pasal23Final().install(db);
    pasal26().without({"JMLA5"}).install(db);
}

void Pph23Totals::listSums(QSqlDatabase db)
{
    // F113307 is not repeated here, since migrate already installs it with its full set of
    // columns.
    pasal23().install(db);
    pasal26().install(db);
}
