/*
 * Describes four tables of running sums, hands them to the database, and reads them back for one
 * taxpayer, period and revision. Installing and reading go through the same static descriptions,
 * so the table names cannot drift apart. The reader folds the rows into a Period, whose two
 * methods then work out their figures from memory, without another query.
 */
#include "library/pph15/Pph15Totals.h"

#include "library/pph15/Pph15Certificate.h"

#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"

#include <limits>

namespace {
QString v(const char *column)
{
    return QStringLiteral("IFNULL(%1, 0)").arg(QLatin1String(column));
}

// Key and draft rule are the same for the four tables; source, grouping and sums differ. The first
// text of each pair is the column name that read selects.
PeriodTotals make(const char *table, QStringList groupBy, std::vector<std::pair<QString, QString>> sums)
{
    return PeriodTotals{QString::fromLatin1(table), std::move(groupBy), std::move(sums), PeriodTotals::periodKey(),
                        PeriodTotals::dashDraft()};
}

// The placeholders are bound in this order by `key` in read: taxpayer, month, year, revision.
const char *const Where =
    "NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '118'";

void add(Pph15Totals::Sums &to, const Pph15Totals::Sums &s)
{
    to.gross = StoredValue::add(to.gross, s.gross, QStringLiteral("bukti potong PPh Pasal 15"));
    to.tax = StoredValue::add(to.tax, s.tax, QStringLiteral("bukti potong PPh Pasal 15"));
    to.count += s.count;
}
} // namespace

const PeriodTotals &Pph15Totals::shipping()
{
    static const PeriodTotals t =
        make("F113313", {QStringLiteral("JENIS_BUKTI")},
             {{QStringLiteral("JmlBruto"), v("JmlBruto")}, {QStringLiteral("PPhDiptg"), v("PPhDiptg")}});
    return t;
}

// Grouped by kind like shipping, because side needs the kind to tell who withheld.
const PeriodTotals &Pph15Totals::foreign()
{
    static const PeriodTotals t =
        make("F113314", {QStringLiteral("JENIS_BUKTI")},
             {{QStringLiteral("JmlBruto"), v("JmlBruto")}, {QStringLiteral("PPhDiptg"), v("PPhDiptg")}});
    return t;
}

// No grouping: these certificates all count to side 1, so one sum per period is enough.
const PeriodTotals &Pph15Totals::airline()
{
    static const PeriodTotals t =
        make("F113315", {}, {{QStringLiteral("JmlBruto"), v("JmlBruto")}, {QStringLiteral("PPhDiptg"), v("PPhDiptg")}});
    return t;
}

const PeriodTotals &Pph15Totals::credits()
{
    static const PeriodTotals t = make("PPH24", {},
                                       {{QStringLiteral("JmlBruto"), v("JmlBruto")},
                                        {QStringLiteral("JmlPjkLN"), v("JmlPjkLN")},
                                        {QStringLiteral("PPh24"), v("PPh24")}});
    return t;
}

void Pph15Totals::install(QSqlDatabase db)
{
    for (const PeriodTotals *t : {&shipping(), &foreign(), &airline(), &credits()})
        t->install(db);
}

// Asks Pph15Certificate::side for each kind, as the printed certificate does, so totals and
// printouts agree on who withheld.
Pph15Totals::Sums Pph15Totals::Period::side(int s) const
{
    Sums out;
    for (auto it = shipping.cbegin(); it != shipping.cend(); ++it)
        if (Pph15Certificate::side(QStringLiteral("F113313"), it.key()) == s)
            add(out, it.value());
    for (auto it = foreign.cbegin(); it != foreign.cend(); ++it)
        if (Pph15Certificate::side(QStringLiteral("F113314"), it.key()) == s)
            add(out, it.value());
    if (s == 1)
        add(out, airline);
    return out;
}

// Pasal 24 rows are counted in `credits` and stay out of this number.
int Pph15Totals::Period::certificates() const
{
    return side(0).count + side(1).count;
}

// A period without rows comes back with empty maps and zeros.
Pph15Totals::Period Pph15Totals::read(const QString &npwp, int masa, int tahun, int pembetulan)
{
    Period p;
    cDataGateway gw;
    const QVariantList key = {npwp.trimmed(), masa, tahun, pembetulan};
    const QString what =
        QStringLiteral("PPh Pasal 15 dan Pasal 24 masa pajak %1").arg(StoredValue::periodText(masa, tahun, pembetulan));
    const auto plus = [&](qint64 &into, const Recordset &rs, const char *column) {
        into = StoredValue::add(into, rs.amount(QString::fromLatin1(column)), what);
    };
    // Four counts at the limit given here still fit an int when added.
    const auto count = [](int &into, const Recordset &rs) {
        into += int(rs.whole(QStringLiteral("N"), 0, std::numeric_limits<int>::max() / 4));
    };
    // The cast makes "2" and "02" the same kind, and an empty kind becomes 0. Rows that meet under
    // one key are therefore added to the map entry, not assigned.
    for (auto [t, into] : {std::pair{&shipping(), &p.shipping}, std::pair{&foreign(), &p.foreign}}) {
        Recordset rs = gw.OpenRecordset(
            QStringLiteral("SELECT CAST(JENIS_BUKTI AS INTEGER) AS K, JmlBruto, PPhDiptg, N FROM %1 WHERE %2")
                .arg(t->table(), QLatin1String(Where)),
            key);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Sums &s = (*into)[rs.value(QStringLiteral("K")).toInt()];
            plus(s.gross, rs, "JmlBruto");
            plus(s.tax, rs, "PPhDiptg");
            count(s.count, rs);
        }
    }
    // The rows already hold sums, so the query needs no SUM; the loop also copes with finding
    // none.
    Recordset a = gw.OpenRecordset(
        QStringLiteral("SELECT JmlBruto, PPhDiptg, N FROM %1 WHERE %2").arg(airline().table(), QLatin1String(Where)),
        key);
    for (; !a.IsEOF(); a.MoveNext()) {
        plus(p.airline.gross, a, "JmlBruto");
        plus(p.airline.tax, a, "PPhDiptg");
        count(p.airline.count, a);
    }
    Recordset c = gw.OpenRecordset(QStringLiteral("SELECT JmlBruto, JmlPjkLN, PPh24, N FROM %1 WHERE %2")
                                       .arg(credits().table(), QLatin1String(Where)),
                                   key);
    for (; !c.IsEOF(); c.MoveNext()) {
        plus(p.creditGross, c, "JmlBruto");
        plus(p.foreignTax, c, "JmlPjkLN");
        plus(p.credit, c, "PPh24");
        count(p.credits, c);
    }
    return p;
}
