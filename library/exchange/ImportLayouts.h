#pragma once
#include "library/CertificateForm.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// Where a certificate line's positions go: for each form code the cell of
// every position the family's report-file line writes, so that an imported
// line fills the cells that line would be written from. Positions 0 to 3 and
// 7 are the key (the import reads them itself); a fixed text, a total or a
// cell the record derives is not read.
namespace ImportLayouts {
struct Layout
{
    const CertificateForm *form = nullptr;
    QList<const FieldDef *> cells; // by position; nullptr: not read
};

// The layout of a form code; empty (no form) for a code whose line is not
// known here.
const Layout &of(const QString &kdForm);

// The stored value of a line's text in a cell: empty stays the cell's empty
// value; a text the cell cannot hold gives nothing. Amounts round half up to
// the rupiah, rates and percentages to their places.
std::optional<QVariant> read(const FieldDef &cell, const QString &trimmed);
// Whether `read` gives a value, without making it.
bool fits(const FieldDef &cell, const QString &trimmed);
} // namespace ImportLayouts
