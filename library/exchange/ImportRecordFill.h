#pragma once
#include "library/documents/CertificateRecord.h"
#include "library/documents/CertificateRules.h"
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportLayouts.h"

#include <QDate>
#include <map>
#include <memory>
#include <vector>

class cF113318;

// The record of one certificate form that an import fills line after line:
// each line starts from the cells the record had as a new certificate, takes
// every position its form's line carries as typed (an exchange in the
// spelling of the load's list), and is recomputed for what no position
// carries (totals).
class ImportRecordFill
{
public:
    // The record of a form code whose lines the import stores as
    // certificates (CertificateTables::make); null for any other code.
    static std::unique_ptr<CertificateRecord> recordOf(const QString &kdForm);
    // The value of a line's text for its cell; a text the cell cannot hold throws.
    static QVariant cellValue(const FieldDef &f, const QString &text);
    // An "F113318" line (fields as the store takes them) into its attachment,
    // opened new for the line's number, date and article: every position its
    // layout reads, then recomputed. A value a cell cannot hold throws.
    static void fillAttachment(cF113318 &a, const QStringList &fields);
    // The attachment's date and article on a line.
    static QDate attachmentDate(const QStringList &fields);
    static int attachmentParent(const QStringList &fields);

    // `record`: open as a new certificate of the form of `layout`.
    ImportRecordFill(std::unique_ptr<CertificateRecord> record, const ImportLayouts::Layout &layout);

    // The certificate of a line whose fields are as the store takes them
    // (cImporRArIvad::GetBarisImpor); a value a cell cannot hold throws.
    CertificateRecord &fill(const QStringList &fields, const NameList &bursa);
    CertificateRecord &record() { return *m_record; }
    const ImportLayouts::Layout &layout() const { return *m_layout; }

private:
    std::unique_ptr<CertificateRecord> m_record;
    const ImportLayouts::Layout *m_layout;
    QVariantList m_fresh; // the cells of a new certificate
    int m_kindPosition = -1;
    // By position: the text the line before held and the value its cell took
    // for it, so that a text a long file repeats is read once.
    struct Last
    {
        bool known = false;
        QString text;
        QVariant stored;
    };
    std::vector<Last> m_last;
    std::vector<CertificateRecord::LineCell> m_line; // a line's cells, one place a position
    std::vector<Last *> m_read;                      // the positions whose text a line read anew
    std::vector<int> m_putBack;                      // the fields no position of a whole line sets
    std::vector<int> m_targets;                      // by position: the field it sets, or -1
};

// The certificates a load's lines make, each form's record held in memory
// (nothing is written): why its record refuses the certificate of a line
// that passed its family's rules, in its window's words. A bond attachment's
// line is asked of its attachment the same way.
class ImportRecordCheck
{
public:
    explicit ImportRecordCheck(const ImportRequest &request);
    // Empty when the record keeps every rule, or the line makes no
    // certificate of a form with rules (a payment).
    QString refusal(const QStringList &fields, const NameList &bursa);
    ImportRecordCheck(ImportRecordCheck &&) noexcept;
    ~ImportRecordCheck();

private:
    ImportRequest m_request;
    struct Form
    {
        ImportRecordFill fill;
        BoundRules rules; // the form's, bound to fill's record
    };
    std::map<QString, std::unique_ptr<Form>> m_forms; // null: a code without rules
    std::unique_ptr<cF113318> m_attachment;           // opened at the first attachment line
    QString attachmentRefusal(const QStringList &fields);
};
