#pragma once
#include "library/core/TransactionGuard.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/documents/CertificateRecord.h"
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportLayouts.h"
#include "library/exchange/ImportRecordFill.h"

#include <QHash>
#include <QSet>
#include <map>
#include <memory>
#include <vector>

// The storing of one import: one transaction from the first stage to the
// last, one prepared INSERT per form table and one record per form held open
// in memory for the family's computation (ImportRecordFill). A line whose
// certificate its record refuses is refused here too: the load refuses it
// first.
class ImportPaymentStore;

class ImportStore
{
public:
    ImportStore(int pasal, const QString &npwp, int masa, int tahun, int pembetulan, ImportContext &ctx);
    ~ImportStore();

    void row(const QStringList &fields);
    // The family's return of the period brought up to date.
    void updateReturn();
    // Refuses, naming it, a sum of the period that passes fifteen digits with
    // the lines stored so far (within the import's transaction).
    void requireSumsFit();
    void commit();

private:
    struct Slot
    {
        std::unique_ptr<ImportRecordFill> fill;
        int table = -1;
        // The row the table takes, made once: the key, then the form's fields
        // other than the key (`cellFields` names them), refilled row by row.
        QVariantList values;
        std::vector<qsizetype> cellFields;
        qsizetype seqAt = -1; // among `values`, a Pasal 24 row's sequence
    };
    Slot &slot(const QString &kdForm);
    void attachment(const QStringList &fields);
    qint64 pph24Seq(CertificateRecord &rec, const QString &text);

    int m_pasal;
    QString m_npwp, m_nama, m_alamat;
    int m_masa, m_tahun, m_pembetulan;
    ImportContext &m_ctx;
    TransactionGuard m_tx;
    std::unique_ptr<CertificateBulkStore> m_bulk;
    std::unique_ptr<ImportPaymentStore> m_payments;
    std::map<QString, Slot> m_slots;
    qint64 m_pph24Top = -1; // the highest Pasal 24 sequence stored or imported; -1 until read
    QSet<qint64> m_pph24Seqs;
};
