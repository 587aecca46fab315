#pragma once
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/Drafts.h"

#include "common/AppState.h"
#include "library/core/ProgramFolder.h"
#include "library/core/TextFile.h"
#include "library/core/TransactionGuard.h"
#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"

// The payments of May 2007 beside the Pasal 21/26 return fixture (revision 0):
// four SSPs of article 21 (a, c with an NTPP; b, d without), one of Pasal 23,
// one of article 21 paying June, PBK-01 and a draft left behind.
namespace PaymentsFixture {
using namespace ReturnFixture;
inline const QString Period = QStringLiteral("052007");
inline const QString Nil = QStringLiteral("0000000000000000");

inline void ssp(int pasal, const QString &period, const char *map, const char *ntpp, const char *jns, const char *date,
                qint64 amount)
{
    cSSP s;
    const QString n = QString::fromLatin1(ntpp);
    const qint64 key = n == Nil ? s.NewTableKey(pasal, Npwp, period, QString::fromLatin1(map), QString::fromLatin1(jns),
                                                QString::fromLatin1(date))
                                : 0;
    s.AddSSP(pasal, Npwp, period, QString::fromLatin1(map), n, amount, QString::fromLatin1(jns),
             QString::fromLatin1(date), key);
}

inline void pbk(int pasal, const QString &number, qint64 amount)
{
    cPBK p;
    p.AddNew(pasal, QStringLiteral("-"), Month, Year);
    if (number == QLatin1String("-")) { // a draft row an earlier version left behind, with an amount
        Drafts::leaveBehindPbk(Npwp, pasal, Month, Year, 0);
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("UPDATE DATPBK SET JumlahPBK = ? WHERE NoBuktiPBK = '-' AND KODEPASAL = ?"),
                   {amount, pasal});
        return;
    }
    p.OpenRecord(Npwp, pasal, QStringLiteral("-"), Month, Year);
    p.LetNoBuktiPBK(number);
    p.LetJumlahPBK(QString::number(amount));
    p.SaveRecord(Npwp, pasal, Month, Year, QStringLiteral("-"));
}

// The account-code reference as the start-up loads it.
inline void refSsp()
{
    cSSP s;
    TransactionGuard tx; // one commit for the whole file
    for (const QString &line : TextFile::readLines(programFile(QStringLiteral("REF_SSP_NEW.csv"))))
        s.AddRefSSP(line);
    tx.commit();
}

inline void payments()
{
    ssp(21, Period, "0111", "1111222233334444", "100", "10/06/2007", 4374833);  // a
    ssp(21, Period, "0117", "0000000000000000", "100", "10/06/2007", 2500000);  // b
    ssp(21, Period, "0111", "5555666677778888", "401", "12/06/2007", 13750000); // c
    ssp(21, Period, "0119", "0000000000000000", "100", "12/06/2007", 300000);   // d
    ssp(23, Period, "0114", "9999888877776666", "100", "11/06/2007", 1000000);
    ssp(21, QStringLiteral("062007"), "0111", "4444333322221111", "100", "05/07/2007", 777000);
    pbk(21, QStringLiteral("PBK-01"), 150000);
    pbk(21, QStringLiteral("-"), 999);
}

inline void all()
{
    ReturnFixture::all();
    refSsp();
    payments();
}

// The application state of an open Pasal 21/26 return of the period.
inline void state(bool editable = true, int revision = Revision)
{
    AppState &s = App();
    s.strNPWP = Npwp;
    s.strNamaWP = QStringLiteral("PT ZUZO & ANAK");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1 <BLOK A>");
    s.strMasaPajak21 = QStringLiteral("05");
    s.strTahunPajak21 = QStringLiteral("2007");
    s.strKdPemb21 = QString::number(revision);
    s.bEdit21 = editable;
    s.strKdForm = QStringLiteral("F113201");
    s.strNoBukti = QStringLiteral("-");
}
} // namespace PaymentsFixture
