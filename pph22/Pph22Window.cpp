#include "Pph22Window.h"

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

QString Pph22Window::incomplete(const CertificateWindow *w, bool collected)
{
    const CertificateWindow::Boxes &b = w->design().boxes;
    for (int i : {b.number, b.nameLT, b.addressLT, b.total}) {
        const QString t = w->txtFld(i)->text().trimmed();
        if (t.isEmpty() || (i == b.total && t == QLatin1String("0")))
            return QStringLiteral("*  Nomor Bukti %1 dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan "
                                  "Lengkap\r\n"
                                  "** Jumlah PPh Yang %2 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")
                .arg(collected ? QStringLiteral("Pungut") : QStringLiteral("Potong"),
                     collected ? QStringLiteral("Dipungut") : QStringLiteral("Dipotong"));
    }
    return QString();
}
