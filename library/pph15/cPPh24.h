#pragma once
#include "library/documents/CertificateRecord.h"

// A Pasal 24 row of the Pasal 15 period: income earned abroad with its
// country, gross, the tax paid abroad and the part creditable as Pasal 24.
// A stored row is known by its sequence number (64 bits), kept as its number
// in decimal digits; a new row is a draft under the empty key ("-" stored).
// The row shows the taxpayer's address as ALMP.
class cPPh24 : public CertificateRecord
{
public:
    using CertificateRecord::CancelNew;
    using CertificateRecord::DeleteRecord;
    using CertificateRecord::OpenRecord;

    static inline const QString KdForm = QStringLiteral("PPh24");
    static inline const QString Draft = QStringLiteral("-");

    cPPh24();
    static const CertificateForm &Form();

    // The header text: month;year;key;NPWP;name;address;revision.
    void AddNew(const QString &npwp, const QString &namaWP, int masa, int tahun, int pembetulan, const QString &noBukti,
                const QString &headerText);
    void OpenRecord(const QString &npwp, int masa, int tahun, int pembetulan, const QString &noBukti);
    void CancelNew(ZZ_CERT_KEY);
    // Stores the row when it keeps its rules (the form's, in its window's
    // words); nothing is stored in a superseded revision.
    void SaveRecord();
    // Deletes the stored row (never a draft; nothing in a superseded revision).
    void DeleteRecord(ZZ_CERT_KEY);
    // The list is read from the stored rows: nothing to remove.
    void DeleteRow(ZZ_CERT_KEY);

    // The highest stored sequence number of the open row's period and revision + 1.
    void NewSeqNumber(int masa, int tahun, int pembetulan, int fixed, qint64 &seq) const;
    void LetSeqNumber(qint64 seq);
    qint64 GetSeqNumber() const;

    void Recalc(int flag) override;

    ZZ_CELLS(NegSP, JmlBruto, JmlPjkLN, PPh24)

private:
    static QString keyNumber(const QString &noBukti);
};
