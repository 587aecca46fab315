/*
 * Builds the design that the Pasal 4 ayat (2) certificate windows start from. design() fills in
 * the common values, and swappedKinds() then changes that design for certificates whose parties
 * depend on the kind. Both install a listCheck that ends in the same UpdList call and differ in
 * the section they pass.
 */
#include "pph4/Pph4Window.h"

#include "library/pph4/cD113206.h"

#include <QLineEdit>

namespace {
void check(const CertificateWindow &w, const QString &noBukti, int section)
{
    cD113206().UpdList(QStringLiteral("D113206"), w.month(), w.year(), w.revision(), noBukti, section);
}
} // namespace

CertificateWindow::Design Pph4Window::design(const char *windowName, const char *caption, const char *formCode,
                                             qint32 helpContext, const char *listWindow)
{
    CertificateWindow::Design d = CertificateWindow::Design::of(windowName, caption, formCode, helpContext, 4,
                                                                QString::fromLatin1(listWindow), QStringLiteral("-"));
    // These are defaults in a plain value; the calling window can overwrite them in the design it
    // gets back.
    d.names.datePicker = QStringLiteral("DTPicker3");
    d.names.picker = QStringLiteral("cmdNext");
    // Where most of the family's windows have their boxes; each window names
    // its total (none here) and the boxes it has elsewhere.
    d.boxes = {.npwp = 33,
               .nama = 32,
               .alamat = 35,
               .masa = 26,
               .tahun = 27,
               .pemb = 28,
               .nameLT = 2,
               .addressLT = 3,
               .number = 0,
               .total = -1,
               .totalField = QString()};
    d.listCheck = [](const CertificateWindow &w, const QString &noBukti) { check(w, noBukti, 0); };
    return d;
}

// Call it after design(): it extends the caption already set there and replaces the listCheck
// installed there.
void Pph4Window::swappedKinds(CertificateWindow::Design &d, CertificateWindow::KindFrom from)
{
    d.kindFrom = from;
    d.kindCaptions = {{1, d.caption + QStringLiteral(" (PENYEWA SEBAGAI PEMOTONG PAJAK)")},
                      {2, d.caption + QStringLiteral(" (PPh YANG DISETOR SENDIRI)")},
                      {3, d.caption + QStringLiteral(" (PPh YANG DIPOTONG PIHAK LAIN)")}};
    d.partySwap = true;
    d.registerOwnNpwp = false;
    d.listCheck = [](const CertificateWindow &w, const QString &noBukti) {
        // A kind outside 1 to 3 updates no list at all.
        if (w.kind() >= 1 && w.kind() <= 3)
            check(w, noBukti, w.swapped() ? 1 : 0);
    };
}

QString Pph4Window::required(const CertificateWindow *w, int index, const QString &text)
{
    return w->txtFld(index)->text().trimmed().isEmpty() ? text : QString();
}
