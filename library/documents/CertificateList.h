#pragma once
#include "library/documents/CertificateListQuery.h"
#include "library/documents/CertificateListRows.h"
#include "library/documents/ListRecord.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// A family's list read from its stored certificates, drafts never: its
// sections, each read by one query, whose rows stay usable after the list
// object is gone, and a header of the withholder (NPWP, NmWP, the address),
// the period (MS_PAJAK as two digits, TH_PAJAK, KD_PEMBETULAN_KE) and the
// sections' totals. The family states how it reads its sections and which
// header fields their totals go to; each form's record class, which deletes
// its certificates, comes from the form table (CertificateTables).
class CertificateList : public ListRecord
{
public:
    void OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);

    std::shared_ptr<CertificateListRows> rsListA() const { return section(0); }
    // Every section, in the list's order (none before the list is opened).
    const std::vector<std::shared_ptr<CertificateListRows>> &sections() const { return m_sections; }

    // The header's withholder, from the profile, and the period.
    static QHash<QString, QVariant> periodHeader(const QString &npwp, int masa, int tahun, int pembetulan,
                                                 const QString &alamatField = QStringLiteral("ALM"));
    // The kind stored with the certificate numbered `noBukti` of the form
    // `kdForm` of the family of `pasal` (the form's kind field); 0 for a form
    // without kinds, a form of another family, or no such certificate.
    static int storedKind(int pasal, const QString &npwp, const QString &noBukti, int month, const QString &kdForm,
                          int year, int revision);

protected:
    struct Kind
    {
        QString alamatField = QStringLiteral("ALM"); // the header's name of the withholder's address
        // Per section, the header fields of its gross and its tax.
        QList<std::pair<QString, QString>> totals;
        QString notOpen = QStringLiteral("Daftar bukti potong belum dibuka");
    };
    // The list of the family of `pasal` (21, 22, 23, 4, 15).
    CertificateList(int pasal, Kind kind);

    void open(const QString &npwp, int masa, int tahun, int pembetulan);
    // The open period read again (after a delete).
    virtual void reopen() { open(m_npwp, m_masa, m_tahun, m_pembetulan); }

    // The sections of the open period (m_npwp, m_masa, m_tahun, m_pembetulan).
    virtual std::vector<std::shared_ptr<CertificateListRows>> readSections() = 0;
    // The totals into the header; by default each section's sums under the
    // kind's fields.
    virtual void addTotals(QHash<QString, QVariant> &header) const;

    // Null before the list is opened.
    std::shared_ptr<CertificateListRows> section(int i) const;
    // Deletes the stored certificates of the open period with these numbers
    // (see CertificateListQuery::remove) and reads the list again when any
    // was deleted; returns how many were.
    int removeStored(const QList<CertificateListQuery::Form> &forms, int pasal, const QStringList &numbers);
    // After a delete of `deleted` documents: the list read again when any was.
    int reread(int deleted);

private:
    int m_pasal;
    Kind m_kind;
    std::vector<std::shared_ptr<CertificateListRows>> m_sections;
};
