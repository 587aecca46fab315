#pragma once
#include "library/pph22/Pph22Payment.h"

#include "library/documents/CertificateRecord.h"

// A payment form (SSP) of Pasal 22 tax on an oil-and-gas sale, final (section
// 0) or not final (section 1), kept with its commodity: a collector taxpayer
// is itself the collector, any other the party collected from.
class MigasPayment : public Pph22Payment
{
public:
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

    void LetPenjualan(const QVariant &v) { set(QStringLiteral("PENJUALAN"), v); }
    void LetINVOICE(const QVariant &v) { set(QStringLiteral("INVOICE"), v); }

protected:
    explicit MigasPayment(int section) : Pph22Payment(formOf(section)) {}
    void checkSave() const override;
    void postSaved() override;
};
