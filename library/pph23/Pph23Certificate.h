#pragma once
#include "library/documents/CertificateRecord.h"

#include <span>

// What the Pasal 23 and Pasal 26 certificates share: income rows taxed on the
// gross or on an estimated net income, and the bond-interest attachment that
// lives under the certificate's number (its parent article: 0 Pasal 23,
// 1 Pasal 26). The attachment follows a renumbered certificate, goes with a
// deleted one and with a dropped draft, each in the same transaction.
class Pph23Certificate : public CertificateRecord
{
public:
    // One income row: gross, net-income percentage (nullptr: taxed on the
    // gross), rate and tax withheld.
    struct Row
    {
        const char *gross, *net, *rate, *tax;
    };
    // The family's first and last rules: the date in the period; the number,
    // the counterparty and (unless `total` is empty) a tax total above 0.
    static CertificateRule dateRule();
    static CertificateRule completeRule(const QString &total);

protected:
    Pph23Certificate(const CertificateForm &form, int attachmentParent);
    static void addRowFields(CertificateForm &form, std::span<const Row> rows);
    // The rules of the rows, box by box: a net income and a rate above 0
    // while the row has a gross, the tax against the gross.
    static void addRowRules(CertificateForm &form, std::span<const Row> rows);
    // Each row's tax (a typed one stays until its gross, net or rate is set
    // again), and the sum of the taxes.
    qint64 recalcRows(std::span<const Row> rows);

    void postSaved(const DocumentKey &before, const DocumentKey &after) override;
    void postDeleted(const DocumentKey &key) override;

private:
    int m_attachmentParent;
};
