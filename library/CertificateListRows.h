#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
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
    QString remark;   // a payment's remark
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
        QString date;
        // The field the rows arrive sorted by (empty: the number).
        QString sortedBy;
    };

    CertificateListRows() = default;
    // `rows` in the order of their numbers, which is the starting sort.
    CertificateListRows(std::vector<CertificateListRow> rows, const QString &dateField);
    CertificateListRows(std::vector<CertificateListRow> rows, const Names &names);

    int totalCount() const { return int(m_rows.size()); }
    // Rows that pass the filter, in the current order.
    int RecordCount() const { return int(m_order.size()); }
    const CertificateListRow &row(int index) const { return m_rows[m_order.at(size_t(index))]; }
    // Field 3..9 of the row in the list's layout; the date as "dd/MM/yyyy".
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

    qint64 sumObjek() const;
    qint64 sumPph() const;
    QString dateField() const { return m_names.date; }
    const Names &names() const { return m_names; }

private:
    int fieldId(const QString &name) const;
    void applyOrder();

    std::vector<CertificateListRow> m_rows;
    std::vector<int> m_sorted; // every row, in the sort order
    std::vector<int> m_order;  // the rows passing the filter, in the sort order
    std::vector<bool> m_pass;
    Names m_names;
    int m_sortField = -1;
    bool m_descending = false;
};
