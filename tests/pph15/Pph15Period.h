#pragma once
#include "library/core/cDataGateway.h"
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cF113205.h"
#include "library/pph15/cPPh24.h"

#include <QDate>

// The May 2007 Pasal 15 period, revision 0, set up on 14 May 2007.
namespace Pph15Period {
inline const QString Npwp = QStringLiteral("092542943407000");
inline const QString Name = QStringLiteral("PT ZUZO");
inline const QString Address = QStringLiteral("JL. MERDEKA 1");
inline const QDate Setting(2007, 5, 14);
constexpr int Month = 5, Year = 2007, Revision = 0;

inline QString no(int n)
{
    return QStringLiteral("%1/PPH15").arg(n, 6, 10, QLatin1Char('0'));
}

inline void profile()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP, NmPjSPT15, JbtnPjSPT15)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {Npwp, Name, Address, QStringLiteral("JAKARTA"), QStringLiteral("Bukan Pemungut"),
         QStringLiteral("SITI AMINAH"), QStringLiteral("DIREKTUR")});
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 15"));
    gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (15, '0', '/PPH15')"));
}

// The return as the set-up wizard makes it.
inline void setUpReturn(int revision = Revision)
{
    cF113205 r;
    r.AddNew(Npwp, Name, Month, Year, qint16(revision), QDate(Year, Month + 1, 1), Setting, Address);
    r.Recalc(1);
    r.SaveRecord();
}

// The row text the windows build for a new draft.
inline QString rowText(int kind, int revision = Revision)
{
    const QString period = QStringLiteral("%1;%2;%3").arg(Month).arg(Year).arg(revision);
    const QString date = Setting.toString(QStringLiteral("dd/MM/yyyy"));
    if (kind == 0)
        return QStringLiteral("%1;%2;;;;%3;%4;;0;0;0;%5").arg(Npwp, Name, period, date, Address);
    return QStringLiteral("%1;%2;%3;;;;%4;%5;%6;;0;0;0;").arg(Npwp, Name, Address, period, date, QString::number(kind));
}

// The windows' new-draft steps.
inline void newDraft(Pph15Certificate &r, int kind, int revision = Revision)
{
    r.AddNew(Npwp, Name, Month, Year, revision, QString(), rowText(kind, revision), Setting, Setting,
             QStringLiteral("-"));
    r.OpenRecord(Npwp, QString(), Month, Year, revision);
    r.SetMode(-1, 0, 0);
    r.InitNew();
    r.RefreshData();
    r.Recalc(1);
}

// A stored certificate: gross, rate (hundredths, 0: the tariff's), number n.
inline void certificate(Pph15Certificate &r, int kind, int n, qint64 gross, const char *rate = nullptr)
{
    newDraft(r, kind);
    // Nil NPWPs of their own, so that the list sorts them by number.
    r.LetNPWPLT(QStringLiteral("0000000001%1").arg(99 - n, 5, 10, QLatin1Char('0')));
    r.LetNmWPLT(QStringLiteral("PT PELAYARAN %1").arg(n));
    r.LetALMLT(QStringLiteral("JL. LAUT %1").arg(n));
    r.LetJmlBruto(gross);
    r.Recalc(1);
    if (rate) {
        r.LetTarif(QString::fromLatin1(rate));
        r.Recalc(1);
    }
    r.LetNoBukti(no(n));
    r.SaveRecord();
}

inline void shipping(int kind, int n, qint64 gross)
{
    cF113313 r;
    certificate(r, kind, n, gross);
}
inline void foreignCharter(int kind, int n, qint64 gross, const char *rate = nullptr)
{
    cF113314 r;
    certificate(r, kind, n, gross, rate);
}
inline void airline(int n, qint64 gross)
{
    cF113315 r;
    certificate(r, 0, n, gross);
}

// A stored Pasal 24 row, as the row window saves it; returns its sequence number.
inline qint64 credit(const char *country, qint64 gross, qint64 foreignTax, qint64 pph24)
{
    cPPh24 r;
    const QString header =
        QStringLiteral("%1;%2;;%3;%4;%5;%6").arg(Month).arg(Year).arg(Npwp, Name, Address).arg(Revision);
    r.AddNew(Npwp, Name, Month, Year, Revision, QString(), header);
    r.OpenRecord(Npwp, Month, Year, Revision, QString());
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.InitNew();
    r.LetNegSP(QString::fromLatin1(country));
    r.LetJmlBruto(gross);
    r.LetJmlPjkLN(foreignTax);
    r.LetPPh24(pph24);
    qint64 seq = 0;
    r.NewSeqNumber(Month, Year, Revision, 2, seq);
    r.LetSeqNumber(seq);
    r.SaveRecord();
    return seq;
}

// The period: every form and kind, a Pasal 24 row and a draft.
inline void all()
{
    profile();
    setUpReturn();
    shipping(1, 1, 150000000);
    shipping(1, 2, 1041625);
    shipping(2, 3, 300000000);
    shipping(3, 4, 100000000);
    shipping(4, 5, 80000000);
    foreignCharter(1, 6, 200000000);
    foreignCharter(1, 7, 50000000, "1.32");
    foreignCharter(2, 8, 20000000);
    foreignCharter(3, 9, 40000000);
    airline(10, 75000000);
    credit("SINGAPURA", 100000000, 10000000, 1200000);
    // A draft that never counts.
    cF113313 draft;
    newDraft(draft, 1);
    draft.LetJmlBruto(999000000);
    draft.Recalc(1);
}
} // namespace Pph15Period
