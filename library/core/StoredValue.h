#pragma once
#include "library/core/LibraryError.h"

#include <QString>
#include <QVariant>

// The values the program writes into its amount, count and period cells, and
// what a reader does with anything else. An amount is a whole rupiah of at
// most fifteen digits stored as an integer; a value no writer of the program
// leaves there (a text, a real, a number past fifteen digits, a Null where the
// writers always fill the cell, a negative count, a month outside 1-12) is
// damage: refused in the program's words, never shown, summed or written.
namespace StoredValue {

// The largest amount of either sign a cell, a sum or a total holds.
inline constexpr qint64 MaxAmount = 999'999'999'999'999LL;
inline bool fits(qint64 v)
{
    return v >= -MaxAmount && v <= MaxAmount;
}

// What is wrong with a stored value, in the words that follow "berisi".
enum class Fault {
    None,
    Text,
    Real,
    Blob,
    Null,
    TooLarge,
    BelowRange,
    AboveRange,
    Month,
    NotAmount, // no whole number (a text or a real), or a sum over such a cell
};
QString faultText(Fault f);

// The fault of a value read for a whole number between min and max (an
// amount: -MaxAmount or 0 to MaxAmount); Null is a fault unless nullOk.
Fault faultOf(const QVariant &v, qint64 min, qint64 max, bool nullOk = false);

// "Tabel F113301, Kolom B13, Baris 7": the table left out when empty, the row
// when below 0.
QString placeText(const QString &table, const QString &column, qint64 row);

// A value met in a cell of the database that no writer of the program leaves
// there. Its description names the database, the table, the column and,
// where known, the row.
class Damaged : public LibraryError
{
public:
    Damaged(const QString &table, const QString &column, qint64 row, Fault fault);
    static constexpr int Number = 4230;
    Fault fault() const { return m_fault; }

private:
    Fault m_fault;
};

// The value of a cell read as a whole number between min and max; anything
// else throws Damaged. `row` is the row's rowid, -1 when not known.
qint64 whole(const QVariant &v, qint64 min, qint64 max, const QString &table, const QString &column, qint64 row = -1,
             bool nullOk = false);
// An amount cell: an integer within fifteen digits, of either sign.
qint64 amount(const QVariant &v, const QString &table, const QString &column, qint64 row = -1);
// The same where a Null stands for 0 (a sum over no rows, an optional cell).
qint64 amountOr0(const QVariant &v, const QString &table, const QString &column, qint64 row = -1);

// The period as a sum's refusal names it: "05/2007", "05/2007 pembetulan ke-1".
QString periodText(int masa, int tahun, int pembetulan);

// A sum that would pass fifteen digits: the sums of a period (a list's, a
// return row's, the running totals) are refused, never carried on rounded or
// wrapped. `what` names the sum with its period.
class SumTooLarge : public LibraryError
{
public:
    explicit SumTooLarge(const QString &what);
    static constexpr int Number = 4231;
    // The same refusal as a save says it: nothing was stored.
    QString savingText() const;
    const QString &sum() const { return m_what; }

private:
    QString m_what;
};

// a + b, refused past fifteen digits (whatever the operands).
qint64 add(qint64 a, qint64 b, const QString &what);

// A sum of amounts added one by one, each step checked.
class AmountSum
{
public:
    explicit AmountSum(QString what, qint64 start = 0);
    AmountSum &operator+=(qint64 v);
    AmountSum &operator-=(qint64 v);
    qint64 value() const { return m_value; }
    operator qint64() const { return m_value; }

private:
    QString m_what;
    qint64 m_value;
};

} // namespace StoredValue
