#pragma once
#include "common/CertificateWindow.h"

// What the three Pasal 22 collection certificates share: the Pasal 22 period
// and number setting, the draft "-", the list they return to, the date's
// texts, the completeness check at the save.
namespace Pph22Window {
CertificateWindow::Design design(const char *windowName, const char *caption, const char *formCode, qint32 help);
// The save's completeness check of the number, the counterparty and the total
// (neither empty nor 0): the two-line refusal, or empty. `collected`: the
// certificate speaks of "Pungut"/"Dipungut" instead of "Potong"/"Dipotong".
QString incomplete(const CertificateWindow *w, bool collected = false);
} // namespace Pph22Window
