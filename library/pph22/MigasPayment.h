#pragma once
#include "library/CertificateRecord.h"
#include "library/PaymentRecord.h"

#include <QDate>

// A payment form (SSP) of Pasal 22 tax on an oil-and-gas sale, final (section
// 0) or not final (section 1), kept with its commodity and its sequence number
// in DAT_SSP_PPh22. The collector (NPWP, NMWP, ALM) and the party collected
// from (NPWPLT, NMWPLT, ALMLT): a collector taxpayer is itself the first, any
// other the second. The NTPP is the payment's number (NTTP).
class MigasPayment : public PaymentRecord
{
public:
    static constexpr int Pasal = 22;
    static inline const QString Table = QStringLiteral("DAT_SSP_PPh22");
    static inline const QString KdJenisPajak = QStringLiteral("112");
    static inline const QString Collector = QStringLiteral("Pemungut");
    static inline const QString NilNtpp = QStringLiteral("0000000000000000");
    // The form of a section: "PPh22MigasFinal" (0) or "PPh22MigasTdkFinal" (1).
    static const PaymentForm &formOf(int section);

    // A new draft under "-" for the commodity: a draft left there is replaced;
    // the taxpayer fills its own party block; amounts 0; dated on the setting
    // day, or the period's first day when that is earlier.
    void AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting,
                const QString &penjualan, const QString &jnsWP);
    void OpenRecord(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting, double seq,
                    const QString &penjualan);
    // Drops the draft "-" of the open commodity (of every commodity of the form
    // and period when no draft is open); any other number changes nothing.
    void CancelNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting);
    // One stored payment; the list's header stays.
    void DeleteRecord(ZZ_CERT_KEY, const QString &penjualan, double seq);

    // Stored payments of every Pasal 22 payment form of the taxpayer, period and
    // revision with this NTPP (trimmed), by form and sequence: Nobukti, KD_FORM,
    // PENJUALAN, SEQ. Empty: the NTPP is free.
    static Recordset CekNTPP(const QString &npwp, int year, const QString &ntpp, int month, int revision);

    void LetNTTP(const QVariant &v) { set(QStringLiteral("NTTP"), v); }
    void LetNPWP(const QVariant &v) { set(QStringLiteral("NPWP"), v); }
    void LetNMWP(const QVariant &v) { set(QStringLiteral("NMWP"), v); }
    void LetALM(const QVariant &v) { set(QStringLiteral("ALM"), v); }
    void LetNPWPLT(const QVariant &v) { set(QStringLiteral("NPWPLT"), v); }
    void LetNmWPLT(const QVariant &v) { set(QStringLiteral("NMWPLT"), v); }
    void LetALMLT(const QVariant &v) { set(QStringLiteral("ALMLT"), v); }
    void LetTanggal(const QVariant &v) { set(QStringLiteral("TGL_PUNGUT"), v); }
    void LetPenjualan(const QVariant &v) { set(QStringLiteral("PENJUALAN"), v); }
    void LetJMLBRUTO(const QVariant &v) { set(QStringLiteral("JMLBRUTO"), v); }
    void LetPPH(const QVariant &v) { set(QStringLiteral("PPH"), v); }
    void LetINVOICE(const QVariant &v) { set(QStringLiteral("INVOICE"), v); }

protected:
    explicit MigasPayment(int section) : PaymentRecord(formOf(section)) {}
    void checkSave() const override;
    void postSaved() override;
};
