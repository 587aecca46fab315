#pragma once
#include "library/documents/CertificateList.h"

#include <QString>
#include <QStringList>

// The list of the Pasal 23/26 certificates of a period and revision, read from
// the stored certificates (drafts under "-" never): section A the Pasal 23
// certificates (F113306 and the final ones, F113307), section B the Pasal 26
// certificates (F113308). Rows name their fields NPWPLT, NMWPLT, ALMLT,
// NOBUKTI, TGL_POTONG and the remark INVOICE.
// The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotA6,
// TotA7, TotB6, TotB7.
class cD113205 : public CertificateList
{
public:
    cD113205();

    std::shared_ptr<CertificateListRows> rsListB() const { return section(1); }

    // A certificate window's check before its save: nothing to write. Refused for
    // another list code and a section other than 0 and 1.
    void UpdList(const QString &kdForm, int month, int year, int revision, const QString &noBukti, int section);

    // Deletes the stored certificates of the open period with these numbers,
    // whichever of the three forms holds them, each with its bond-interest
    // attachment, in one transaction; returns how many were really deleted.
    // Nothing is deleted in a superseded revision, nor a draft.
    int Delete(const QStringList &noBukti);

protected:
    std::vector<std::shared_ptr<CertificateListRows>> readSections() override;
};
