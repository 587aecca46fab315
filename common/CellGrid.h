#pragma once
#include "common/CertificateWindow.h"

#include <initializer_list>

class QGridLayout;

// Small helpers for the certificates' income grids.
namespace CellGrid {
// A number cell: its field, what it holds and whether it takes digits only.
CertificateWindow::Cell number(const QString &field, CertificateWindow::CellKind kind, bool numericKeys,
                               bool emptyIsZero = false);
// An empty, locked cell bound to nothing (rows a certificate shows but never fills).
CertificateWindow::Cell shaded();
// A text cell of at most `maxLength` characters, bound to `field`.
CertificateWindow::Cell text(const QString &field, int maxLength);
// A cell's successor: the box of the array with that number.
std::function<QWidget *()> to(const CertificateWindow *w, int index);
void label(QGridLayout *grid, int row, int column, const char *text);
// A new grid with the column headers in row 0 and their numbers in row 1,
// each written as `numbers` says ("%1": 1, 2, …; "(%1)": (1), (2), …).
QGridLayout *headers(std::initializer_list<const char *> captions, const QString &numbers = QStringLiteral("%1"));
} // namespace CellGrid
