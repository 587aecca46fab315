/*
 * Finds the regulation for a date and opens its list of other services. list checks the date, asks
 * at for the regulation and reads the list that listOf builds; tableOf starts from a known
 * regulation.
 */
#include "library/pph23/TarifJasa.h"

#include "library/core/LibraryError.h"
#include "library/tariffs/NetIncomeList.h"

TarifJasa::Regulation TarifJasa::at(const QDate &date)
{
    if (date < QDate(2007, 1, 1))
        return Regulation::Kep170;
    // Earlier dates have already returned, so only the upper bound is tested: 8 April 2007 still
    // gives Per178.
    if (date < QDate(2007, 4, 9))
        return Regulation::Per178;
    return Regulation::Per70;
}

namespace {
NetIncomeList listOf(TarifJasa::Regulation r)
{
    switch (r) {
    case TarifJasa::Regulation::Kep170:
        return NetIncomeList(NetIncomeList::Kep170);
    case TarifJasa::Regulation::Per178:
        return NetIncomeList(NetIncomeList::Per178);
    case TarifJasa::Regulation::Per70:
        break;
    }
    return NetIncomeList(NetIncomeList::Per70);
}
} // namespace

QString TarifJasa::tableOf(Regulation r)
{
    return listOf(r).tableName();
}

Recordset TarifJasa::list(int day, int month, int year)
{
    // An impossible day such as 30 February gives an invalid QDate and is refused before a
    // regulation is chosen.
    const QDate date(year, month, day);
    if (!date.isValid())
        throw LibraryError(QStringLiteral("Tanggal %1/%2/%3 tidak valid").arg(day).arg(month).arg(year));
    return listOf(at(date)).inForce();
}
