#pragma once
#include "CertificateWindow.h"

#include <initializer_list>

class QGridLayout;

// Small helpers for the certificates' income grids.
namespace CellGrid {
// A number cell: its field, what it holds and whether it takes digits only.
CertificateWindow::Cell number(const char *field, CertificateWindow::CellKind kind, bool numericKeys,
                               bool emptyIsZero = false);
// An empty, locked cell bound to nothing (rows a certificate shows but never fills).
CertificateWindow::Cell shaded();
// A text cell of at most `maxLength` characters, bound to `field`.
CertificateWindow::Cell text(const char *field, int maxLength);
// A cell's successor: the box of the array with that number.
std::function<QWidget *()> to(const CertificateWindow *w, int index);
void label(QGridLayout *grid, int row, int column, const char *text);
// The column headers in row 0 and their numbers "1", "2", … in row 1.
void headers(QGridLayout *grid, std::initializer_list<const char *> captions);
} // namespace CellGrid
