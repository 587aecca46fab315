#pragma once
#include "library/core/Recordset.h"
#include "library/documents/CertificateForm.h"
#include "library/documents/CertificateRecord.h"
#include "library/documents/DocumentKey.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

// One field of a payment form: the name the windows bind and set, the column
// that stores it, and what it accepts.
struct PaymentField
{
    QString name;
    QString column;
    FieldDef def;

    static PaymentField of(const char *name, const char *column, FieldKind kind, qint64 max, bool settable = true);
    // An amount in whole rupiah.
    static PaymentField amount(const char *name, const char *column);
};

// The field table of one payment form kept in a payment table. A payment is
// the document key plus its commodity (or other grouping text) and its
// sequence number; a draft lies under "-" with sequence 0.
struct PaymentForm
{
    QString table;
    QString kdForm;
    QString jenisDokumen;
    QString kdJenisPajak;
    int pasal = 0;
    int section = 0; // its section of the payment list
    QList<PaymentField> fields;

    const PaymentField *find(const QString &name) const; // case-insensitive
};

// One payment of a form: a draft or a stored payment, its row in rsData under
// the fields' names, the generic set/get behind every Let…, the life cycle
// (AddNew → OpenRecord → … → SaveRecord or CancelNew). A family adds where a
// new draft's parties come from and what a save posts beside the row.
class PaymentRecord
{
public:
    explicit PaymentRecord(const PaymentForm &form);
    virtual ~PaymentRecord() = default;
    PaymentRecord(const PaymentRecord &) = delete;
    PaymentRecord &operator=(const PaymentRecord &) = delete;

    static inline const QString Draft = QStringLiteral("-");

    void PrepareOpen() {}
    void SetMode(int isNew, int isEdit, int flag);
    void RefreshData();
    // The amounts are the payment form's own: nothing is derived.
    void Recalc(int) {}

    Recordset rsData() const { return m_rs; }
    void set(const QString &field, const QVariant &value);
    QVariant get(const QString &field) const;
    QDate GetTanggal() const;

    // The number the save gives a new payment; a stored one keeps its own.
    void LetSeqNumber(double seq);
    // 1 + the highest sequence number of the section's stored payments of the
    // taxpayer, period and revision (1 when there is none).
    double NewSeqNumber(int month, int year, int revision, int section) const;
    // The same for any taxpayer without an open payment (a batch draws its
    // first number here and counts on from it).
    static qint64 nextSeq(const PaymentForm &form, const QString &npwp, int month, int year, int revision);
    // Stores the payment in one transaction: a draft becomes the payment under
    // its NTPP and sequence number, a stored one is rewritten.
    void SaveRecord();

    const PaymentForm &form() const { return m_form; }
    DocumentKey key() const { return m_key; }
    QString penjualan() const { return m_penjualan; }
    int seq() const { return m_seq; }
    bool isOpen() const { return m_open; }
    bool isDraft() const { return m_open && m_key.noBukti == Draft; }

    // The payment table's rows of a stored payment with exactly this key,
    // commodity and sequence number (column KD_FORM), for the list's finder.
    static Recordset find(const PaymentForm &form, const QString &npwp, int month, int year, int revision,
                          const QString &noBukti, const QString &penjualan, int seq);
    // Refuses any write into a revision of the family's return that a later
    // revision has superseded.
    static void requireEditable(int pasal, int month, int year, int revision);

protected:
    DocumentKey keyOf(const QString &npwp, int month, int year, const QString &noBukti, int revision) const;
    void requireOwn(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak) const;
    // A new draft under "-" of this program run's own, held in memory until
    // it is stored (DraftRows), replacing this run's draft under the same key;
    // `values` maps field names to their starting values (the other columns
    // start at their table's defaults).
    void addDraft(const DocumentKey &k, const QString &penjualan, const QList<std::pair<QString, QVariant>> &values);
    void open(const DocumentKey &k, const QString &penjualan, int seq);
    // Drops this run's draft of the form and period (of one commodity, or of
    // every commodity when `penjualan` is null).
    void dropDraft(const DocumentKey &k, const QString &penjualan);
    void remove(const DocumentKey &k, const QString &penjualan, int seq);

    bool hasColumn(const QString &column) const;
    // Notes an operation in the library's call log under the form's class.
    void note(const char *operation, const QVariantList &args) const;
    // Inside a save: a party without an NPWP joins the counterparty table
    // under its name and address, once.
    static void keepNilParty(const QString &npwp, const QString &nama, const QString &alamat);

    // Inside the save's transaction, after the row is written.
    virtual void postSaved() {}
    // The refusals a family adds to a save, before anything is written.
    virtual void checkSave() const {}

private:
    void requireOpen() const;
    QString selectColumns() const;
    QString selectSql() const;

    const PaymentForm &m_form;
    DocumentKey m_key;
    QString m_penjualan;
    int m_seq = 0;
    int m_newSeq = 0; // set by LetSeqNumber for a draft
    Recordset m_rs;
    bool m_open = false;
    std::shared_ptr<int> m_alive; // expires with the record (a save's undo)
};
