/*
 * Picks one of three table entries by tax period, certificate date or list digit. Period and date
 * differ in early April 2007: forPeriod(4, 2007) gives digit 2, while forDate for 5 April 2007
 * gives digit 1.
 */
#include "library/pph23/Pph23Regulations.h"

namespace {
// An entry's place must equal its digit, because byDigit uses the digit as index.
const Pph23Regulations::Regulation All[] = {
    {"KEP170_2002", 0, "9.         Jasa lain ex. SK Norvadi No. KEP-170/QV./2002 :",
     "Jasa Lain ex. SK Norvadi No. KEP-170/QV./2002", 1, 1, 2006},
    {"PER178_2006", 1, "9.         Jasa lain ex. PER Norvadi No. PER-178/QV./2006 :",
     "Jasa Lain ex. PER Norvadi No. PER-178/QV./2006", 1, 4, 2007},
    {"PER70_2007", 2, "9.         Jasa lain ex. PER Norvadi No. PER-70/QV./2007 :",
     "Jasa Lain ex. PER Norvadi No. PER-70/QV./2007", 9, 4, 2007},
};
} // namespace

const Pph23Regulations::Regulation &Pph23Regulations::forPeriod(int month, int year)
{
    if (year <= 2006)
        return All[0];
    if (year == 2007 && month <= 3)
        return All[1];
    return All[2];
}

const Pph23Regulations::Regulation &Pph23Regulations::forDate(const QDate &date)
{
    if (date < QDate(2007, 1, 1))
        return All[0];
    if (date < QDate(2007, 4, 9))
        return All[1];
    return All[2];
}

const Pph23Regulations::Regulation *Pph23Regulations::byDigit(int digit)
{
    return digit >= 0 && digit <= 2 ? &All[digit] : nullptr;
}

bool Pph23Regulations::codesCarryDigit(int month, int year)
{
    // The same limit as the last case of forPeriod; the two must move together.
    return year > 2007 || (year == 2007 && month >= 4);
}
