#pragma once
#include "library/documents/CertificateListRows.h"
#include "library/documents/ListRecord.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

struct PaymentForm;

// The list of one kind of import payment form (SSP) of a period and revision:
// a header kept in DAT_SSP_PPh22 under the list's code, the number "-" and
// sequence 0, and the stored payments (drafts never) in the list's order. The
// two lists say their codes, their order and what the header holds.
class ImportPaymentList : public ListRecord
{
public:
    // Month as a number, year and revision as the period's texts.
    void OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);
    // The header alone, as OpenList reads it; the rows stay empty.
    void OpenHeader(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);

    std::shared_ptr<CertificateListRows> rsListA() const { return m_rows; }

    // A payment window's check before its save (see ListUpdate: the list's code,
    // its one section, a revision not superseded); the payment's save posts
    // it, in its own transaction.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section,
                 double seq);
    // Deletes stored payments, each told by its NTPP and sequence number, in
    // one transaction; returns how many were deleted (one not found is passed over).
    int Delete(const QList<std::pair<QString, int>> &payments);

protected:
    struct Kind
    {
        const char *kdForm;       // the list's code
        const char *jenisDokumen; // its header's document kind
        const PaymentForm *form;  // its payments
        const char *orderBy;      // their order, the sequence number last
        CertificateListRows::Names names;
    };
    explicit ImportPaymentList(const Kind &kind);
    // The header's own fields beside the period, from the stored header row
    // (empty when none is stored) and the sums of the payments' totals.
    virtual void fillHeader(QHash<QString, QVariant> &h, const QHash<QString, QVariant> &stored, qint64 value,
                            qint64 pph) const = 0;
    // Makes the list's header when missing.
    static void postHeader(const char *kdForm, const char *jenisDokumen, const QString &npwp, int month, int year,
                           int revision, const QVariant &collector, const QVariant &nama, const QVariant &alamat);
    static QString headerWhere();
    QVariantList headerKey() const;
    // The taxpayer's NPWP, name and address from the profile; null when none.
    static QHash<QString, QVariant> taxpayer();

    Kind m_kind;
    std::shared_ptr<CertificateListRows> m_rows;
};
