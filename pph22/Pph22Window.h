#pragma once
#include "common/CertificateWindow.h"

// What the three Pasal 22 collection certificates share: the Pasal 22 period
// and number setting, the draft "-", the list they return to, the date's
// texts.
namespace Pph22Window {
CertificateWindow::Design design(const char *windowName, const char *caption, const char *formCode, qint32 help);
} // namespace Pph22Window
