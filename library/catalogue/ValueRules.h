#pragma once
#include "library/core/StoredValue.h"
#include "library/core/ValueCheck.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <utility>

struct PeriodTotals;

// What the program writes into the cells a file from elsewhere is held to
// (ValueCheck, PeriodCheck): the certificate forms' cells by their kinds, the
// returns' amounts and counts, the payments' amounts and every catalogued
// table's period; and the running totals made from the documents.
namespace ValueRules {

// A column's whole numbers: between min and max, Null only where allowed.
struct Rule
{
    QString column;
    qint64 min = -StoredValue::MaxAmount, max = StoredValue::MaxAmount;
    bool nullOk = false;
};

// Every table's rules in the order they are tried, by table.
const QList<std::pair<QString, QList<Rule>>> &tables();
// The rules of one table (letter case ignored); empty for a table without.
QList<Rule> of(const QString &table);
// Every running total of the program.
QList<const PeriodTotals *> runningTotals();

// "col" quoted as a name in a statement.
QString quoted(const QString &name);
// The terms a row passes when `r`'s column breaks the rule.
QString badWhere(const Rule &r);
// The columns of `table` in db, in upper case.
QSet<QString> columnsOf(QSqlDatabase db, const QString &table);
// The rules whose columns db's `table` holds.
QList<Rule> present(QSqlDatabase db, const QString &table, const QList<Rule> &rules);
// The first value of the table's columns that breaks its rule, of the rows
// `within` names (terms, their values bound in order; empty: every row).
ValueCheck::Finding firstFault(QSqlDatabase db, const QString &table, const QList<Rule> &rules,
                               const QString &within = QString(), const QVariantList &values = {});

} // namespace ValueRules
