#pragma once
#include "CertificateListRows.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>

// The list of the Pasal 21/26 certificates of a period and revision: section A
// the not-final certificates (F113301), section B the final ones (F113302) and
// the Pasal 26 certificates (F113308_A); drafts are never listed. Each section
// is read by one query; its rows stay usable after the list object is gone.
class cD113201
{
public:
    void OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);

    std::shared_ptr<CertificateListRows> rsListA() const { return m_a; }
    std::shared_ptr<CertificateListRows> rsListB() const { return m_b; }
    // The header: NPWP, NmWP, ALMWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotA6,
    // TotA7, TotB6, TotB7, TotAB6, TotAB7.
    QVariant rsData(const QString &field) const;
    const QHash<QString, QVariant> &header() const { return m_header; }

    // Deletes the stored certificates of the open period with these numbers,
    // whichever of the three forms holds them, in one transaction, and returns
    // how many were really deleted. Nothing is deleted in a revision that a
    // later one has superseded (the period is then read-only), nor a draft.
    int Delete(const QStringList &noBukti);

private:
    void requireOpen() const;
    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;
    bool m_open = false;
    std::shared_ptr<CertificateListRows> m_a, m_b;
    QHash<QString, QVariant> m_header;
};
