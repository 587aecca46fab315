/*
 * Gives tests of windows a known global App() state, as though a period had already been chosen,
 * by clearing it and then writing the fields directly.
 */
#pragma once
#include "common/AppState.h"

#include <QString>

// Every family's period open at May 2007, revision 0, editable, for the
// taxpayer `npwp`; the entry mode new.
inline void openPeriods(const QString &npwp = QStringLiteral("092542943407000"))
{
    AppState &s = App();
    // Wipes whatever an earlier window left, so callers set fields of their own after this call,
    // as WindowWalk::openPeriods() does.
    s.reset();
    s.strNPWP = npwp;
    s.strNamaWP = QStringLiteral("PT ZUZO");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1");
    for (QString *m : {&s.strMasaPajak21, &s.strMasaPajak22, &s.strMasaPajak23, &s.strMasaPajak4, &s.strMasaPajak15})
        *m = QStringLiteral("05");
    for (QString *y :
         {&s.strTahunPajak21, &s.strTahunPajak22, &s.strTahunPajak23, &s.strTahunPajak4, &s.strTahunPajak15})
        *y = QStringLiteral("2007");
    for (QString *k : {&s.strKdPemb21, &s.strKdPemb22, &s.strKdPemb23, &s.strKdPemb4, &s.strKdPemb15})
        *k = QStringLiteral("0");
    s.bEdit21 = s.bEdit22 = s.bEdit23 = s.bEdit4 = s.bEdit15 = true;
    ResetModeInput();
    s.strNoBukti = QStringLiteral("-");
}
