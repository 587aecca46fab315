#pragma once
#include "library/pph22/CollectorFields.h"

#include "library/documents/CertificateListRows.h"
#include "library/documents/ListRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

// The list of the oil-and-gas payment forms (SSP) of a period, revision and
// commodity: a header naming the collector and the rate, section A the final
// payments (PPh22MigasFinal) and section B the others (PPh22MigasTdkFinal), by
// the party's NPWP and the sequence number, drafts never. The header is kept
// in DAT_SSP_PPh22 under the form "D113202", the number "-" and sequence 0.
class cD113202 : public CollectorFields<ListRecord>
{
public:
    cD113202();

    static inline const QString KdForm = QStringLiteral("D113202");
    static inline const QString JenisDokumen = QStringLiteral("07");

    // Month as a number, year and revision as the period's texts.
    void OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                  const QString &penjualan);
    // The header alone, as OpenList reads it, for saving it or deleting
    // payments; the sections stay empty.
    void OpenHeader(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                    const QString &penjualan);

    std::shared_ptr<CertificateListRows> rsListA() const { return m_a; }
    std::shared_ptr<CertificateListRows> rsListB() const { return m_b; }
    // The header: NPWP, NMWP, ALM (the collector), MS_PAJAK, TH_PAJAK,
    // KD_PEMBETULAN_KE, TARIF (percent, "0.25"), I5, I6, II5, II6 (the sections'
    // gross and tax).
    QString penjualan() const { return m_penjualan; }

    // "0.25" or "0,25"; refused when it is no number.
    void LetTARIF(const QString &v);
    // Stores the header; a rate outside 0 < t < 100 is refused.
    void SaveList();

    // A payment window's check before its save (see ListUpdate: the list's code,
    // one of its two sections, a revision not superseded); the payment's save
    // posts it, in its own transaction.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section,
                 double seq);

    // Deletes the stored payments of the open commodity in one section, each
    // told by its NTPP and sequence number, in one transaction; returns how many
    // were deleted (a payment not found is passed over).
    int Delete(int section, const QList<std::pair<QString, int>> &payments);

    // Inside a payment's save: the commodity's header is made when missing.
    static void post(const QString &npwp, int month, int year, int revision, const QString &penjualan);

private:
    QString m_penjualan;
    std::shared_ptr<CertificateListRows> m_a, m_b;
};
