#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

// One certificate as a list shows it.
struct CertificateListRow
{
    QString kdForm;
    QString npwp;    // the counterparty's NPWP, digits only
    QString alamat;  // the counterparty's address
    QString nama;    // the counterparty's name
    QString noBukti; // the certificate number
    QDate tanggal;   // the certificate date
    qint64 objek = 0; // gross amount subject to the tax
    qint64 pph = 0;   // tax withheld
    int seq = 0;      // a payment's sequence number (payments share an NTPP)
    QString remark{}; // a payment's remark
    // A share sale's exchange and amounts (founder shares, other shares, bonds).
    QString bursa{};
    qint64 founder = 0, nonFounder = 0, bonds = 0;
    // A Pasal 24 row: the tax paid abroad and the row's sequence number (its
    // key; noBukti holds it in decimal digits). The country is `nama`, the
    // gross `objek`, the credit `pph`.
    qint64 foreignTax = 0;
    qint64 sequence = 0;
};

// Where a list section's rows come from when they are read on demand: the
// count and the sums at once, rows of the starting order (by number) in
// slices, or all of them.
class CertificateListSource
{
public:
    virtual ~CertificateListSource() = default;
    struct Summary
    {
        int count = 0;
        qint64 objek = 0, pph = 0;
    };
    virtual Summary summary() = 0;
    // Rows [offset, offset + count) of the starting order; count < 0: to the end.
    virtual std::vector<CertificateListRow> rows(int offset, int count) = 0;
};

// The rows of one list section, read once: filtering and sorting work on the
// rows in memory, and a page is a slice of the current order, so changing the
// page, the filter or the sort never reads the database again.
// Fields by position 3..9 as the list window reads them, and by the names the
// family's list gives them (searching and sorting name them).
class CertificateListRows
{
public:
    // The names of the NPWP, address, name, number and date fields.
    struct Names
    {
        QString npwp = QStringLiteral("NPWPdetails");
        QString alamat = QStringLiteral("ALMdetails");
        QString nama = QStringLiteral("NmWPdetails");
        QString noBukti = QStringLiteral("NoBukti");
        QString noBuktiAlias; // another name of the number field, if any
        QString date;
        QString remark; // the remark's name (empty: the rows have none by name)
        QString bursa; // the exchange's field, for lists that have one
        // The field the rows arrive sorted by (empty: the number).
        QString sortedBy;
        // A field every sort orders by next, always ascending (empty: none).
        QString thenBy;
    };

    CertificateListRows() = default;
    // `rows` in the order of their numbers, which is the starting sort.
    CertificateListRows(std::vector<CertificateListRow> rows, const QString &dateField);
    CertificateListRows(std::vector<CertificateListRow> rows, const Names &names);
    // Read on demand: the count and sums now, the rows a page shows when it is
    // shown, and every row at the first filter or sort other than the starting
    // one (which is then done in memory as above).
    CertificateListRows(std::shared_ptr<CertificateListSource> source, const Names &names);

    int totalCount() const { return m_source ? m_summary.count : int(m_rows.size()); }
    // Rows that pass the filter, in the current order.
    int RecordCount() const { return m_source ? m_summary.count : int(m_order.size()); }
    const CertificateListRow &row(int index) const;
    // Field 3..9 of the row in the list's layout; the date as "dd/MM/yyyy".
    // A share-sale list adds 10 the exchange, 11 founder shares, 12 other
    // shares, 13 bonds.
    QVariant field(int index, int position) const;
    QVariant field(int index, const QString &name) const;
    // A slice of the current order: at most `count` rows from `offset` on.
    std::vector<const CertificateListRow *> page(int offset, int count) const;

    // Only rows whose field contains the keyword (plain text, letter case
    // ignored) pass; an empty keyword lets only rows with an empty field pass.
    // An empty field name clears the filter. The current sort is kept.
    void setFilter(const QString &fieldName, const QString &keyword);
    void clearFilter() { setFilter(QString(), QString()); }
    // Stable sort by a named field; dates sort as calendar days.
    void sort(const QString &fieldName, bool descending);
    // Back to the starting state: no filter, by number ascending.
    void resetOrder();

    // Over every row, whatever the filter.
    qint64 sumObjek() const { return m_summary.objek; }
    qint64 sumPph() const { return m_summary.pph; }
    QString dateField() const { return m_names.date; }
    const Names &names() const { return m_names; }

private:
    int fieldId(const QString &name) const;
    // The field the rows arrive sorted by.
    int startField() const;
    void applyOrder();
    // Reads every row from the source, once; the rows are then in memory.
    void readAll() const;

    // Read on demand: slices of the starting order, kept while the rows live
    // (what `row` handed out stays valid), until everything is read.
    mutable std::shared_ptr<CertificateListSource> m_source;
    mutable std::map<int, std::vector<CertificateListRow>> m_slices;
    CertificateListSource::Summary m_summary;

    mutable std::vector<CertificateListRow> m_rows;
    mutable std::vector<int> m_sorted; // every row, in the sort order
    mutable std::vector<int> m_order;  // the rows passing the filter, in the sort order
    mutable std::vector<bool> m_pass;
    Names m_names;
    int m_sortField = -1;
    bool m_descending = false;
};
