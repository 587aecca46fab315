#pragma once
#include "library/CertificateListRows.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QVariant>
#include <memory>

// The securities broker list of a period: one row per stored share sale, its
// broker's NPWP (NPWPdetails), its exchange (BURSA), founder and other shares,
// bonds (none on a share sale) and the tax. Sorted by NPWPdetails, then BURSA.
class cD113208
{
public:
    // Month as a number, year and revision as the period's texts.
    void OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);

    std::shared_ptr<CertificateListRows> rsListA() const { return m_a; }
    // The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotSP,
    // TotBSP, TotObl, TotPPh.
    QVariant rsData(const QString &field) const;
    const QHash<QString, QVariant> &header() const { return m_header; }

    // A certificate window's posting before its save: checked, nothing written.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);

    // Deletes the share sales of the open period given as (number, exchange),
    // each only when stored under that exchange, in one transaction; returns
    // how many were really deleted (none in a superseded revision).
    int Delete(const QList<QPair<QString, QString>> &numberAndBursa);

private:
    void requireOpen() const;
    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;
    bool m_open = false;
    std::shared_ptr<CertificateListRows> m_a;
    QHash<QString, QVariant> m_header;
};
