#pragma once
#include "library/printing/PrintJob.h"

#include <QString>
#include <memory>

class QPaintDevice;
class QTextDocument;

// What the markup says of where a page may end: text marked so (<span
// title=…>) in a paragraph, or in a cell of a table row, keeps that part on one page
// with the part after it, with the part before it, or with everything before
// it back to the last heading (a signature with the lines that end the
// document).
namespace PageKeep {
inline const QString WithNext = QStringLiteral("keep-with-next");
inline const QString WithPrevious = QStringLiteral("keep-with-previous");
inline const QString WithSection = QStringLiteral("keep-with-section");
} // namespace PageKeep

// The pages of a text document on a device, with margins of 2 cm and the page
// number at the foot. The document is laid out as one long page and cut where
// a page ends, only between lines and between table rows: a table row, a
// paragraph (unless it is taller than a page) and a table's first row with
// the row under it (its headings with the first row they head) stay on one
// page, a heading stays with what follows it, and the parts the markup marks
// (PageKeep) stay with theirs.
// On one sheet, a document taller than the page is drawn smaller, as far as it
// must be to fit (to half its size at most; past that it takes more pages).
std::unique_ptr<PageSequence> textPages(const QTextDocument &document, QPaintDevice &device, bool oneSheet);
