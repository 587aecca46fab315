#pragma once
#include "library/CertificateListRows.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// The list of the Pasal 23/26 certificates of a period and revision, read from
// the stored certificates (drafts under "-" never): section A the Pasal 23
// certificates (F113306 and the final ones, F113307), section B the Pasal 26
// certificates (F113308). Rows name their fields NPWPLT, NMWPLT, ALMLT,
// NOBUKTI, TGL_POTONG and the remark INVOICE.
class cD113205
{
public:
    void OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);

    std::shared_ptr<CertificateListRows> rsListA() const { return m_a; }
    std::shared_ptr<CertificateListRows> rsListB() const { return m_b; }
    // The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotA6,
    // TotA7, TotB6, TotB7.
    QVariant rsData(const QString &field) const;
    const QHash<QString, QVariant> &header() const { return m_header; }

    // Posting a certificate before its save: nothing to write. Refused for
    // another list code and a section other than 0 and 1.
    void UpdList(const QString &kdForm, int month, int year, int revision, const QString &noBukti, int section);

    // Deletes the stored certificates of the open period with these numbers,
    // whichever of the three forms holds them, each with its bond-interest
    // attachment, in one transaction; returns how many were really deleted.
    // Nothing is deleted in a superseded revision, nor a draft.
    int Delete(const QStringList &noBukti);

private:
    void requireOpen() const;
    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;
    bool m_open = false;
    std::shared_ptr<CertificateListRows> m_a, m_b;
    QHash<QString, QVariant> m_header;
};
