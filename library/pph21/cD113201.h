#pragma once
#include "library/documents/CertificateList.h"

#include <QStringList>

// The list of the Pasal 21/26 certificates of a period and revision: section A
// the not-final certificates (F113301), section B the final ones (F113302) and
// the Pasal 26 certificates (F113308_A); drafts are never listed.
// The header: NPWP, NmWP, ALMWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotA6,
// TotA7, TotB6, TotB7, TotAB6, TotAB7.
class cD113201 : public CertificateList
{
public:
    cD113201();

    std::shared_ptr<CertificateListRows> rsListB() const { return section(1); }

    // Deletes the stored certificates of the open period with these numbers,
    // whichever of the three forms holds them, in one transaction, and returns
    // how many were really deleted. Nothing is deleted in a revision that a
    // later one has superseded (the period is then read-only), nor a draft.
    int Delete(const QStringList &noBukti);

protected:
    std::vector<std::shared_ptr<CertificateListRows>> readSections() override;
    void addTotals(QHash<QString, QVariant> &header) const override;
};
