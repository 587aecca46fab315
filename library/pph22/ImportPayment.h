#pragma once
#include "library/pph22/Pph22Payment.h"

#include "library/documents/CertificateRecord.h"

// A payment form (SSP) of Pasal 22 tax on an import (no grouping text):
// collected by a foreign-exchange bank or an appointed treasurer (PPh22Impor,
// list D113203), or paid by the importer itself (PPh22ImporDbyrSdr, list
// DImporDbyrSdr).
class ImportPayment : public Pph22Payment
{
public:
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

    void LetNTPP(const QVariant &v) { set(QStringLiteral("NTTP"), v); }

protected:
    explicit ImportPayment(const PaymentForm &form) : Pph22Payment(form) {}
    // The taxpayer fills the collector block (else the party collected from).
    virtual bool taxpayerIsCollector(const QString &jnsWP) const = 0;
};
