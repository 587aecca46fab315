#pragma once
#include "library/documents/CertificateList.h"

#include <QStringList>

// The Pasal 15 list of a period: side 0 (rsListA) the certificates another
// party withheld from the taxpayer, side 1 (rsListB) those the taxpayer
// withheld, and the Pasal 24 rows (rsListC, keyed by their sequence number).
// Read from the stored documents, drafts never: saving or deleting a document
// is the one write, so the list can never part from it.
// The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, I4A, I5A
// (side 0's gross and tax), I4B, I5B (side 1's), II3, II4, II5 (the Pasal 24
// rows' gross, foreign tax and credit), from the running totals.
class cD113209 : public CertificateList
{
public:
    cD113209() : CertificateList(15, {}) {}

    void OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);

    std::shared_ptr<CertificateListRows> rsListB() const { return section(1); }
    std::shared_ptr<CertificateListRows> rsListC() const { return section(2); }

    // The stored kind of a certificate (F113313, F113314); 0 for F113315 or a
    // number not stored.
    int GetJenisBukti(const QString &npwp, const QString &noBukti, int month, const QString &kdForm, int year,
                      int revision);

    // Whether the period holds a stored document of that form under that
    // number (a certificate's number, a Pasal 24 row's sequence).
    bool Holds(const QString &npwp, const QString &noBukti, int month, int year, int revision, const QString &kdForm);

    // Deletes the stored certificates (`pph24` false) or Pasal 24 rows with
    // these keys in the open period, in one transaction; returns how many were
    // really deleted (none in a superseded revision, never a draft).
    int Delete(const QStringList &keys, bool pph24 = false);

protected:
    std::vector<std::shared_ptr<CertificateListRows>> readSections() override;
    void addTotals(QHash<QString, QVariant> &header) const override;
    void reopen() override { OpenList(m_npwp, qint16(m_masa), qint16(m_tahun), qint16(m_pembetulan)); }
};
