/*
 * Builds oil-and-gas payments for the tests, final and not final, through the record calls of the
 * entry window. A section number runs through it all: it picks the record class, the form and the
 * sequence numbering. pay makes one stored payment from a new draft, and payments builds the whole
 * period on top of the profile, the return and the commodity rates. list opens the period's
 * payments for one commodity.
 */
#pragma once
#include "tests/pph22/Pph22Fixture.h"

#include "library/pph22/cD113202.h"
#include "library/pph22/cPPh22MigasFinal.h"
#include "library/pph22/cPPh22MigasTdkFinal.h"

#include <memory>

// The oil-and-gas payments of May 2007, revision 0, for a collector taxpayer:
// PREMIUM at 0,25 % and SOLAR at 0,30 %, three final and two not-final
// payments (two of them under the nil NTPP), and a draft left behind.
namespace MigasFixture {
using namespace Pph22Fixture;
inline const QString Nama = QStringLiteral("PT BAJA & SEMEN");
inline const QString Alamat = QStringLiteral("JL. INDUSTRI 7 <KAV. 2>");
inline const QString Nil = QStringLiteral("0000000000000000");
// Fifteen digits, the length of an NPWP, against the sixteen of the nil NTPP above; the two are
// not interchangeable.
inline const QString NilBuyer = QStringLiteral("000000000000000");

// Section 0 is final; any other value gives the not-final record. The caller owns the record
// through the base class pointer.
inline std::unique_ptr<MigasPayment> record(int section)
{
    if (section == 0)
        return std::make_unique<cPPh22MigasFinal>();
    return std::make_unique<cPPh22MigasTdkFinal>();
}

inline void commodities()
{
    cDataGateway gw;
    // Existing Pasal 22 commodities are removed first, so the tests know just these two rates.
    // Rates are text with a decimal comma.
    gw.ExecSQL(QStringLiteral("DELETE FROM JENIS_KOMODITI WHERE PASAL = 22"));
    gw.SimpanKomoditi(QStringLiteral("PREMIUM"), QStringLiteral("0,25"), false, QString());
    gw.SimpanKomoditi(QStringLiteral("SOLAR"), QStringLiteral("0,30"), false, QString());
}

// The entry window's new-payment steps.
inline void newDraft(MigasPayment &r, int section, const QString &penjualan,
                     const QString &jnsWP = QStringLiteral("Pemungut"), const QDate &setting = Setting,
                     int revision = Revision)
{
    const PaymentForm &f = MigasPayment::formOf(section);
    r.AddNew(Npwp, f.kdForm, f.jenisDokumen, Month, Year, revision, Draft, QStringLiteral("112"), Nama, Alamat, setting,
             penjualan, jnsWP);
    // PrepareOpen stands between creating the draft and opening it, and Recalc comes last, once
    // the loaded fields have been refreshed.
    r.PrepareOpen();
    r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, revision, Draft, QStringLiteral("112"), Nama, Alamat,
                 setting, 0, penjualan);
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
}

// The key needs the commodity and seq besides the NTPP, because two payments share the nil number.
// Unlike newDraft this does not recalculate, so a test sees the amounts as they were loaded.
inline void open(MigasPayment &r, int section, const QString &ntpp, int seq, const QString &penjualan,
                 int revision = Revision)
{
    const PaymentForm &f = MigasPayment::formOf(section);
    r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, revision, ntpp, QStringLiteral("112"), Nama, Alamat,
                 Setting, seq, penjualan);
    r.SetMode(0, -1, 0);
    r.RefreshData();
}

// A saved payment of a collector taxpayer: the buyer, NTPP, day and amounts.
inline void pay(int section, const QString &penjualan, const QString &ntpp, qint64 gross, qint64 pph,
                const QString &buyer = QStringLiteral("013121660091000"),
                const QString &name = QStringLiteral("CV SUMBER REJEKI"),
                const QString &address = QStringLiteral("JL. PASAR BARU 5 KUDUS"), int day = 21)
{
    auto r = record(section);
    newDraft(*r, section, penjualan);
    r->LetNPWPLT(buyer);
    r->LetNmWPLT(name);
    r->LetALMLT(address);
    r->LetNTTP(ntpp);
    r->LetTanggal(QDate(Year, Month, day));
    r->LetJMLBRUTO(gross);
    r->LetPPH(pph);
    r->LetINVOICE(QStringLiteral("SPBU 44.501"));
    // The number is drawn per section, and must be set before SaveRecord stores the payment.
    r->LetSeqNumber(r->NewSeqNumber(Month, Year, Revision, section));
    cD113202().UpdList(QStringLiteral("D113202"), Month, Year, Revision, Draft, section, 0);
    r->SaveRecord();
}

inline void payments()
{
    // The profile, return and commodities have to exist before the first payment is entered.
    profile();
    setUpReturn();
    commodities();
    pay(0, QStringLiteral("PREMIUM"), QStringLiteral("1111111111111111"), 10000000, 25000);
    // Fractions of tax are dropped, not rounded: 0,25 % of 7654321 is 19135,8 and is given as
    // 19135. Likewise 0,30 % of 3333333 in the last payment is 9999, not 10000.
    pay(0, QStringLiteral("PREMIUM"), Nil, 7654321, 19135, NilBuyer, QStringLiteral("TOKO MAJU"),
        QStringLiteral("JL. KENANGA 3"), 22);
    pay(1, QStringLiteral("PREMIUM"), QStringLiteral("2222222222222222"), 12000000, 36000,
        QStringLiteral("029876543211000"), QStringLiteral("PT ANGKUTAN JAYA"), QStringLiteral("JL. RAYA 1"));
    pay(0, QStringLiteral("SOLAR"), QStringLiteral("3333333333333333"), 5000000, 15000);
    pay(1, QStringLiteral("SOLAR"), Nil, 3333333, 9999, QStringLiteral("013121660091000"),
        QStringLiteral("CV SUMBER REJEKI"), QStringLiteral("JL. PASAR BARU 5 KUDUS"), 25);
    // A draft row with an amount typed in, as an earlier version left its drafts.
    const PaymentForm &f = MigasPayment::formOf(0);
    // Written by SQL to get a draft that already holds amounts, past the steps of the record. Its
    // 99000000 is far above the real payments, so a sum that wrongly includes drafts stands out.
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,"
                       " NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, JMLBRUTO, PPH)"
                       " VALUES (?, ?, ?, ?, ?, ?, '-', '112', 'PREMIUM', 0, 99000000, 247500)"),
        {Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision});
}

// The list covers a single commodity, so checking all the payments takes one call for PREMIUM and
// one for SOLAR.
inline cD113202 list(const QString &penjualan, int revision = Revision)
{
    cD113202 l;
    l.OpenList(Npwp, Month, QString::number(Year), QString::number(revision), penjualan);
    return l;
}
} // namespace MigasFixture
