/*
 * Fills the database with certificates, payments and returns whose totals are known beforehand, so
 * that tests can compare shown figures with fixed numbers. all() stores the May certificates
 * through store(), which takes each through the same steps as a newly typed one, then adds a bond
 * attachment and an uncounted draft. june() and payments() add further data on their own.
 * makeReturn() writes the return of a period and openReturn() loads it again, so the first must
 * have run before the second.
 */
#pragma once
#include "tests/pph23/Pph23Fixture.h"

#include "library/pph23/cF113203.h"
#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

// The stored certificates of May 2007, revision 0, that the list, the return,
// the other-services list, the print-outs and the report file are shown on.
//   F113306 000001  A13 10,000,000/1,500,000; A73 40,000,000/1,800,000
//           000002  A23 5,000,000/750,000; A33 2,000,000/300,000 (with its bond
//                   attachment); 8a "01" 10,000,000/450,000; 8b "25" 100,000,000/1,999,500
//           000003  A43 8,000,000/1,200,000; A53 4,000,000/600,000; A63 20,000,000/600,000;
//                   8a "01" 6,000,000/270,000
//   F113307 000004  1,000,000/150,000
//   F113308 000005  A12 50,000,000/10,000,000; A22 10,000,000/1,000,000
//           000006  A52 30,000,000/6,000,000; A82 40,000,000/2,000,000; A102 15,000,000/3,000,000
//   a draft "-" of F113306 with A13 99,000,000, never counted
namespace Pph23Period {
using namespace Pph23Fixture;
using Cells = std::initializer_list<std::pair<const char *, QVariant>>;

inline void fill(CertificateRecord &r, const char *name, const char *address, const char *remark, Cells cells)
{
    r.LetNPWPLT(QStringLiteral("000000000000000"));
    r.LetNmWPLT(QString::fromLatin1(name));
    r.LetALMLT(QString::fromLatin1(address));
    r.LetINVOICE(QString::fromLatin1(remark));
    // Cells are set in the order written, which the callers use to give gross, then net
    // percentage, then tax.
    for (const auto &[field, value] : cells)
        r.set(QString::fromLatin1(field), value);
    r.Recalc(1);
}

// A certificate saved under its number; the tax of each row typed after its
// gross, so it stays as given.
template <class R>
void store(const char *number, const char *name, const char *address, const char *remark, Cells cells,
           const QDate &date = QDate(Year, Month, 15))
{
    R r;
    // Month and year come from the date and not from the fixture's constants, so june(), passing
    // 15/06/2007, stores into period 6/2007 with the same code.
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), date.month(), date.year(), Draft, Revision,
             QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, date.month(), date.year(), Draft, Revision);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
    r.LetTanggal(date);
    fill(r, name, address, remark, cells);
    // Up to here the record goes under the draft number "-". The real number is put in just before
    // saving, so the stored row bears it.
    r.LetNoBukti(QString::fromLatin1(number));
    r.SaveRecord();
}

// The bond-interest attachment of a stored certificate (parent 0: Pasal 23).
inline void attachment(const char *number, qint64 interest)
{
    cF113318 a;
    a.InitLampiran(QStringLiteral("F113318"), Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                   QStringLiteral("000000000000000"), QStringLiteral("BAGUS"), QStringLiteral("JL. KENANGA 3"), Month,
                   Year, Revision, QString::fromLatin1(number), QDate(Year, Month, 15), QStringLiteral("06"),
                   QStringLiteral("114"), 0, 0);
    a.set(QStringLiteral("k2"), interest);
    a.Recalc(1);
    a.SaveRecord();
}

inline void draft()
{
    // Written straight into the table, without SaveRecord(). The number "-" alone marks it as a
    // draft, so a query over F113306 has to leave that number out or it takes in 99,000,000 too
    // much.
    cDataGateway().ExecSQL(QStringLiteral("INSERT INTO F113306 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                          " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, A13, JMLA6)"
                                          " VALUES (?, 'F113306', '03', ?, ?, ?, '-', '114', 99000000, 0)"),
                           {Npwp, Month, Year, Revision});
}

