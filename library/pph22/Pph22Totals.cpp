/*
 * Defines which amounts of the three Pasal 22 certificate tables are totalled per period, with
 * drafts marked "-" set apart. Each definition is built on its first call and then shared by
 * reference.
 */
#include "library/pph22/Pph22Totals.h"

namespace {
const QString Draft = PeriodTotals::dashDraft();
constexpr auto same = &PeriodTotals::same;
} // namespace

const PeriodTotals &Pph22Totals::imports()
{
    static const PeriodTotals t{
        QStringLiteral("F113303"), {}, same({"B3a3", "B3a5", "B3b3", "B3b5"}), PeriodTotals::periodKey(), Draft};
    return t;
}

const PeriodTotals &Pph22Totals::industry()
{
    // Each pair is the total's name and the SQL expression summed into it. Objek adds seven bases
    // of a certificate, and in SQL a NULL in one of them makes that whole sum NULL.
    static const PeriodTotals t{QStringLiteral("F113304"),
                                {},
                                {{QStringLiteral("Objek"), QStringLiteral("B13 + B23 + B33 + B43 + B53 + B63 + B73")},
                                 {QStringLiteral("JmlB5"), QStringLiteral("JmlB5")}},
                                PeriodTotals::periodKey(),
                                Draft};
    return t;
}

const PeriodTotals &Pph22Totals::cigarettes()
{
    static const PeriodTotals t{QStringLiteral("F113305"), {}, same({"B1", "B3"}), PeriodTotals::periodKey(), Draft};
    return t;
}
