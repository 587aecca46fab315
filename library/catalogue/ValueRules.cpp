/*
 * Holds the range each checked column must keep and turns it into SQL that finds a cell outside
 * it. rules() collects the ranges once, from the certificate forms, the return forms, the payment
 * tables and the document catalogue. firstFault() drops rules for columns the database lacks, lets
 * SQLite pick one offending row, and asks StoredValue::faultOf() which cell is at fault.
 */
#include "library/catalogue/ValueRules.h"

#include "library/core/DocumentCatalog.h"
#include "library/core/EngineFailure.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/PaymentTotals.h"
#include "library/documents/ReturnClasses.h"
#include "library/documents/ReturnFamily.h"
#include "library/pph15/Pph15Totals.h"
#include "library/pph21/Pph21Totals.h"
#include "library/pph22/Pph22Totals.h"
#include "library/pph22/SspPph22Totals.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph4/Pph4Totals.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

using StoredValue::MaxAmount;
using ValueRules::Rule;

namespace {
// Rules by table in the order they are tried, a column's first rule kept.
class Rules
{
public:
    // The first rule for a column stays and later ones are ignored, so the order of the calls in
    // rules() decides: a form's period rules go in before its fields, and the catalogue's come
    // last.
    void add(const QString &table, const Rule &r)
    {
        const QString key = table.toUpper();
        if (!m_at.contains(key)) {
            // Stores a position, not a pointer, because m_tables may move its elements as it
            // grows. Nothing is removed, so positions stay valid.
            m_at.insert(key, int(m_tables.size()));
            m_tables.append({table, {}});
        }
        QList<Rule> &list = m_tables[m_at.value(key)].second;
        for (const Rule &known : list)
            if (known.column.compare(r.column, Qt::CaseInsensitive) == 0)
                return;
        list.append(r);
    }
    const QList<std::pair<QString, QList<Rule>>> &tables() const { return m_tables; }

private:
    QHash<QString, int> m_at;
    QList<std::pair<QString, QList<Rule>>> m_tables;
};

const int Families[] = {21, 22, 23, 4, 15};

void periodRules(Rules &rules, const QString &table, const PeriodColumns &c)
{
    // Month 0 or 13 is a fault, while year 0 and revision 0 pass.
    rules.add(table, {c.monthColumn, 1, 12});
    rules.add(table, {c.yearColumn, 0, 9999});
    rules.add(table, {c.revisionColumn, 0, MaxAmount});
}

// What the program writes: the certificate forms' cells by their kinds, the
// returns' amounts and counts, the payments' amounts, and every catalogued
// table's period.
const Rules &rules()
{
    static const Rules r = [] {
        Rules out;
        for (int pasal : Families) {
            for (const CertificateForm *f : CertificateTables::family(pasal) + CertificateTables::listedBeside(pasal) +
                                                CertificateTables::attachments(pasal)) {
                periodRules(out, f->table, PeriodColumns());
                for (const FieldDef &d : f->fields) {
                    switch (d.kind) {
                    case FieldKind::Amount:
                        out.add(f->table, {d.name, d.min, d.max});
                        break;
                    case FieldKind::Count: // never below 0 (a kind or a sequence may pass its box's range)
                        // A box with a minimum of 1 gets a lower bound of 0 here, and one with a
                        // negative minimum keeps it. The box's own maximum is not used.
                        out.add(f->table, {d.name, std::min<qint64>(d.min, 0), MaxAmount});
                        break;
                    case FieldKind::Flag:
                        out.add(f->table, {d.name, 0, 1, d.nullable});
                        break;
                    // Fields of other kinds get no rule, so their contents are not checked.
                    default:
                        break;
                    }
                }
            }
        }
        for (const ReturnFamily &family : ReturnFamily::all()) {
            const ReturnForm &form = ReturnClasses::form(family.kdForm);
            periodRules(out, form.kdForm, PeriodColumns());
            for (const ReturnCell &c : form.cells) {
                if (c.type == ReturnCell::Amount)
                    out.add(form.kdForm, {c.column});
                else if (c.type == ReturnCell::Integer)
                    out.add(form.kdForm, {c.column, 0, MaxAmount, true});
            }
        }
        out.add(QStringLiteral("DATSSP"), {QStringLiteral("JmlByr")});
        out.add(QStringLiteral("DATPBK"), {QStringLiteral("JumlahPBK")});
        out.add(QStringLiteral("DAT_SSP_PPh22"), {QStringLiteral("JMLBRUTO")});
        out.add(QStringLiteral("DAT_SSP_PPh22"), {QStringLiteral("PPH")});
        // For tables already listed this fills in only period columns that have no rule yet; a
        // table first met here gets its period rules alone.
        for (const DocumentTable &t : DocumentCatalog::tables())
            periodRules(out, t.name, t);
        return out;
    }();
    return r;
}

} // namespace