// Gross of the Pasal 23 forms: 50,000,000 + 117,000,000 + 38,000,000 + 1,000,000 = 206,000,000,
// with tax 3,300,000 + 3,499,500 + 2,670,000 + 150,000 = 9,619,500. Pasal 26: 60,000,000 +
// 85,000,000 = 145,000,000, with tax 11,000,000 twice. The list's test expects these sums, so a
// changed cell has to be followed there.
inline void all()
{
    store<cF113306>(
        "000001", "CV ANGGREK", "JL. MELATI 1", "INV-01",
        {{"A13", 10000000}, {"A16", 1500000}, {"A73", 40000000}, {"A74", QStringLiteral("30")}, {"A76", 1800000}});
    // The percentages are text with a decimal comma. For 8b, 13,33 % of 100,000,000 is 13,330,000,
    // and 15 % of that is the 1,999,500 given.
    store<cF113306>("000002", "PT BAGUS", "JL. KENANGA 3", "INV-02",
                    {{"A23", 5000000},
                     {"A26", 750000},
                     {"A33", 2000000},
                     {"A36", 300000},
                     {"A8a2", QStringLiteral("01")},
                     {"A8a3", 10000000},
                     {"A8a4", QStringLiteral("30")},
                     {"A8a6", 450000},
                     {"A8b2", QStringLiteral("25")},
                     {"A8b3", 100000000},
                     {"A8b4", QStringLiteral("13,33")},
                     {"A8b6", 1999500}});
    // The interest equals the gross in A33 of the certificate just stored, and the shared number
    // is what ties the two together.
    attachment("000002", 2000000);
    store<cF113306>("000003", "UD CEMPAKA", "JL. DAHLIA 9", "",
                    {{"A43", 8000000},
                     {"A46", 1200000},
                     {"A53", 4000000},
                     {"A56", 600000},
                     {"A63", 20000000},
                     {"A64", QStringLiteral("20")},
                     {"A66", 600000},
                     {"A8a2", QStringLiteral("01")},
                     {"A8a3", 6000000},
                     {"A8a4", QStringLiteral("30")},
                     {"A8a6", 270000}});
    store<cF113307>("000004", "KOPERASI DAMAI", "JL. EBONI 4", "BUNGA", {{"JMLPHSL", 1000000}, {"PPHDIPTG", 150000}});
    store<cF113308>("000005", "ZUZO LTD", "SINGAPORE", "",
                    {{"A12", 50000000}, {"A15", 10000000}, {"A22", 10000000}, {"A25", 1000000}});
    // A82 is taxed on a net share: 25 % of 40,000,000 is 10,000,000, and 20 % of that is
    // 2,000,000. A52 and A102 bear 20 % of the gross.
    store<cF113308>("000006", "ELANG INC", "TOKYO", "SEWA",
                    {{"A52", 30000000},
                     {"A55", 6000000},
                     {"A82", 40000000},
                     {"A83", QStringLiteral("25")},
                     {"A85", 2000000},
                     {"A102", 15000000},
                     {"A105", 3000000}});
    draft();
}
// June 2007: four other services, more than the return's three rows.
inline void june()
{
    const QDate d(Year, 6, 15);
    // Each certificate carries two services, so four different codes (01, 04, 06, 25) need two
    // certificates. Together they make 41,000,000 gross and 1,319,850 tax.
    store<cF113306>("000011", "CV ANGGREK", "JL. MELATI 1", "",
                    {{"A8a2", QStringLiteral("01")},
                     {"A8a3", 14000000},
                     {"A8a4", QStringLiteral("30")},
                     {"A8a6", 630000},
                     {"A8b2", QStringLiteral("04")},
                     {"A8b3", 5000000},
                     {"A8b4", QStringLiteral("26,66")},
                     {"A8b6", 199950}},
                    d);
    store<cF113306>("000012", "PT BAGUS", "JL. KENANGA 3", "",
                    {{"A8a2", QStringLiteral("06")},
                     {"A8a3", 2000000},
                     {"A8a4", QStringLiteral("30")},
                     {"A8a6", 90000},
                     {"A8b2", QStringLiteral("25")},
                     {"A8b3", 20000000},
                     {"A8b4", QStringLiteral("13,33")},
                     {"A8b6", 399900}},
                    d);
}

