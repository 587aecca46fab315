/*
 * Fills the database with a known month of self-paid tax payments, going through the library's own
 * record and list classes instead of inserting payment rows directly. A kind picks its record and
 * its list through two factories, and pay() leads one payment from new draft to saved row.
 * payments() writes the profile first, then the seven payments and the drafts. The returns are set
 * up by calls of their own, and the constants below form the key that ties all these rows
 * together.
 */
#pragma once
#include "common/AppState.h"
#include "tests/support/Drafts.h"

#include "library/core/cDataGateway.h"
#include "library/pph15/cF113205.h"
#include "library/pph4/cF113204.h"
#include "library/selfpaid/cDWklDagang.h"
#include "library/selfpaid/cFImblnPelPenLN.h"
#include "library/selfpaid/cFJasaKonstruksi.h"
#include "library/selfpaid/cFSewaTnhBgn.h"
#include "library/selfpaid/cFWklDagang.h"

#include <QDate>
#include <memory>

// May 2007, revision 0, in both the Pasal 4 ayat (2) and the Pasal 15 period:
// two rent payments, one construction payment, two shipping payments (one
// under the nil NTPP) and two trade-office payments (a nil importer and a
// registered one), with a draft of each form that never counts.
namespace SelfPaidFixture {
using Kind = SelfPaidPayment::Kind;
inline const QString Npwp = QStringLiteral("092542943407000");
// The semicolon here and the angle brackets in the address are separators or markup in some output
// formats, so expected texts depend on how they are escaped.
inline const QString Nama = QStringLiteral("PT ZUZO; CABANG");
inline const QString Alamat = QStringLiteral("JL. MERDEKA 1 <BLOK A>");
// payments() spells this value out as '-' in its UPDATE, so the two must change together.
inline const QString Draft = QStringLiteral("-");
inline const QString Nil = QStringLiteral("0000000000000000");
inline const QString NilImporter = QStringLiteral("000000000000000");
inline const QString Importer = QStringLiteral("013121660091000");
inline const QDate Setting(2007, 5, 15);
// Month must stay below 12: the returns are dated the first of Month + 1, here 1 June 2007, and a
// month 13 gives an invalid QDate.
constexpr int Month = 5, Year = 2007, Revision = 0;

// Empties both tables before inserting, so a repeated call still leaves one profile and one
// partner.
inline void profile()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(QStringLiteral(
                   "INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP, NmPjSPT4, JbtnPjSPT4,"
                   " NmPjSPT15, JbtnPjSPT15, NmKuasaSPT15, JbtnKuasaSPT15) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {Npwp, Nama, Alamat, QStringLiteral("JAKARTA"), QStringLiteral("Bukan Pemungut"),
                QStringLiteral("SITI AMINAH"), QStringLiteral("DIREKTUR"), QStringLiteral("JOHN SMITH"),
                QStringLiteral("KEPALA PERWAKILAN"), QStringLiteral("ANDI KUASA"), QStringLiteral("KONSULTAN")});
    gw.ExecSQL(QStringLiteral("DELETE FROM PARTNER_INFO"));
    // Only the registered importer gets a row. Its name and address are repeated in pay() and must
    // stay the same in both places.
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, JENIS_WP_PARTNER,"
                       " ALAMAT_PARTNER, KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER)"
                       " VALUES (?, 'PT IMPOR JAYA', '-', 2, 'JL. PELABUHAN 9', '', '', '-')"),
        {Importer});
}

// The caller owns the new record. A new kind needs a case here and in list(), since pay() uses
// both results without a null check.
inline std::unique_ptr<SelfPaidPayment> record(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return std::make_unique<cFSewaTnhBgn>();
    case Kind::Construction:
        return std::make_unique<cFJasaKonstruksi>();
    case Kind::Shipping:
        return std::make_unique<cFImblnPelPenLN>();
    case Kind::TradeOffice:
        return std::make_unique<cFWklDagang>();
    }
    return nullptr;
}

// The entry window's new-payment steps.
inline void newDraft(SelfPaidPayment &r, int revision = Revision, const QDate &setting = Setting)
{
    const PaymentForm &f = r.form();
    r.AddNew(Npwp, f.kdForm, f.jenisDokumen, Month, Year, revision, Draft, f.kdJenisPajak, Nama, Alamat, setting);
    r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, revision, Draft, f.kdJenisPajak, Nama, Alamat, setting,
                 0);
    // A new payment sets the first flag; open() sets the second for a stored one.
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
}

// Reopens a payment by the NTPP given to pay() and the sequence number it returned; always in
// revision 0, unlike newDraft().
inline void open(SelfPaidPayment &r, const QString &ntpp, int seq)
{
    const PaymentForm &f = r.form();
    r.OpenRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, ntpp, f.kdJenisPajak, Nama, Alamat, Setting,
                 seq);
    r.SetMode(0, -1, 0);
    r.RefreshData();
    r.Recalc(1);
}

