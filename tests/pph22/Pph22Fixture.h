#pragma once
#include "common/AppState.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateRecord.h"
#include "library/pph22/cF113202.h"
#include "library/pph22/cF113303.h"
#include "library/pph22/cF113304.h"
#include "library/pph22/cF113305.h"
#include "tests/support/Drafts.h"

#include <QDate>

// The Pasal 22 period of every test: May 2007, revision 0, a collector with
// the number suffix "/PPH22", the return set up on 3 May 2007.
namespace Pph22Fixture {
inline const QString Npwp = QStringLiteral("010203040506000");
inline const QString Draft = QStringLiteral("-");
inline const QString Suffix = QStringLiteral("/PPH22");
inline const QDate Setting(2007, 5, 3);
constexpr int Month = 5, Year = 2007, Revision = 0;

inline QString number(int n)
{
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) + Suffix;
}

inline void profile()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP, NmPjSPT22, JbtnPjSPT22)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT BAJA & SEMEN"), QStringLiteral("JL. INDUSTRI 7 <KAV. 2>"), QStringLiteral("SEMARANG"),
         QStringLiteral("Pemungut"), QStringLiteral("BUDI SANTOSO"), QStringLiteral("DIREKTUR")});
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 22"));
    gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (22, '0', ?)"),
               {Suffix});
}

// The return as the set-up wizard makes it.
inline void setUpReturn(int revision = Revision)
{
    cF113202 r;
    r.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), Month, Year, qint16(revision), QStringLiteral("-"),
             QStringLiteral("112"), QStringLiteral("PT BAJA & SEMEN"), QStringLiteral("JL. INDUSTRI 7 <KAV. 2>"),
             QDate(Year, Month + 1, 1), Setting, QStringLiteral("Pemungut"));
    r.OpenRecord(Npwp, Month, QString::number(Year), QString::number(revision));
    r.Recalc(1);
    r.InitNew();
    r.SaveRecord();
}

// The window's new-draft step.
inline void newDraft(CertificateRecord &r)
{
    r.AddNew(Npwp, QStringLiteral("PT BAJA & SEMEN"), Month, Year, Draft, Revision, QStringLiteral("JL. INDUSTRI 7"), 0,
             Setting);
    r.OpenNew(Npwp, Month, Year, Draft, Revision);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
}

inline void open(CertificateRecord &r, const QString &noBukti)
{
    r.OpenRecord(Npwp, Month, Year, noBukti, Revision);
    r.SetMode(0, -1, 0);
    r.RefreshData();
    r.Recalc(1);
}

// Stores the record under the number, with a counterparty and a day.
inline void store(CertificateRecord &r, const QString &noBukti, int day = 21)
{
    r.LetNPWPLT(QStringLiteral("013121660091000"));
    r.LetNmWPLT(QStringLiteral("CV SUMBER REJEKI"));
    r.LetALMLT(QStringLiteral("JL. PASAR BARU 5 KUDUS"));
    r.LetTanggal(QDate(Year, Month, day));
    r.LetNoBukti(noBukti);
    r.Recalc(1);
    r.SaveRecord();
}

inline qint64 amount(const CertificateRecord &r, const QString &field)
{
    return r.get(field).toLongLong();
}

// The certificates of the period as a clerk types them: bases and rates, the
// taxes proposed by the records.
inline void certificates()
{
    {
        cF113304 c;
        newDraft(c);
        c.LetB13(qint64(100000000));
        c.LetB14(QStringLiteral("0,25"));
        c.LetB23(qint64(40000000));
        c.LetB24(QStringLiteral("0,10"));
        c.LetB43(qint64(200000000));
        c.LetB44(QStringLiteral("0,45"));
        c.LetB52(QStringLiteral("KACA"));
        c.LetB53(qint64(10000000));
        c.LetB54(QStringLiteral("0,30"));
        c.LetB63(qint64(20000000));
        c.LetB64(QStringLiteral("1,50"));
        c.LetINVOICE(QStringLiteral("INV-0401"));
        store(c, number(1), 10);
    }
    {
        cF113304 c;
        newDraft(c);
        c.LetB13(qint64(1000200));
        c.LetB14(QStringLiteral("0,25"));
        store(c, number(2), 11);
    }
    {
        cF113303 c;
        newDraft(c);
        c.LetJnsBrg(QStringLiteral("MESIN BUBUT"));
        c.LetBykBrg(qint64(2));
        c.LetSatBrg(QStringLiteral("UNIT"));
        c.LetNil_Impor(qint64(500000000));
        c.LetB1(qint64(500000000));
        c.LetB2(QStringLiteral("10"));
        c.LetB3a3(qint64(500000000));
        c.LetB3a4(QStringLiteral("2,50"));
        store(c, number(3), 12);
    }
    {
        cF113303 c;
        newDraft(c);
        c.LetB10(qint64(80000000));
        c.LetB11(QStringLiteral("30"));
        c.LetB3b3(qint64(80000000));
        c.LetB3b4(QStringLiteral("7,50"));
        store(c, number(4), 13);
    }
    {
        cF113305 c;
        newDraft(c);
        c.LetB1(qint64(1000000000));
        c.LetB2(QStringLiteral("0,15"));
        c.LetINVOICE(QStringLiteral("INV-0501"));
        store(c, number(5), 21);
    }
    // A draft row with an amount, as an earlier version left its drafts in
    // the file, and a draft open in a window: each counted nowhere.
    {
        cF113304 left;
        newDraft(left);
        Drafts::leaveBehind(left.form(), Npwp, Month, Year, Revision);
        cDataGateway().ExecSQL(QStringLiteral("UPDATE F113304 SET B13 = 999000000 WHERE NOBUKTI = '-'"));
    }
    cF113304 draft;
    newDraft(draft);
    draft.LetB13(qint64(999000000));
    draft.Recalc(1);
}

// Rows 3 of the return typed and saved.
inline void typeReturn()
{
    cF113202 r;
    r.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
    r.LetB33(qint64(50000000));
    r.LetB34(QStringLiteral("1,50"));
    r.LetB35(qint64(750000));
    r.LetB11(QStringLiteral("SEMEN DAN BAJA"));
    r.LetTglSetor(QDate(Year, 6, 10));
    r.LetTglLapor(QDate(Year, 6, 12));
    r.Recalc(1);
    r.SaveRecord();
}

inline void all()
{
    profile();
    setUpReturn();
    certificates();
    typeReturn();
}
// The Pasal 22 period of the application state as a collector's log-in and
// the menu leave it, for the windows.
inline void windowPeriod(const QString &kdForm, bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Npwp;
    s.strJnsWP = QStringLiteral("Pemungut");
    s.strMasaPajak22 = QStringLiteral("05");
    s.strTahunPajak22 = QString::number(Year);
    s.strKdPemb22 = QString::number(Revision);
    s.bEdit22 = editable;
    ResetModeInput();
    s.strNoBukti = Draft;
    s.strKdForm = kdForm;
}
} // namespace Pph22Fixture