// Two SSPs and a PBK of article 23; an SSP of article 21 and a draft PBK
// that no count takes.
inline void payments()
{
    cDataGateway gw;
    const QString ssp =
        QStringLiteral("INSERT INTO DATSSP (NPWP, KODEPASAL, MS_PAJAK, TH_PAJAK, KdMAP, KdJnsStr, TglSSP,"
                       " NTPP, JmlByr, TableKey, KD_PEMBETULAN_KE, KD_JENIS_PAJAK) VALUES (?, ?, ?, ?,"
                       " ?, '100', '2007-06-10', ?, ?, 0, 0, ?)");
    gw.ExecSQL(
        ssp, {Npwp, 23, Month, Year, QStringLiteral("411124"), QStringLiteral("N1"), 30000000, QStringLiteral("114")});
    gw.ExecSQL(ssp,
               {Npwp, 23, Month, Year, QStringLiteral("411127"), QStringLiteral("N2"), 1000000, QStringLiteral("114")});
    gw.ExecSQL(ssp,
               {Npwp, 21, Month, Year, QStringLiteral("411121"), QStringLiteral("N3"), 5000000, QStringLiteral("111")});
    const QString pbk = QStringLiteral("INSERT INTO DATPBK (NPWP_WP, KODEPASAL, MsPjkPBK, ThPjkPBK, NoBuktiPBK,"
                                       " KD_PEMBETULAN_KE, KD_JENIS_PAJAK, JumlahPBK, TanggalBerlaku)"
                                       " VALUES (?, 23, ?, ?, ?, 0, '114', ?, '2007-06-12')");
    // With the two article 23 SSPs this makes 31,844,500. That is the certificates' tax of
    // 9,619,500 + 22,000,000 plus the 225,000 of typeRow10(), so payments and tax meet exactly
    // once row 10 is typed.
    gw.ExecSQL(pbk, {Npwp, Month, Year, QStringLiteral("PBK-1"), 844500});
    // The odd amount gives a wrongly counted draft away: the PBK sum would read 845,499.
    gw.ExecSQL(pbk, {Npwp, Month, Year, QStringLiteral("-"), 999});
}

// Row 10 typed: 3,000,000 at 50 % net and 15 %, tax 225,000.
inline void typeRow10(cF113203 &r, const char *kind = "JASA LAIN")
{
    r.set(QStringLiteral("B1101"), QString::fromLatin1(kind));
    r.set(QStringLiteral("B1103"), 3000000);
    r.set(QStringLiteral("B1104"), QStringLiteral("50"));
    r.set(QStringLiteral("B1105"), QStringLiteral("15"));
    r.set(QStringLiteral("B1106"), 225000);
    r.Recalc(1);
}

// The return of a period as the period's opening makes it.
template <class R> void makeReturn(int month = Month)
{
    R r;
    // The return has no certificate number and is kept under "-" as well, so here that sign does
    // not mean an unsaved draft. The last date is the first day of the following month;
    // addMonths() carries December into the next year.
    r.AddNew(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), qint16(month), qint16(Year), qint16(Revision),
             Draft, QStringLiteral("114"), QDate(Year, month, 2), QStringLiteral("PT ZUZO"),
             QStringLiteral("JL. MERDEKA 1"), QDate(Year, month, 1).addMonths(1));
    r.OpenRecord(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), qint16(month), qint16(Year), qint16(Revision),
                 Draft, QStringLiteral("114"));
    r.Recalc(1);
    r.InitNew();
    r.SaveRecord();
}

// Only loads and recalculates, without InitNew() or SaveRecord(). The key must match the one in
// makeReturn() part by part.
template <class R> void openReturn(R &r, int month = Month)
{
    r.OpenRecord(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), qint16(month), qint16(Year), qint16(Revision),
                 Draft, QStringLiteral("114"));
    r.Recalc(1);
}
} // namespace Pph23Period