inline std::unique_ptr<SelfPaidList> list(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return std::make_unique<cDSewaTnhBgn>();
    case Kind::Construction:
        return std::make_unique<cDJasaKonstruksi>();
    case Kind::Shipping:
        return std::make_unique<cDImblnPelPenLN>();
    case Kind::TradeOffice:
        return std::make_unique<cDWklDagang>();
    }
    return nullptr;
}

// lokasi is used for rent only and importer for a trade office only. The defaults let a
// construction payment stop after its four amounts and identifiers, while a trade office passes {}
// for lokasi to reach importer.
struct Pay
{
    QString ntpp;
    int day;
    qint64 gross, tax;
    QString lokasi{};
    QString importer{};
    QString remark = QStringLiteral("LUNAS");
};

// A payment saved as the window saves it; returns its sequence number.
inline int pay(Kind kind, const Pay &p)
{
    auto r = record(kind);
    newDraft(*r);
    r->LetNTPP(p.ntpp);
    r->LetTanggal(QDate(Year, Month, p.day));
    r->LetJmlBruto(p.gross);
    r->LetPPh(p.tax);
    r->LetKeterangan(p.remark);
    if (kind == Kind::Rent)
        r->LetLokasi(p.lokasi);
    if (kind == Kind::TradeOffice) {
        // Any importer other than NilImporter gets the registered partner's name and address.
        const bool nil = p.importer == NilImporter;
        r->LetNPWPLT(p.importer);
        r->LetNmWPLT(nil ? QStringLiteral("CV TANPA NPWP") : QStringLiteral("PT IMPOR JAYA"));
        r->LetALMLT(nil ? QStringLiteral("JL. KECIL 1") : QStringLiteral("JL. PELABUHAN 9"));
    }
    // The number is taken before SaveRecord, so that the row is saved under it and the caller can
    // reopen it.
    r->LetSeqNumber(r->NewSeqNumber(Month, Year, Revision, 0));
    // The list's code is the form's with its first letter replaced by D: F113204 would become
    // D113204.
    list(kind)->UpdList(QStringLiteral("D") + r->form().kdForm.mid(1), Month, Year, Revision, Draft, 0, 0);
    r->SaveRecord();
    return r->seq();
}

inline void setUpReturn4(int revision = Revision)
{
    cF113204 r;
    r.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, qint16(revision), Draft,
             QStringLiteral("113"), Nama, Alamat, QDate(Year, Month + 1, 1), Setting);
    r.Recalc(1);
    r.SaveRecord();
}

inline void setUpReturn15(int revision = Revision)
{
    // The argument order differs from the other return's: no form codes, name and address apart,
    // the address last.
    cF113205 r;
    r.AddNew(Npwp, Nama, Month, Year, qint16(revision), QDate(Year, Month + 1, 1), Setting, Alamat);
    r.Recalc(1);
    r.SaveRecord();
}

inline void payments()
{
    profile();
    pay(Kind::Rent,
        {QStringLiteral("1000000000000001"), 10, 120000000, 12000000, QStringLiteral("RUKO BLOK A (120 M2)")});
    pay(Kind::Rent, {QStringLiteral("1000000000000002"), 12, 30000000, 3000000, QStringLiteral("GUDANG; SISI UTARA")});
    pay(Kind::Construction, {QStringLiteral("2000000000000001"), 20, 200000000, 4000000});
    pay(Kind::Shipping, {QStringLiteral("1111222233334444"), 15, 500000000, 13200000});
    // The tax is stored as given. At 2.64 percent, 100000001 gives 2640000.03, entered as 2640000.
    pay(Kind::Shipping, {Nil, 20, 100000001, 2640000});
    pay(Kind::TradeOffice, {QStringLiteral("3000000000000001"), 8, 4545455, 20000, {}, NilImporter});
    pay(Kind::TradeOffice, {QStringLiteral("3000000000000002"), 9, 10000000, 44000, {}, Importer});
    for (Kind k : {Kind::Rent, Kind::Construction, Kind::Shipping, Kind::TradeOffice}) {
        // A draft row with amounts, as an earlier version left its drafts.
        auto d = record(k);
        newDraft(*d);
        Drafts::leaveBehind(d->form(), Npwp, Month, Year, Revision);
        // The amounts are far above the real ones, so a counted draft shows at once: the rent
        // total would be 1149000000 instead of 150000000. The WHERE names no period, so it changes
        // every draft of the form.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE DAT_SSP_PPh22 SET JMLBRUTO = 999000000, PPH = 9990000"
                                              " WHERE NOBUKTI = '-' AND KD_FORM = ?"),
                               {d->form().kdForm});
    }
}
} // namespace SelfPaidFixture
