#pragma once
#include "library/CertificateRecord.h"

#include <QDate>

// The long key the Pasal 4 ayat (2) windows pass to their record calls:
// NPWP, KD_FORM, JENIS_DOKUMEN, month, year, revision, NOBUKTI, KD_JENIS_PAJAK.
#define ZZ_PPH4_KEY                                                                                                   \
    const QString &npwp, const QString &kdForm, const QString &jenisDokumen, int month, int year, int revision,     \
        const QString &noBukti, const QString &kdJenisPajak
#define ZZ_PPH4_KEY_VALUES npwp, kdForm, jenisDokumen, month, year, revision, noBukti, kdJenisPajak

// A certificate of the Pasal 4 ayat (2) family: one numbering over the six
// forms, a draft under "-" dated on the setting day (or the period's first
// day), rates from the stored tariffs, each tax G × rate rounded half up once.
// The classes offer the windows' argument lists as thin wrappers over the
// record's own calls; a key that is not the class's own form is refused.
class Pph4Certificate : public CertificateRecord
{
public:
    using CertificateRecord::AddNew;
    using CertificateRecord::CancelNew;
    using CertificateRecord::OpenRecord;

    // The family's form: table, codes, numbering and draft; the common fields.
    static CertificateForm familyForm(const char *kdForm, const char *jenisDokumen);
    // A field of a kind under a name made at run time ("B13").
    static FieldDef named(FieldDef f, const QString &name)
    {
        f.name = name;
        return f;
    }
    static constexpr int Pasal = 4;
    static inline const QString Draft = QStringLiteral("-");

protected:
    explicit Pph4Certificate(const CertificateForm &form) : CertificateRecord(form) {}

    void addNewKeyed(ZZ_PPH4_KEY, int kind, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting);
    void openKeyed(ZZ_PPH4_KEY);
    void cancelKeyed(ZZ_PPH4_KEY);

    // The rate of an income item of this form in the stored tariffs.
    qint64 tariff(const QString &item) const;
    // G × rate / 10,000 rounded half up once (rate in hundredths of a percent).
    static qint64 tax(qint64 gross, qint64 rateHundredths);
    // The tax cell of a row from its gross and rate, when it is to be derived.
    void deriveTax(const QString &tax, const QString &gross, const QString &rate, const QStringList &moreInputs = {});

private:
    void requireOwn(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak) const;
};
