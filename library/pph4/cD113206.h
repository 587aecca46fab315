#pragma once
#include "library/CertificateListRows.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>

// The certificate list of a period: section A (rsListA) the certificates the
// taxpayer withheld — every form of the family but the share sales — and
// section B (rsListB) the rent and construction certificates on which another
// party withheld the tax (kind 3). Read from the stored certificates, drafts
// never; the rows stay usable after the list object is gone.
class cD113206
{
public:
    void OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);

    std::shared_ptr<CertificateListRows> rsListA() const { return m_a; }
    std::shared_ptr<CertificateListRows> rsListB() const { return m_b; }
    // The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, A6, A7
    // (section A's gross and tax), B6, B7 (section B's).
    QVariant rsData(const QString &field) const;
    const QHash<QString, QVariant> &header() const { return m_header; }

    // The stored kind of a certificate: OPTWP of F113310, JenisBukti of F113312
    // and F113316, 0 for the other forms or a number not stored.
    int GetJenisBukti(const QString &npwp, const QString &noBukti, int month, const QString &kdForm, int year,
                      int revision);

    // A certificate window's posting before its save: checked, nothing written.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);

    // Deletes the stored certificates of the open period with these numbers,
    // whichever of the five forms holds them, in one transaction; returns how
    // many were really deleted (none in a superseded revision, never a draft).
    int Delete(const QStringList &noBukti);

    // The listed forms, for the family's other readers.
    static const QStringList &listedForms();

private:
    void requireOpen() const;
    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;
    bool m_open = false;
    std::shared_ptr<CertificateListRows> m_a, m_b;
    QHash<QString, QVariant> m_header;
};
