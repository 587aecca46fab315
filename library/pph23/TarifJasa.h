#pragma once
#include "library/core/Recordset.h"

#include <QDate>
#include <QString>

// The lists of other services (jasa lain) of the Pasal 23 certificate and the
// regulation each date falls under: KEP-170/2002 before 2007, PER-178/2006 from
// 1 January to 8 April 2007, PER-70/2007 from 9 April 2007.
namespace TarifJasa {
enum class Regulation { Kep170, Per178, Per70 };

Regulation at(const QDate &date);
// The table that keeps the list of the regulation (the KEP-170 list in
// JENIS_KOMODITI under PASAL 23).
QString tableOf(Regulation r);
// The list valid at the day, as NetIncomeList::inForce() reads it. An
// impossible date throws LibraryError.
Recordset list(int day, int month, int year);
} // namespace TarifJasa
