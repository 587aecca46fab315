/*
 * Defines the running totals of six certificate tables as pairs of a total's name and the SQL
 * expression that feeds it. Each definition is a static built on its first call and handed out by
 * reference, so the pointers from all() stay valid. The helpers write the CASE expressions that
 * sort an amount by residency, place or kind. install() puts the definitions into the database
 * without the sums that only the certificate list reads, and listSums() then installs the full
 * definitions of the three tables concerned.
 */
#include "library/pph4/Pph4Totals.h"

namespace {
// In SQL a sum with one NULL term is NULL, so without this a single empty column would wipe out
// the whole expression.
QString v(const QString &column)
{
    return QStringLiteral("IFNULL(%1, 0)").arg(column);
}

PeriodTotals make(const char *table, std::vector<std::pair<QString, QString>> sums)
{
    // The period key and the draft rule are set here for every table, so all the totals are looked
    // up and filtered alike.
    return PeriodTotals{
        QString::fromLatin1(table), {}, std::move(sums), PeriodTotals::periodKey(), PeriodTotals::dashDraft()};
}

// Rows 1a–3 of a deposit certificate go abroad by their LN flag; rows 4–6 stay.
QString depositSum(int column, bool abroad, int kind)
{
    const char *const placed[] = {"1A", "1B", "1C", "2", "3"};
    QStringList parts;
    for (const char *r : placed) {
        const QString row = QString::fromLatin1(r);
        // Each row adds to just one of the two place sums: with LN1A = 1 and B1A3 = 500, the sum
        // abroad gets 500 and the domestic one 0. An empty flag counts as 0 and so as domestic.
        parts << QStringLiteral("CASE WHEN CAST(IFNULL(LN%1, 0) AS INTEGER) = 1 THEN %2 ELSE %3 END")
                     .arg(row, abroad ? v(QStringLiteral("B%1%2").arg(row).arg(column)) : QStringLiteral("0"),
                          abroad ? QStringLiteral("0") : v(QStringLiteral("B%1%2").arg(row).arg(column)));
    }
    // These rows are tested against no flag, so they must be left out of the sum abroad or they
    // would count twice.
    if (!abroad)
        for (const char *r : {"4", "5", "6"})
            parts << v(QStringLiteral("B%1%2").arg(QString::fromLatin1(r)).arg(column));
    // A certificate whose OPTWP is neither 1 nor 2 adds 0 to all eight residency sums, while Objek
    // and JmlB5 still count it.
    return QStringLiteral("CASE WHEN CAST(IFNULL(OPTWP, 0) AS INTEGER) = %1 THEN %2 ELSE 0 END")
        .arg(kind)
        .arg(parts.join(QStringLiteral(" + ")));
}

// The return's kinds: 1 and 2 withheld by the taxpayer, 3 by another party;
// the certificate list's own section: every kind but 3.
enum class Kinds { Own, OtherParty, NotOtherParty };
// A certificate with an empty or unknown kind counts only under NotOtherParty: with kind 0 and a
// gross of 1000, Bruto12 and Bruto3 get 0 and BrutoNot3 gets 1000. So the Not3 sums can exceed
// those of kinds 1 and 2.
QString ofKinds(const QString &expr, Kinds kinds)
{
    return QStringLiteral("CASE WHEN CAST(IFNULL(JenisBukti, 0) AS INTEGER) %1 THEN %2 ELSE 0 END")
        .arg(kinds == Kinds::Own          ? QStringLiteral("IN (1, 2)")
             : kinds == Kinds::OtherParty ? QStringLiteral("= 3")
                                          : QStringLiteral("<> 3"),
             expr);
}
} // namespace

const PeriodTotals &Pph4Totals::prizes()
{
    // The gross is added up from the six rows, but the tax is the certificate's stored JmlB5, not
    // the sum of its rows.
    static const PeriodTotals t =
        make("F113309", {{QStringLiteral("Objek"), QStringLiteral("IFNULL(B13, 0) + IFNULL(B23, 0) + IFNULL(B33, 0) + "
                                                                  "IFNULL(B43, 0) + IFNULL(B53, 0) + IFNULL(B63, 0)")},
                         {QStringLiteral("JmlB5"), v(QStringLiteral("JmlB5"))}});
    return t;
}

