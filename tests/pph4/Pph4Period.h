#pragma once
#include "tests/payments/PaymentsFixture.h"
#include "tests/pph4/Pph4Fixture.h"

#include "library/payments/cPBK.h"
#include "library/pph4/cF113204.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"

// The May 2007 Pasal 4 ayat (2) period, revision 0, with one of each kind of
// certificate, a draft of 999,000,000 that never counts, two SSPs and a PBK.
namespace Pph4Period {
using namespace Pph4Fixture;

inline QString no(int n)
{
    return QStringLiteral("%1/PPH4").arg(n, 6, 10, QLatin1Char('0'));
}

inline void profile()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP, NmPjSPT4, JbtnPjSPT4)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1 <BLOK A>"), QStringLiteral("JAKARTA"),
         QStringLiteral("Bukan Pemungut"), QStringLiteral("SITI AMINAH"), QStringLiteral("DIREKTUR")});
}

// The return as the set-up wizard makes it.
inline void setUpReturn(int revision = Revision)
{
    cF113204 r;
    r.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, qint16(revision), QStringLiteral("-"),
             QStringLiteral("113"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1 <BLOK A>"),
             QDate(Year, Month + 1, 1), Setting);
    r.Recalc(1);
    r.SaveRecord();
}

// A stored certificate with its own counterparty and date.
inline void keep(CertificateRecord &r, int n, const char *npwp, const char *name, const QDate &date = Setting)
{
    r.LetNPWPLT(QString::fromLatin1(npwp));
    r.LetNmWPLT(QString::fromLatin1(name));
    r.LetALMLT(QStringLiteral("JL. MAWAR %1").arg(n));
    r.LetTanggal(date);
    r.LetNoBukti(no(n));
    r.Recalc(1);
    r.SaveRecord();
}

inline void share(int n, const char *bursa, const char *broker, int day, qint64 founder, qint64 other)
{
    cF113311 r;
    newDraft(r);
    r.LetBURSA(QString::fromLatin1(bursa));
    r.LetB13(founder);
    r.LetB23(other);
    r.LetINVOICE(QStringLiteral("KET %1").arg(n));
    keep(r, n, broker, "PT PIALANG", QDate(Year, Month, day));
}

inline void certificates()
{
    {
        cF113309 r; // prizes: 10,000,000 and 2,000,000 at 25 %
        newDraft(r);
        r.LetB12(QStringLiteral("MOBIL"));
        r.LetB13(10000000);
        r.LetB22(QStringLiteral("SEPEDA MOTOR"));
        r.LetB23(2000000);
        keep(r, 1, "011111111111000", "ANDI");
    }
    {
        cF113310 r; // a resident: 1a in the country, 1b abroad, row 2 exempt
        newDraft(r, 1);
        r.LetB1A3(100000000);
        r.LetB1B3(50000000);
        r.LetDN1B(0);
        r.LetLN1B(1);
        r.LetB23(30000000);
        r.LetNoSKB2(QStringLiteral("KEP-01/2007"));
        keep(r, 2, "022222222222000", "BANK SATU");
    }
    {
        cF113310 r; // a non-resident
        newDraft(r, 2);
        r.LetB1A3(20000000);
        keep(r, 3, "033333333333000", "BANK DUA");
    }
    share(4, "BURSA SATU", "044444444444000", 15, 200000000, 1000000000);
    share(5, "BURSA SATU", "055555555555000", 15, 0, 500000000);
    share(6, "BURSA DUA", "044444444444000", 21, 0, 300000000);
    {
        cF113317 r; // bond: 80,000 at 10 %
        newDraft(r);
        r.Leta1(QStringLiteral("OBLIGASI NEGARA"));
        r.Letc1(QStringLiteral("FR-0027"));
        r.Letd1(QStringLiteral("9,5"));
        r.Leth1(1000000);
        r.Leti1(1050000);
        r.Letk2(30000);
        r.LetHoldingPeriode(90);
        r.LetTimePeriode(180);
        keep(r, 7, "077777777777000", "PT OBLIGASI");
    }
    {
        cF113312 r; // rent withheld by the tenant
        newDraft(r, 1);
        r.LetLokasi(QStringLiteral("JL. GATOT SUBROTO 1"));
        r.LetJmlBruto(120000000);
        keep(r, 8, "088888888888000", "PT PENYEWA");
    }
    {
        cF113312 r; // rent withheld from the taxpayer
        newDraft(r, 3);
        r.LetLokasi(QStringLiteral("JL. SUDIRMAN 2"));
        r.LetJmlBruto(60000000);
        keep(r, 9, "099999999999000", "PT PEMOTONG SEWA");
    }
    {
        cF113316 r; // construction: 500,000,000 at 2 %, 50,000,000 at 4 %
        newDraft(r, 1);
        r.LetB13(500000000);
        r.LetB23(50000000);
        keep(r, 10, "010101010101000", "PT KONTRAKTOR");
    }
    {
        cF113316 r; // construction withheld from the taxpayer, line 3
        newDraft(r, 3);
        r.LetB33(25000000);
        keep(r, 11, "012121212121000", "PT PEMOTONG JASA");
    }
    // A draft row with an amount, as an earlier version kept its drafts:
    // never listed, never counted.
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO F113312 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,"
                       " NOBUKTI, KD_JENIS_PAJAK, JenisBukti, JmlBruto, PPhDiptg)"
                       " VALUES (?, 'F113312', '05', ?, ?, ?, '-', '113', 1, 999000000, 99900000)"),
        {Npwp, Month, Year, Revision});
}

inline void payments()
{
    PaymentsFixture::refSsp();
    PaymentsFixture::ssp(4, PaymentsFixture::Period, "0118", "1111222233334444", "404", "10/06/2007", 40000000);
    PaymentsFixture::ssp(4, PaymentsFixture::Period, "0118", "5555666677778888", "406", "10/06/2007", 20000000);
    PaymentsFixture::pbk(4, QStringLiteral("PBK-4/2007"), 3808000);
    // A new PBK takes effect on the day it is made: the fixture's takes a fixed day.
    cDataGateway().ExecSQL(
        QStringLiteral("UPDATE DATPBK SET TanggalBerlaku = '2007-06-15' WHERE NoBuktiPBK = 'PBK-4/2007'"));
}

inline void all()
{
    profile();
    setUpReturn();
    certificates();
    payments();
}
} // namespace Pph4Period
