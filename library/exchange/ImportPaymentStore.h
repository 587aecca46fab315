#pragma once
#include "library/documents/CertificateBulkStore.h"
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportLayouts.h"

#include <QSet>
#include <map>

// The payment lines (SSP) of an import, stored beside its certificates in the
// same batch: one prepared INSERT per payment form, each payment under its
// NTPP and the next sequence number of its form, the taxpayer in its own
// party block and the line's party in the other. The lists' headers the
// payments belong under follow once, after the rows.
class ImportPaymentStore
{
public:
    ImportPaymentStore(CertificateBulkStore &bulk, const QString &npwp, int masa, int tahun, int pembetulan,
                       const QString &nama, const QString &alamat, bool collector, ImportContext &ctx);

    void row(const ImportLayouts::Layout &layout, const QStringList &fields);
    // The lists' headers of what the rows brought (inside the batch's
    // transaction, after its rows are written).
    void headers();

private:
    struct Slot
    {
        int table = -1;
        QStringList fields; // the form's fields in the order of the INSERT's columns after the key
        qint64 nextSeq = 1;
        bool api = false; // the API mark follows the fields
    };
    Slot &slot(const PaymentForm &form);
    bool ownBlockIsCollector(const PaymentForm &form) const;

    CertificateBulkStore &m_bulk;
    QString m_npwp, m_nama, m_alamat;
    int m_masa, m_tahun, m_pembetulan;
    bool m_collector;
    ImportContext &m_ctx;
    std::map<QString, Slot> m_slots;
    qint64 m_rateApi = 0, m_rateNonApi = 0;
    QStringList m_commodities; // as stored, once each
    QSet<QString> m_forms;     // the payment forms stored
};
