#pragma once
#include "library/documents/CertificateList.h"

#include <QList>
#include <QPair>

// The securities broker list of a period: one row per stored share sale, its
// broker's NPWP (NPWPdetails), its exchange (BURSA), founder and other shares,
// bonds (none on a share sale) and the tax. Sorted by NPWPdetails, then BURSA.
// The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotSP,
// TotBSP, TotObl, TotPPh.
class cD113208 : public CertificateList
{
public:
    cD113208();

    // Month as a number, year and revision as the period's texts.
    void OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);

    // A certificate window's check before its save (see ListUpdate): nothing written.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);

    // Deletes the share sales of the open period given as (number, exchange),
    // each only when stored under that exchange, in one transaction; returns
    // how many were really deleted (none in a superseded revision).
    int Delete(const QList<QPair<QString, QString>> &numberAndBursa);

protected:
    std::vector<std::shared_ptr<CertificateListRows>> readSections() override;
    void addTotals(QHash<QString, QVariant> &header) const override;

private:
    qint64 m_founder = 0, m_nonFounder = 0, m_pph = 0; // the totals of the rows read
};
