#pragma once
#include "library/documents/CertificateList.h"

#include <QStringList>

// The certificate list of a period: section A (rsListA) the certificates the
// taxpayer withheld — every form of the family but the share sales — and
// section B (rsListB) the rent and construction certificates on which another
// party withheld the tax (kind 3). Read from the stored certificates, drafts
// never; the rows stay usable after the list object is gone.
// The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, A6, A7
// (section A's gross and tax), B6, B7 (section B's).
class cD113206 : public CertificateList
{
public:
    cD113206();

    std::shared_ptr<CertificateListRows> rsListB() const { return section(1); }

    // The stored kind of a certificate: OPTWP of F113310, JenisBukti of F113312
    // and F113316, 0 for the other forms or a number not stored.
    int GetJenisBukti(const QString &npwp, const QString &noBukti, int month, const QString &kdForm, int year,
                      int revision);

    // A certificate window's check before its save (see ListUpdate): nothing written.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);

    // Deletes the stored certificates of the open period with these numbers,
    // whichever of the five forms holds them, in one transaction; returns how
    // many were really deleted (none in a superseded revision, never a draft).
    int Delete(const QStringList &noBukti);

    // The listed forms, for the family's other readers.
    static const QStringList &listedForms();

protected:
    std::vector<std::shared_ptr<CertificateListRows>> readSections() override;
};
