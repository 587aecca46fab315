#pragma once
#include "library/documents/PaymentRecord.h"

#include <QDate>

// A payment form (SSP) of the Pasal 22 family, kept with its sequence number
// in DAT_SSP_PPh22: the collector (NPWP, NMWP, ALM) and the party collected
// from (NPWPLT, NMWPLT, ALMLT); the NTPP is the payment's number (NTTP), free
// among the period's Pasal 22 payments.
class Pph22Payment : public PaymentRecord
{
public:
    static constexpr int Pasal = 22;
    static inline const QString Table = QStringLiteral("DAT_SSP_PPh22");
    static inline const QString KdJenisPajak = QStringLiteral("112");
    static inline const QString Collector = QStringLiteral("Pemungut");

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
    void LetJMLBRUTO(const QVariant &v) { set(QStringLiteral("JMLBRUTO"), v); }
    void LetPPH(const QVariant &v) { set(QStringLiteral("PPH"), v); }

protected:
    explicit Pph22Payment(const PaymentForm &form) : PaymentRecord(form) {}
    // A form of the table: the parties, the period, the date, the commodity
    // (PENJUALAN) when `grouped`, gross and tax, and the remark (KETERANGAN)
    // under the name `remark`.
    static PaymentForm familyForm(const char *kdForm, const char *jenisDokumen, int section, bool grouped,
                                  const char *remark);
    // A new draft's values: the taxpayer in the collector's block (else the
    // party's), dated on the setting day, or the period's first day when that
    // is earlier.
    static QList<std::pair<QString, QVariant>> draftValues(const DocumentKey &k, bool collector, const QString &namaWP,
                                                           const QString &alamatWP, const QDate &tglSetting);
    void checkSave() const override;
    // The party collected from, kept when it has no NPWP.
    void keepCollectedParty() const;
};