const PeriodTotals &Pph4Totals::deposits()
{
    // Adds every row whatever its residency or place, so Objek does not depend on OPTWP or the LN
    // flags.
    const auto gross = [] {
        QStringList rows;
        for (const char *r : {"B1A3", "B1B3", "B1C3", "B23", "B33", "B43", "B53", "B63"})
            rows << v(QString::fromLatin1(r));
        return rows.join(QStringLiteral(" + "));
    };
    // The names follow the arguments: NLN5 is depositSum(5, true, 2), the tax column of rows
    // placed abroad for residency 2. A name and its arguments have to be changed together.
    static const PeriodTotals t = make("F113310", {{QStringLiteral("RDN3"), depositSum(3, false, 1)},
                                                   {QStringLiteral("RDN5"), depositSum(5, false, 1)},
                                                   {QStringLiteral("RLN3"), depositSum(3, true, 1)},
                                                   {QStringLiteral("RLN5"), depositSum(5, true, 1)},
                                                   {QStringLiteral("NDN3"), depositSum(3, false, 2)},
                                                   {QStringLiteral("NDN5"), depositSum(5, false, 2)},
                                                   {QStringLiteral("NLN3"), depositSum(3, true, 2)},
                                                   {QStringLiteral("NLN5"), depositSum(5, true, 2)},
                                                   {QStringLiteral("Objek"), gross()},
                                                   {QStringLiteral("JmlB5"), v(QStringLiteral("JmlB5"))}});
    return t;
}

const PeriodTotals &Pph4Totals::shares()
{
    static const PeriodTotals t = make("F113311", {{QStringLiteral("B13"), v(QStringLiteral("B13"))},
                                                   {QStringLiteral("B15"), v(QStringLiteral("B15"))},
                                                   {QStringLiteral("B23"), v(QStringLiteral("B23"))},
                                                   {QStringLiteral("B25"), v(QStringLiteral("B25"))}});
    return t;
}

const PeriodTotals &Pph4Totals::rent()
{
    static const PeriodTotals t =
        make("F113312", {{QStringLiteral("Bruto12"), ofKinds(v(QStringLiteral("JmlBruto")), Kinds::Own)},
                         {QStringLiteral("PPh12"), ofKinds(v(QStringLiteral("PPhDiptg")), Kinds::Own)},
                         {QStringLiteral("Bruto3"), ofKinds(v(QStringLiteral("JmlBruto")), Kinds::OtherParty)},
                         {QStringLiteral("PPh3"), ofKinds(v(QStringLiteral("PPhDiptg")), Kinds::OtherParty)},
                         {QStringLiteral("BrutoNot3"), ofKinds(v(QStringLiteral("JmlBruto")), Kinds::NotOtherParty)},
                         {QStringLiteral("PPhNot3"), ofKinds(v(QStringLiteral("PPhDiptg")), Kinds::NotOtherParty)}});
    return t;
}

const PeriodTotals &Pph4Totals::construction()
{
    // The three lines are added first and the kind is tested once around the sum, because the kind
    // belongs to the whole certificate.
    const QString gross = QStringLiteral("IFNULL(B13, 0) + IFNULL(B23, 0) + IFNULL(B33, 0)");
    const QString tax = v(QStringLiteral("JmlB5"));
    static const PeriodTotals t = make("F113316", {{QStringLiteral("Bruto12"), ofKinds(gross, Kinds::Own)},
                                                   {QStringLiteral("PPh12"), ofKinds(tax, Kinds::Own)},
                                                   {QStringLiteral("Bruto3"), ofKinds(gross, Kinds::OtherParty)},
                                                   {QStringLiteral("PPh3"), ofKinds(tax, Kinds::OtherParty)},
                                                   {QStringLiteral("BrutoNot3"), ofKinds(gross, Kinds::NotOtherParty)},
                                                   {QStringLiteral("PPhNot3"), ofKinds(tax, Kinds::NotOtherParty)}});
    return t;
}

const PeriodTotals &Pph4Totals::bonds()
{
    // With two arguments MAX works on one certificate at a time, so a loss never reduces another
    // certificate's gain: Jml of -500 and 800 total 800, not 300. The tax is not limited this way.
    static const PeriodTotals t = make("F113317", {{QStringLiteral("Jml"), QStringLiteral("MAX(IFNULL(Jml, 0), 0)")},
                                                   {QStringLiteral("PPhFinal"), v(QStringLiteral("PPhFinal"))}});
    return t;
}

// install() names the tables itself and does not go through this list, so a new definition has to
// be added in both places.
QList<const PeriodTotals *> Pph4Totals::all()
{
    return {&prizes(), &deposits(), &shares(), &rent(), &construction(), &bonds()};
}

void Pph4Totals::install(QSqlDatabase db)
{
    // The sums of the certificate list came later.
    prizes().install(db);
    // The columns left out here and below are the ones listSums() brings in.
    deposits().without({"Objek", "JmlB5"}).install(db);
    shares().install(db);
    rent().without({"BrutoNot3", "PPhNot3"}).install(db);
    construction().without({"BrutoNot3", "PPhNot3"}).install(db);
    bonds().install(db);
}

void Pph4Totals::listSums(QSqlDatabase db)
{
    // Only these three were cut down in install(); prizes, shares and bonds went in whole there.
    for (const PeriodTotals *t : {&deposits(), &rent(), &construction()})
        t->install(db);
}
