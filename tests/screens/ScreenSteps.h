#pragma once
#include "tests/support/Drive.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/WindowRegistry.h"
#include "library/core/TransactionGuard.h"
#include "library/documents/DocumentKey.h"
#include "library/documents/ReturnFamily.h"
#include "profile/ReturnCalls.h"

#include <QDate>
#include <QPointer>

// Steps the screen tests share.
namespace ScreenSteps {
// The May 2007 period of every family open for typing (or only to look at).
inline void openAll(bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = QStringLiteral("092542943407000");
    s.strNamaWP = QStringLiteral("PT ZUZO");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1");
    for (QString *m : {&s.strMasaPajak21, &s.strMasaPajak22, &s.strMasaPajak23, &s.strMasaPajak4, &s.strMasaPajak15})
        *m = QStringLiteral("05");
    for (QString *y :
         {&s.strTahunPajak21, &s.strTahunPajak22, &s.strTahunPajak23, &s.strTahunPajak4, &s.strTahunPajak15})
        *y = QStringLiteral("2007");
    for (QString *k : {&s.strKdPemb21, &s.strKdPemb22, &s.strKdPemb23, &s.strKdPemb4, &s.strKdPemb15})
        *k = QStringLiteral("0");
    s.bEdit21 = s.bEdit22 = s.bEdit23 = s.bEdit4 = s.bEdit15 = editable;
    s.dtTglSetting = QDate(2007, 5, 2);
    ResetModeInput();
    s.strNoBukti = QStringLiteral("-");
}

// The May 2007 return of every family, revision 0, stored.
inline void storeReturns()
{
    const AppState &s = App();
    TransactionGuard tx;
    for (const ReturnFamily &f : ReturnFamily::all()) {
        ReturnCalls::NewReturn r;
        r.key =
            DocumentKey::fromTexts(s.strNPWP, f.kdForm, QStringLiteral("01"), QStringLiteral("5"),
                                   QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("-"), f.kdJenisPajak);
        r.revisionText = QStringLiteral("0");
        r.namaWP = s.strNamaWP;
        r.alamatWP = s.strAlamatWP;
        r.jenisWP = QStringLiteral("Bukan Pemungut");
        r.awalMasaBerikut = QDate(2007, 6, 1);
        r.tglSetting = s.dtTglSetting;
        ReturnCalls::create(f.pasal, r);
    }
    tx.commit();
}

// A new certificate of a nil counterparty, numbered and dated 15/05/2007,
// typed with Enter from box to box: the focus is on its first cell.
inline QPointer<CertificateWindow> newCertificate(const QString &name)
{
    QPointer<CertificateWindow> w = qobject_cast<CertificateWindow *>(WindowRegistry::create(name));
    Drive::show(w);
    Drive::typeIn(Drive::find(w, QStringLiteral("mskNPWPLT")), QStringLiteral("000000000000000"));
    Drive::enter();
    for (const char *text : {"budi", "jl mawar 2", "1"}) {
        Drive::type(QString::fromLatin1(text));
        Drive::enter();
    }
    Drive::typeDate(Drive::find(w, w->design().names.datePicker), QDate(2007, 5, 15));
    Drive::enter();
    return w;
}
} // namespace ScreenSteps
