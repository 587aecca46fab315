#pragma once
#include "library/core/StoredValue.h"

#include <QSqlDatabase>
#include <QString>

// A database file from elsewhere, held to the values the program writes
// (StoredValue) before it takes the place of the program's database: every
// amount, count and flag cell of the documents, the returns and the payments
// and every period column of the catalogued tables. Its running totals are
// not believed but made again from its documents. (Defined with the
// catalogue, which knows every table.)
namespace ValueCheck {

// The first value of db that no writer of the program leaves, by table (in
// the catalogue's order), row and column; found() false when there is none.
struct Finding
{
    QString table, column;
    qint64 row = -1; // the row's rowid
    StoredValue::Fault fault = StoredValue::Fault::None;
    bool found() const { return fault != StoredValue::Fault::None; }
};
Finding firstFault(QSqlDatabase db);

// Every running total of db made again from the documents it counts.
void recomputeTotals(QSqlDatabase db);

// Refused (RefusedNumber) when db holds a value firstFault finds, the file
// named as `shownAs` with the table, column and row. Reads db only.
inline constexpr int RefusedNumber = 4232;
void requireWritten(QSqlDatabase db, const QString &shownAs);
// The first running total of db past fifteen digits, by table, row and
// column: documents each within fifteen digits whose sum no save of the
// program lets pass them. Read after recomputeTotals.
Finding firstTotalFault(QSqlDatabase db);
// Refused (RefusedNumber) when firstTotalFault finds one, the file named as
// `shownAs` with the table, column and row. Reads db only.
void requireTotalsWithin(QSqlDatabase db, const QString &shownAs);
// requireWritten, then recomputeTotals and requireTotalsWithin: a file
// brought up to the program's schema taken as the program's own. A restore
// checks its copy before the upkeep, and recomputes and checks the totals
// after it.
void admit(QSqlDatabase db, const QString &shownAs);

} // namespace ValueCheck
