#include "Pph4Window.h"

#include "library/pph4/Pph4Certificate.h"

#include "library/pph4/cD113206.h"

#include <QLineEdit>

namespace {
bool swapComplete(const CertificateWindow *w, int total)
{
    if (w->kind() < 1 || w->kind() > 3)
        return false;
    const int name = w->swapped() ? w->design().boxes.nama : w->design().boxes.nameLT;
    const int address = w->swapped() ? w->design().boxes.alamat : w->design().boxes.addressLT;
    for (int i : {w->design().boxes.number, name, address, total})
        if (w->txtFld(i)->text().trimmed().isEmpty())
            return false;
    return w->txtFld(total)->text().trimmed() != QLatin1String("0");
}

void post(const CertificateWindow &w, const QString &noBukti, int section)
{
    cD113206().UpdList(QStringLiteral("D113206"), w.month(), w.year(), w.revision(), noBukti, section);
}
} // namespace

CertificateWindow::Design Pph4Window::design(const char *windowName, const char *caption, const char *formCode,
                                             qint32 helpContext, const char *listWindow)
{
    CertificateWindow::Design d = CertificateWindow::Design::of(windowName, caption, formCode, helpContext, 4,
                                                                QString::fromLatin1(listWindow), QStringLiteral("-"));
    d.names.datePicker = QStringLiteral("DTPicker3");
    d.names.picker = QStringLiteral("cmdNext");
    d.postList = [](const CertificateWindow &w, const QString &noBukti) { post(w, noBukti, 0); };
    return d;
}

void Pph4Window::swappedKinds(CertificateWindow::Design &d, CertificateWindow::KindFrom from)
{
    d.kindFrom = from;
    d.kindCaptions = {{1, d.caption + QStringLiteral(" (PENYEWA SEBAGAI PEMOTONG PAJAK)")},
                      {2, d.caption + QStringLiteral(" (PPh YANG DISETOR SENDIRI)")},
                      {3, d.caption + QStringLiteral(" (PPh YANG DIPOTONG PIHAK LAIN)")}};
    d.partySwap = true;
    d.registerOwnNpwp = false;
    d.postList = [](const CertificateWindow &w, const QString &noBukti) {
        if (w.kind() >= 1 && w.kind() <= 3)
            post(w, noBukti, w.swapped() ? 1 : 0);
    };
}

QString Pph4Window::incomplete()
{
    return Pph4Certificate::incomplete();
}

Pph4Window::TaxTexts Pph4Window::withheldOrCollected()
{
    const QString above = QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Nilai Bruto");
    return {QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
            above + QLatin1Char(' '), above};
}

QString Pph4Window::taxRule(qint64 gross, qint64 tax, const TaxTexts &t)
{
    if (gross != 0 && tax <= 0)
        return t.zeroOrLess;
    if (gross != 0 && gross <= tax)
        return t.notBelowGross;
    if (gross == 0 && tax > 0)
        return t.withoutGross;
    return QString();
}

CertificateWindow::TaxRule Pph4Window::taxRule(const TaxTexts &texts)
{
    return [texts](qint64 gross, qint64 tax) { return taxRule(gross, tax, texts); };
}

QString Pph4Window::required(const CertificateWindow *w, int index, const QString &text)
{
    return w->txtFld(index)->text().trimmed().isEmpty() ? text : QString();
}

QString Pph4Window::swapRefusal(const CertificateWindow *w, int total)
{
    return swapComplete(w, total) ? QString() : incomplete();
}
