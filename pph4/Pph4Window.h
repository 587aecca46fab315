#pragma once
#include "common/CertificateWindow.h"

// What the Pasal 4 ayat (2) certificate windows share beside the pattern:
// their design's family values and the lists' check of a save.
namespace Pph4Window {
// The family's values, the names most of its windows give their date
// picker and their "Tabel WP" ("DTPicker3", "cmdNext"), the boxes most of
// them have (the total and its field are each window's own) and the check
// most of them ask, by section 0 of the certificate list (D113206); a window
// named, laid out or checked otherwise states its own names, boxes or check.
CertificateWindow::Design design(const char *windowName, const char *caption, const char *formCode, qint32 helpContext,
                                 const char *listWindow = "frmD113206");

// The rent and construction certificates: the three kinds under the design's
// caption (the tenant withheld, paid itself, another party withheld), read
// from the kind's source `from`, the parties swapped by the kind, the own NPWP
// not registered as a counterparty; the check, for one of the three kinds, by
// section 0 of the certificate list, section 1 when another party withheld
// (kind 3).
void swappedKinds(CertificateWindow::Design &d, CertificateWindow::KindFrom from);

// The text when the box is empty after trimming, else empty.
QString required(const CertificateWindow *w, int index, const QString &text);
} // namespace Pph4Window
