/*
 * Builds import payments for the tests by taking the records through the same calls as the entry
 * window. newDraft creates and opens a draft, the caller fills in its fields, and save numbers it,
 * updates the list and stores it. collected and selfPaid build a whole period this way, starting
 * with the profile and the return. The period constants and the set-up functions come from
 * Pph22Fixture.
 */
#pragma once
#include "tests/pph22/Pph22Fixture.h"

#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"
#include "library/pph22/cPPh22Impor.h"
#include "library/pph22/cPPh22ImporDbyrSdr.h"

// The import payments of May 2007, revision 0: a bank collector's four
// payments (rates 2,50 % and 7,50 %, no import certificate), or a
// non-collector's self-paid ones.
namespace ImportFixture {
using namespace Pph22Fixture;
inline const QString Nama = QStringLiteral("PT BAJA & SEMEN");
inline const QString Alamat = QStringLiteral("JL. INDUSTRI 7 <KAV. 2>");
inline const QString Nil = QStringLiteral("0000000000000000");
inline const QString NotCollector = QStringLiteral("Bukan Pemungut");

// The update has no WHERE and changes the row that profile() wrote, so it must run after
// profile(), which would put "Pemungut" back.
inline void notCollector()
{
    cDataGateway().ExecSQL(QStringLiteral("UPDATE PROFILE SET JENIS_WP = ?"), {NotCollector});
}

// The entry window's new-payment steps.
inline void newDraft(ImportPayment &r, const QString &jnsWP = QStringLiteral("Pemungut"))
{
    // AddNew creates the draft row and OpenRecord then loads it under the same key, with sequence
    // number 0; the mode is set before the refresh.
    const PaymentForm &f = r.form();
    r.AddNew(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, Draft, QStringLiteral("112"), Nama, Alamat, Setting,
             jnsWP);
    r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, Draft, QStringLiteral("112"), Nama, Alamat,
                 Setting, 0);
    r.SetMode(-1, 0, 0);
    r.RefreshData();
}

// The NTPP alone does not identify a payment, since several may carry the nil number; seq picks
// the one meant.
inline void open(ImportPayment &r, const QString &ntpp, int seq)
{
    const PaymentForm &f = r.form();
    r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, ntpp, QStringLiteral("112"), Nama, Alamat,
                 Setting, seq);
    r.SetMode(0, -1, 0);
    r.RefreshData();
}

inline void save(ImportPayment &r, const char *listCode)
{
    // A new sequence number is taken for a draft alone, so a stored payment that is opened and
    // saved again keeps its own.
    if (r.isDraft())
        r.LetSeqNumber(r.NewSeqNumber(Month, Year, Revision, 0));
    // The list is updated before the record is saved. Any code other than D113203 goes to the list
    // of self-paid payments.
    if (QLatin1String(listCode) == QLatin1String("D113203"))
        cD113203().UpdList(QStringLiteral("D113203"), Month, Year, Revision, Draft, 0, 0);
    else
        cDImporDbyrSdr().UpdList(QStringLiteral("DImporDbyrSdr"), Month, Year, Revision, Draft, 0, 0);
    r.SaveRecord();
}

// A collector's import payment from an importer.
inline void collect(const QString &ntpp, qint64 value, qint64 pph,
                    const QString &importer = QStringLiteral("013121660091000"),
                    const QString &name = QStringLiteral("CV SUMBER REJEKI"), int day = 21)
{
    cPPh22Impor r;
    newDraft(r);
    r.LetNPWPLT(importer);
    r.LetNmWPLT(name);
    r.LetALMLT(QStringLiteral("JL. PASAR BARU 5 KUDUS"));
    r.LetNTPP(ntpp);
    r.LetTanggal(QDate(Year, Month, day));
    r.LetJMLBRUTO(value);
    r.LetPPH(pph);
    r.LetKeterangan(QStringLiteral("PIB 0042"));
    save(r, "D113203");
}

// The four payments of the bank collector.
inline void collected()
{
    profile();
    setUpReturn();
    // The tax is passed in, not worked out here: 2,50 % of 100000000 is 2500000. Fractions are
    // dropped: 7,50 % of 1234567 is 92592,525 and is given as 92592.
    collect(QStringLiteral("4444444444444444"), 100000000, 2500000);
    collect(QStringLiteral("4444444444444445"), 40000000, 3000000, QStringLiteral("029876543211000"),
            QStringLiteral("PT ANGKUTAN JAYA"), 22);
    collect(Nil, 33333333, 833333, QStringLiteral("000000000000000"), QStringLiteral("TOKO MAJU"), 23);
    collect(QStringLiteral("4444444444444446"), 1234567, 92592, QStringLiteral("013121660091000"),
            QStringLiteral("CV SUMBER REJEKI"), 24);
}

inline void paySelf(const QString &ntpp, qint64 value, qint64 pph, const QString &pib, int day = 21)
{
    cPPh22ImporDbyrSdr r;
    newDraft(r, NotCollector);
    r.LetNTPP(ntpp);
    r.LetTanggal(QDate(Year, Month, day));
    r.LetJMLBRUTO(value);
    r.LetPPH(pph);
    r.LetNoPIB(pib);
    save(r, "DImporDbyrSdr");
}

// The non-collector's two self-paid payments.
inline void selfPaid()
{
    profile();
    notCollector();
    setUpReturn();
    paySelf(QStringLiteral("5555555555555555"), 50000000, 1250000, QStringLiteral("PIB-000123"));
    paySelf(Nil, 8000000, 600000, QStringLiteral("PIB-000124"), 25);
}

// List must be default-constructible and offer this OpenList, which takes the month as a number
// but the year and revision as text.
template <class List> inline List list()
{
    List l;
    l.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision));
    return l;
}
} // namespace ImportFixture
