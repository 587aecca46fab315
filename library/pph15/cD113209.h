#pragma once
#include "library/CertificateListRows.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>

// The Pasal 15 list of a period: side 0 (rsListA) the certificates another
// party withheld from the taxpayer, side 1 (rsListB) those the taxpayer
// withheld, and the Pasal 24 rows (rsListC, keyed by their sequence number).
// Read from the stored documents, drafts never: saving or deleting a document
// is the one write, so the list can never part from it. The posting and the
// recomputations keep the windows' call order and write nothing.
class cD113209
{
public:
    void OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);

    std::shared_ptr<CertificateListRows> rsListA() const { return m_a; }
    std::shared_ptr<CertificateListRows> rsListB() const { return m_b; }
    std::shared_ptr<CertificateListRows> rsListC() const { return m_c; }
    // The header: NPWP, NmWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, I4A,
    // I5A (side 0's gross and tax), I4B, I5B (side 1's), II3, II4, II5 (the
    // Pasal 24 rows' gross, foreign tax and credit), from the running totals.
    QVariant rsData(const QString &field) const;
    const QHash<QString, QVariant> &header() const { return m_header; }

    // A certificate window's posting: checked (a superseded revision is
    // refused), nothing written.
    void PushRow(const QString &npwp, int masa, int tahun, int pembetulan, int side, const QString &oldNumber,
                 const QString &periodText, const QString &row, int editFlag, const QString &newNumber);
    void RecalcPotong() {}
    void RecalcPotong2() {}
    void RecalcDipotong() {}
    void RecalcDipotong2() {}
    void RecalcPPh24_1() {}
    void RecalcPPh24_2() {}
    void RecalcPPh24_3() {}
    void SaveList() {}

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
    int Delete(const QStringList &keys, bool pph24);

private:
    void requireOpen() const;
    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;
    bool m_open = false;
    std::shared_ptr<CertificateListRows> m_a, m_b, m_c;
    QHash<QString, QVariant> m_header;
};
