#pragma once
#include "library/printing/PrintJob.h"

#include <memory>

class QPaintDevice;
class QTextDocument;

// The pages of a text document on a device, with margins of 2 cm and the page
// number at the foot. The document is laid out as one long page and cut where
// a page ends, only between lines and between table rows: a table row, a
// paragraph (unless it is taller than a page) and a table's first row with
// the row under it (its headings with the first row they head) stay on one
// page, and a heading stays with what follows it.
// On one sheet, a document taller than the page is drawn smaller, as far as it
// must be to fit (to half its size at most; past that it takes more pages).
std::unique_ptr<PageSequence> textPages(const QTextDocument &document, QPaintDevice &device, bool oneSheet);
