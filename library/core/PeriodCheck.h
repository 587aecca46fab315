#pragma once
#include <QString>

// A period of the live database held as a restore holds a file from
// elsewhere, before any figure of it is shown, summed, saved or written: the
// database may be a file from elsewhere too (a copy put in its place, the
// data source pointed at it), which its opening holds to the program's schema
// but, being too large to read whole at every start, not to its values. A
// list, a return and everything that prints or reports them first hold their
// family's period here. (Defined with the catalogue, which knows every
// table.)
namespace PeriodCheck {

// The period's rows of every catalogued table of the family hold only values
// the program writes (ValueCheck's rules), else StoredValue::Damaged names
// the first cell found: of the documents that running totals are kept of
// (certificates, payments), the cells the totals are made of (every other
// cell is held where it is read, as every reader of a stored cell holds it);
// of the rest (the return's own rows), every cell. The period's running
// totals are what its documents sum to, else they are
// made again from the documents in one transaction (a file that takes no
// change refuses in the program's words); a sum of the documents past
// fifteen digits is refused as a total no save of the program leaves.
// Read through the period's indexes only: the work grows with the period,
// never with the years the file holds. A period held once stays held for the
// run while no other connection changes the file and the data source stays
// open on it.
void require(int pasal, const QString &npwp, int masa, int tahun, int pembetulan);

// How many periods were read whole in this run (not those found held).
int checks();

} // namespace PeriodCheck
