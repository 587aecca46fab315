#pragma once
#include "library/documents/CertificateList.h"

#include <QStringList>

// The list of the Pasal 22 collection certificates of a period and revision:
// one section of the import (F113303), industry (F113304) and cigarette-sales
// (F113305) certificates as they are stored, drafts never. Its rows name their
// fields NPWPLT, ALMdetails, NmWPdetails, NoBukti and DtColl5; the amount
// subject to tax and the tax collected are the certificate's PPh lines.
// The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,
// TotObjPPh22, TotPPh22.
class cD113204 : public CertificateList
{
public:
    cD113204();

    // Month as a number, year and revision as the period's texts (or, as every
    // list, as numbers).
    void OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);
    using CertificateList::OpenList;

    // A certificate window's check before its save: nothing is written (the
    // list is read from the stored certificates); a wrong list code, a section
    // other than 0 or a superseded revision is refused.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);

    // Deletes the stored certificates of the open period with these numbers,
    // whichever of the three forms holds them, in one transaction, and returns
    // how many were really deleted. Nothing is deleted in a revision that a
    // later one has superseded, nor a draft.
    int Delete(const QStringList &noBukti);

protected:
    std::vector<std::shared_ptr<CertificateListRows>> readSections() override;
};
