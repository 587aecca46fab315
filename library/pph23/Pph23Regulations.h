#pragma once
#include <QDate>
#include <QString>

// The three regulations of the other services of Pasal 23, one table: which
// periods and certificate dates fall under each, the caption of row 9 of the
// return, the generic text that stands for all services of a period with more
// than three, the date whose list is the regulation's own, and the digit that
// names the list after a service code from April 2007 on.
namespace Pph23Regulations {
struct Regulation
{
    const char *name; // KEP170_2002, PER178_2006, PER70_2007
    int digit;
    const char *caption; // of row 9 on the return
    const char *generic;
    int day, month, year; // a day whose list is this regulation's
    QDate listDate() const { return QDate(year, month, day); }
    QString captionText() const { return QString::fromLatin1(caption); }
    QString genericText() const { return QString::fromLatin1(generic); }
};

// By tax period: years up to 2006, January to March 2007, from April 2007.
const Regulation &forPeriod(int month, int year);
// By a certificate's date: before 2007, 1 January to 8 April 2007, from 9 April 2007.
const Regulation &forDate(const QDate &date);
// By list digit 0, 1, 2; nullptr for any other.
const Regulation *byDigit(int digit);
// Periods from April 2007 keep a service as its code followed by the list digit.
bool codesCarryDigit(int month, int year);
} // namespace Pph23Regulations
