/*
 * Defines which certificate cells are summed for the return and the certificate list, and installs
 * those sums in two schema steps. Both steps draw on the same definitions, so a cell added to one
 * of them also changes what the earlier step creates.
 */
#include "library/pph21/Pph21Totals.h"

constexpr auto same = &PeriodTotals::same;

const PeriodTotals &Pph21Totals::notFinal()
{
    static const PeriodTotals t{QStringLiteral("F113301"),
                                {QStringLiteral("Cmb1"), QStringLiteral("Cmb8")},
                                same({"B13", "B16", "B33", "B36", "B43", "B46", "B53", "B56", "B63", "B66", "B73",
                                      "B76", "B83", "B86", "B93", "B96", "JmlB6"})};
    return t;
}

const PeriodTotals &Pph21Totals::final()
{
    static const PeriodTotals t{QStringLiteral("F113302"), {}, same({"B13", "B15", "B23", "B25", "JmlB5"})};
    return t;
}

const PeriodTotals &Pph21Totals::pasal26()
{
    // A5 sums three gross cells into one column: 100, 200 and 300 add 600.
    static const PeriodTotals t{QStringLiteral("F113308_A"),
                                {},
                                {{QStringLiteral("A5"), QStringLiteral("A52 + A62 + A72")},
                                 {QStringLiteral("JmlA5"), QStringLiteral("JmlA5")}}};
    return t;
}

void Pph21Totals::migrate(QSqlDatabase db)
{
    // The certificates' own tax totals came with the lists' sums.
    notFinal().without({"JmlB6"}).install(db);
    final().without({"JmlB5"}).install(db);
    pasal26().install(db);
}

void Pph21Totals::listSums(QSqlDatabase db)
{
    // Pasal 26 is absent here because migrate already installs it with JmlA5.
    notFinal().install(db);
    final().install(db);
}
