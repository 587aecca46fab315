#pragma once
#include "library/documents/CertificateRecord.h"

#include <QDate>

// A collection certificate of the Pasal 22 family: one numbering over the three
// forms, a draft under "-" dated on the setting day (or the period's first
// day), rates from the stored tariffs, each line's tax base × rate rounded half
// up once. The windows' long argument lists are thin wrappers over the
// record's own calls.
class Pph22Certificate : public CertificateRecord
{
public:
    using CertificateRecord::AddNew;
    using CertificateRecord::CancelNew;
    using CertificateRecord::OpenRecord;

    static constexpr int Pasal = 22;
    static inline const QString Draft = QStringLiteral("-");
    static inline const QString KdJenisPajak = QStringLiteral("112");

    // The family's form: table, codes, numbering and draft; the common fields.
    static CertificateForm familyForm(const char *kdForm, const char *jenisDokumen);
    // The family's first rule: the date in the period.
    static CertificateRule dateRule();
    // The save's two lines when the number, the counterparty or a total above 0
    // is missing; `collected`: "Pungut"/"Dipungut" for "Potong"/"Dipotong".
    static QString incomplete(bool collected);
    // The family's last rule: the number, the counterparty and `total` above 0.
    static CertificateRule completeRule(const QString &total, bool collected = false);

    void AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting)
    {
        addNewKeyed(ZZ_CERT_KEY_VALUES, 0, namaWP, alamatWP, tglSetting);
    }
    void OpenRecord(ZZ_CERT_KEY, const QString &, const QString &, const QDate &) { openKeyed(ZZ_CERT_KEY_VALUES); }
    void CancelNew(ZZ_CERT_KEY, const QString &, const QString &, const QString &, const QDate &)
    {
        cancelKeyed(ZZ_CERT_KEY_VALUES);
    }

protected:
    explicit Pph22Certificate(const CertificateForm &form) : CertificateRecord(form) {}
};
