#pragma once
#include "library/CertificateRecord.h"
#include "library/PaymentRecord.h"

#include <QDate>

// A payment form (SSP) of Pasal 22 tax on an import, kept with its sequence
// number in DAT_SSP_PPh22 (no grouping text): collected by a foreign-exchange
// bank or an appointed treasurer (PPh22Impor, list D113203), or paid by the
// importer itself (PPh22ImporDbyrSdr, list DImporDbyrSdr). The collector
// (NPWP, NMWP, ALM) and the party collected from (NPWPLT, NMWPLT, ALMLT); the
// NTPP is the payment's number (NTTP).
class ImportPayment : public PaymentRecord
{
public:
    static constexpr int Pasal = 22;
    static inline const QString Table = QStringLiteral("DAT_SSP_PPh22");
    static inline const QString KdJenisPajak = QStringLiteral("112");
    static inline const QString Collector = QStringLiteral("Pemungut");
    static const PaymentForm &collected(); // "PPh22Impor", "10"
    static const PaymentForm &selfPaid();  // "PPh22ImporDbyrSdr", "11"

    // A new draft under "-": a draft left there is replaced; amounts 0; dated
    // on the setting day, or the period's first day when that is earlier. Where
    // the taxpayer stands is the form's (taxpayerIsCollector).
    void AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting,
                const QString &jnsWP);
    void OpenRecord(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting, double seq);
    // Drops the draft "-" of the form and period; any other number changes nothing.
    void CancelNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting);
    void DeleteRecord(ZZ_CERT_KEY, double seq);

    // Stored payments of every Pasal 22 payment form with this NTPP in the
    // period (Nobukti, KD_FORM, PENJUALAN, SEQ).
    static Recordset CekNTPP(const QString &npwp, int year, const QString &ntpp, int month, int revision);

    void LetNTPP(const QVariant &v) { set(QStringLiteral("NTTP"), v); }
    void LetNTTP(const QVariant &v) { set(QStringLiteral("NTTP"), v); }
    void LetTanggal(const QVariant &v) { set(QStringLiteral("TGL_PUNGUT"), v); }
    void LetJMLBRUTO(const QVariant &v) { set(QStringLiteral("JMLBRUTO"), v); }
    void LetPPH(const QVariant &v) { set(QStringLiteral("PPH"), v); }

protected:
    explicit ImportPayment(const PaymentForm &form) : PaymentRecord(form) {}
    // The taxpayer fills the collector block (else the party collected from).
    virtual bool taxpayerIsCollector(const QString &jnsWP) const = 0;
    void checkSave() const override;
};