const QList<std::pair<QString, QList<Rule>>> &ValueRules::tables()
{
    return rules().tables();
}

QList<Rule> ValueRules::of(const QString &table)
{
    for (const auto &[name, list] : tables())
        if (name.compare(table, Qt::CaseInsensitive) == 0)
            return list;
    return {};
}

// A column the database lacks has to go before the SQL is built: SQLite may read a double-quoted
// name that matches no column as a string, and then every row would look faulty.
QList<Rule> ValueRules::present(QSqlDatabase db, const QString &table, const QList<Rule> &rules)
{
    const QSet<QString> have = columnsOf(db, table);
    QList<Rule> out;
    for (const Rule &r : rules)
        if (have.contains(r.column.toUpper()))
            out << r;
    return out;
}

QString ValueRules::quoted(const QString &name)
{
    // Inner quotes are doubled, so a"b becomes "a""b" and cannot end the name early.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Builds the condition that is true for a bad cell. With the range 1 to 12, a stored 13, a text or
// a real such as 5.5 matches. NULL matches as well, since its typeof is 'null', unless nullOk adds
// the guard. The outer brackets keep the ORs together when conditions are joined.
QString ValueRules::badWhere(const Rule &r)
{
    const QString c = quoted(r.column);
    const QString bad = QStringLiteral("typeof(%1) <> 'integer' OR %1 < %2 OR %1 > %3").arg(c).arg(r.min).arg(r.max);
    return r.nullOk ? QStringLiteral("(%1 IS NOT NULL AND (%2))").arg(c, bad) : QStringLiteral("(%1)").arg(bad);
}

// Gives the names in upper case, as present() looks them up. An unknown table yields an empty set,
// so firstFault() reports nothing for it.
QSet<QString> ValueRules::columnsOf(QSqlDatabase db, const QString &table)
{
    QSet<QString> out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (!q.exec())
        throwSqlError(q);
    while (q.next())
        out.insert(q.value(0).toString().toUpper());
    return out;
}

// The pointers are borrowed from the totals' own classes and must not be deleted. Their order is
// also the order in which totals are installed and checked.
QList<const PeriodTotals *> ValueRules::runningTotals()
{
    QList<const PeriodTotals *> t = {
        &Pph21Totals::notFinal(),     &Pph21Totals::final(),      &Pph21Totals::pasal26(),   &Pph22Totals::imports(),
        &Pph22Totals::industry(),     &Pph22Totals::cigarettes(), &SspPph22Totals::totals(), &Pph23Totals::pasal23(),
        &Pph23Totals::pasal23Final(), &Pph23Totals::pasal26(),    &Pph15Totals::shipping(),  &Pph15Totals::foreign(),
        &Pph15Totals::airline(),      &Pph15Totals::credits(),    &PaymentTotals::ssp(),     &PaymentTotals::pbk()};
    return t + Pph4Totals::all();
}

// Reports one cell that breaks a rule, or an empty finding. within can narrow the rows, and values
// must fill its placeholders in order; the rules' limits are written into the SQL and use none.
ValueCheck::Finding ValueRules::firstFault(QSqlDatabase db, const QString &table, const QList<Rule> &rules,
                                           const QString &within, const QVariantList &values)
{
    const QList<Rule> checked = present(db, table, rules);
    if (checked.isEmpty())
        return {};
    // rowid takes position 0, so the rule at index i has its cell at i + 1 in the result.
    QStringList columns = {QStringLiteral("rowid")}, where;
    for (const Rule &r : checked) {
        columns << quoted(r.column);
        where << badWhere(r);
    }
    QString terms = where.join(QStringLiteral(" OR "));
    // Both parts need brackets because AND binds tighter than OR: P AND a OR b would also match
    // rows outside P in which b holds.
    if (!within.isEmpty())
        terms = QStringLiteral("(%1) AND (%2)").arg(within, terms);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
                       .arg(columns.join(QStringLiteral(", ")), quoted(table), terms)))
        throwSqlError(q);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throwSqlError(q);
    if (!q.next())
        return {};
    // SQL tells only that some cell in the row is bad, so the rules are tried again in order and
    // the first that fails names the column.
    for (int i = 0; i < checked.size(); ++i) {
        const Rule &r = checked.at(i);
        const StoredValue::Fault f = StoredValue::faultOf(q.value(i + 1), r.min, r.max, r.nullOk);
        if (f != StoredValue::Fault::None)
            return {table, r.column, q.value(0).toLongLong(), f};
    }
    return {};
}
