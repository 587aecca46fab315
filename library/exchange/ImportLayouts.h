#pragma once
#include "library/documents/CertificateForm.h"
#include "library/documents/PaymentRecord.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// Where a certificate or payment line's positions go: for each form code the
// cell of every position the family's report-file line writes, so that an
// imported line fills the cells that line would be written from. Positions 0
// to 3 and 7 are the key (the import reads them itself); a fixed text, a total
// or a cell the record derives is not read. A payment's positions 4 to 6 name
// the party collected from; the store moves them to the collector's block
// when the taxpayer is no collector.
namespace ImportLayouts {
struct Layout
{
    const CertificateForm *form = nullptr; // a certificate's line
    const PaymentForm *payment = nullptr;  // a payment's line
    QList<const FieldDef *> cells;         // by position; nullptr: not read
    bool known() const { return form || payment; }
};

// The layout of a form code; empty (not known()) for a code whose line is not
// known here.
const Layout &of(const QString &kdForm);

// The stored value of a line's text in a cell: empty stays the cell's empty
// value; a text the cell cannot hold gives nothing. Amounts round half up to
// the rupiah, rates and percentages to their places.
std::optional<QVariant> read(const FieldDef &cell, const QString &trimmed);
// Whether the value `read` gives in the cell is the one a record's set()
// stores for it (Fields::accept gives it back as it is, refusing nothing):
// every cell but a key, a code of a fixed number of digits and a rate of no
// decimals.
bool readAsStored(const FieldDef &cell);
// Whether `read` gives a value, without making it.
bool fits(const FieldDef &cell, const QString &trimmed);

// The longest line of the family's file a load takes, in bytes: every
// position at the widest cell any of the family's layouts has there (a text
// at its length, any other value at the width of the longest number), each
// character at up to three bytes of UTF-8, with a few blanks around each
// field and the separators. A longer line cannot be valid.
qsizetype longestLine(int pasal);
} // namespace ImportLayouts
