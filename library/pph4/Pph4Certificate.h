#pragma once
#include "library/documents/CertificateRecord.h"

#include <QDate>

// The long key the Pasal 4 ayat (2) windows pass to their record calls:
// NPWP, KD_FORM, JENIS_DOKUMEN, month, year, revision, NOBUKTI, KD_JENIS_PAJAK.
#define ZZ_PPH4_KEY ZZ_CERT_KEY
#define ZZ_PPH4_KEY_VALUES ZZ_CERT_KEY_VALUES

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
    static FieldDef named(FieldDef f, const QString &name) { return Fields::named(std::move(f), name); }
    // The two lines of a certificate stored without its number, its
    // counterparty or a tax above zero.
    static QString incomplete();
    // The family's first rule (the date in the period) and last (the number,
    // the counterparty and `total` above 0).
    static CertificateRule dateRule();
    static CertificateRule completeRule(const QString &total);
    // "PPh Yang Dipotong/Dipungut …" (prizes, construction).
    static TaxWords withheldOrCollected();
    // The rules of a row of gross `B<row>3`, rate `B<row>4` and tax
    // `B<row>5`: the rate above 0 while the row has a gross, the tax against
    // the gross.
    static void addRowRules(CertificateForm &f, const QString &row, const TaxWords &words);
    static constexpr int Pasal = 4;
    static inline const QString Draft = QStringLiteral("-");

    // The windows' long argument lists: the opening call of the forms with a
    // user name or a kind (three texts) and of the others (two texts).
    void OpenRecord(ZZ_PPH4_KEY, const QString &, const QString &, const QString &, const QDate &)
    {
        openKeyed(ZZ_PPH4_KEY_VALUES);
    }
    void OpenRecord(ZZ_PPH4_KEY, const QString &, const QString &, const QDate &) { openKeyed(ZZ_PPH4_KEY_VALUES); }
    void CancelNew(ZZ_PPH4_KEY, const QString &, const QString &, const QString &, const QDate &)
    {
        cancelKeyed(ZZ_PPH4_KEY_VALUES);
    }

protected:
    explicit Pph4Certificate(const CertificateForm &form) : CertificateRecord(form) {}
};
