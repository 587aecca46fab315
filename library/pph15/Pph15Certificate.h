#pragma once
#include "library/documents/CertificateRecord.h"

#include <QDate>

// A Pasal 15 certificate (shipping and airline fees): the gross, the rate and
// the tax, one numbering over the three forms per tax year and revision. The
// windows keep a draft under the empty number; here it is the form's draft key
// "-", never counted. A new draft takes the taxpayer, the period, the date and
// (where the form has kinds) the kind from the row text the window builds.
// `InitNew` gives the tariff's rate and tax 0; `Recalc` derives the tax as
// gross × rate rounded half up once, a typed tax standing until the gross or
// the rate is set again.
class Pph15Certificate : public CertificateRecord
{
public:
    using CertificateRecord::AddNew;
    using CertificateRecord::CancelNew;
    using CertificateRecord::DeleteRecord;
    using CertificateRecord::OpenRecord;

    static constexpr int Pasal = 15;
    static inline const QString Draft = QStringLiteral("-");
    static inline const QString KdJenisPajak = QStringLiteral("118");

    // Where a form's row text keeps what AddNew takes from it (fields split at
    // ";", from 0); kind -1: the form has no kinds.
    struct RowLayout
    {
        int npwp = 0, nama = 1, alamat = 2, masa = 6, tahun = 7, pemb = 8, date = 9, kind = 10;
    };
    // What a draft's row text holds.
    struct RowText
    {
        QString npwp, nama, alamat;
        int masa = 0, tahun = 0, pemb = 0, kind = 0;
        QDate date;
    };
    // The form's table: codes, numbering, draft, the common fields, the amounts
    // and the kind field JENIS_BUKTI 1..maxKind (none when maxKind is 0).
    // Its rules: the date in the period, the rate and the tax against the
    // gross, the number, the counterparty and a tax above 0 (`incomplete`).
    static CertificateForm familyForm(const char *kdForm, const char *jenisDokumen, int maxKind);
    // "*  Nomor Bukti Potong …" on two lines.
    static QString incomplete();
    // The side of the list a certificate of the form and kind is listed on:
    // 1 withheld by the taxpayer, 0 withheld by another party.
    static int side(const QString &kdForm, int kind);
    // The same as a condition on a stored row of the form (our own text; empty
    // when every row of the form is on that side, "0" when none is). The list
    // reads each side under it, and the indexes its reads use are made with
    // the very same text.
    static QString sideCondition(const QString &kdForm, int side);

    RowText parseRow(const QString &rowText) const;

    // The windows' calls. The empty number stands for the draft.
    void AddNew(const QString &npwp, const QString &namaWP, int masa, int tahun, int pembetulan, const QString &noBukti,
                const QString &rowText, const QDate &tgl1, const QDate &tgl2, const QString &dash);
    void OpenRecord(const QString &npwp, const QString &noBukti, int masa, int tahun, int pembetulan);
    void CancelNew(ZZ_CERT_KEY);
    // Deletes the stored certificate (never a draft, nothing in a superseded
    // revision); `side` is the list's side the row was shown on.
    void DeleteRecord(ZZ_CERT_KEY, int side);
    // The list is read from the stored certificates: nothing to remove.
    void DeleteRow(ZZ_CERT_KEY);

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELLS(JmlBruto, Tarif, PPhDiptg)
    QVariant GetJenisBukti() const;

protected:
    Pph15Certificate(const CertificateForm &form, RowLayout layout) : CertificateRecord(form), m_layout(layout) {}
    static QString keyNumber(const QString &noBukti);

private:
    RowLayout m_layout;
};

// Fees paid to domestic shipping companies. Kinds 1 (paid to a shipping
// company), 2 and 3 (received by the taxpayer from Indonesia, from abroad) are
// withheld by the taxpayer; kind 4 by another party.
class cF113313 : public Pph15Certificate
{
public:
    cF113313();
    static const CertificateForm &Form();
};

// Charter fees of foreign shipping and airline companies. Kinds 1 (withheld
// by the taxpayer) and 2 (paid by the taxpayer itself); 3 by another party.
class cF113314 : public Pph15Certificate
{
public:
    cF113314();
    static const CertificateForm &Form();
};

// Charter fees paid to domestic airlines, always withheld by the taxpayer.
// Its row shows the counterparty's address as ALM and the taxpayer's as ALMP
// (stored like every certificate: ALM the taxpayer's, ALMLT the counterparty's).
class cF113315 : public Pph15Certificate
{
public:
    cF113315();
    static const CertificateForm &Form();
};
