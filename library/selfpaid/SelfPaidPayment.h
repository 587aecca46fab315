#pragma once
#include "library/documents/CertificateRecord.h"
#include "library/documents/PaymentRecord.h"

#include <QDate>

// A payment form (SSP) the taxpayer pays itself, kept with its sequence number
// in DAT_SSP_PPh22 (commodity ""): final tax on land and building rent and on
// construction services (Pasal 4 ayat (2) period), tax on the income of a
// foreign shipping or airline company, and a foreign trade office's payment
// with its Indonesian importer (NPWPLT, NMWPLT, ALMLT), both in the Pasal 15
// period. The taxpayer fills the first party block (NPWP, NMWP, ALM). The NTPP
// is the payment's number (NTTP); the amounts are typed, nothing is derived.
class SelfPaidPayment : public PaymentRecord
{
public:
    enum class Kind { Rent, Construction, Shipping, TradeOffice };
    static inline const QString NilNtpp = QStringLiteral("0000000000000000");

    static const PaymentForm &formOf(Kind kind);
    // The form of a payment code ("FSewaTnhBgn", …); null when none is.
    static const PaymentForm *formOf(const QString &kdForm);
    static Kind kindOf(const PaymentForm &form);
    Kind kind() const { return kindOf(form()); }

    // A new draft under "-": a draft left there is replaced; the taxpayer's
    // block filled; amounts 0; dated on the setting day, or the period's first
    // day when the setting day lies outside the period (before it, or for the
    // trade office after its month).
    void AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting);
    void OpenRecord(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting, double seq);
    // Drops the draft "-" of the form and period; any other number changes nothing.
    void CancelNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting);
    // Exactly the stored payment (key, sequence number).
    void DeleteRecord(ZZ_CERT_KEY, double seq);

    // The taxpayer's stored payments of the form's family (KD_JENIS_PAJAK)
    // with this NTPP (trimmed) in the period and revision, of any form, by
    // form and sequence: Nobukti, KD_FORM, SEQ. Empty: the NTPP is free.
    Recordset CekNTPP(const QString &npwp, int year, const QString &ntpp, int month, int revision) const;

    // The stored payments of a form a list row names: its period, NTPP, date,
    // sequence number and, unless null, its location; every value bound.
    // Fields KD_FORM, NOBUKTI, SEQ.
    static Recordset find(const PaymentForm &form, const QString &npwp, int month, int year, int revision,
                          const QString &ntpp, const QDate &tanggal, int seq, const QString &lokasi);

    void LetTanggal(const QVariant &v) { set(QStringLiteral("TGL_PUNGUT"), v); }
    void LetNTPP(const QVariant &v) { set(QStringLiteral("NTTP"), v); }
    void LetKeterangan(const QVariant &v) { set(QStringLiteral("Keterangan"), v); }
    void LetLokasi(const QVariant &v) { set(QStringLiteral("Lokasi"), v); }
    void LetNPWPLT(const QVariant &v) { set(QStringLiteral("NPWPLT"), v); }
    void LetNmWPLT(const QVariant &v) { set(QStringLiteral("NMWPLT"), v); }
    void LetALMLT(const QVariant &v) { set(QStringLiteral("ALMLT"), v); }
    void LetJmlBruto(const QVariant &v) { set(grossField(), v); }
    void LetPPh(const QVariant &v) { set(taxField(), v); }
    // The names of the amounts: JMLBRUTO/PPH, the trade office's JMLPHSL/JMLPPH.
    QString grossField() const;
    QString taxField() const;

protected:
    explicit SelfPaidPayment(Kind kind) : PaymentRecord(formOf(kind)) {}
    void checkSave() const override;
    void postSaved() override;
};
