/*
 * Builds the common starting design of the Pasal 22 certificates, fixing the article 22 and the
 * return list frmD113204; each caller supplies its own name, caption, form code and help number.
 */
#include "pph22/Pph22Window.h"

#include <QLineEdit>

CertificateWindow::Design Pph22Window::design(const char *windowName, const char *caption, const char *formCode,
                                              qint32 help)
{
    CertificateWindow::Design d = CertificateWindow::Design::of(windowName, caption, formCode, help, 22,
                                                                QStringLiteral("frmD113204"), QStringLiteral("-"));
    d.names.newDraft = QStringLiteral("CmdNew");
    d.dateRefused = QStringLiteral("Tanggal Bukti Pemungutan Tidak Valid");
    d.cancelToNpwp = true;
    return d;
}
