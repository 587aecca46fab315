#pragma once
#include "library/core/ListTexts.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class ListSortKeys;
class ListSortOrder;

// One certificate as a list shows it.
struct CertificateListRow
{
    QString kdForm;
    QString npwp;     // the counterparty's NPWP, digits only
    QString alamat;   // the counterparty's address
    QString nama;     // the counterparty's name
    QString noBukti;  // the certificate number
    QDate tanggal;    // the certificate date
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

// A list row's fields by their position in the list's layout (see
// CertificateListRows::field): the form at 0, the others at 3 to 14 in turn.
namespace ListField {
enum : int { Form = 0, Npwp = 3, Alamat, Nama, Nomor, Tanggal, Objek, Pph, Bursa, Founder, NonFounder, Bonds, Remark };
static_assert(Remark == 14);
} // namespace ListField

// Where a list section's rows come from when they are read on demand: the
// count and the sums at once, rows of the starting order (by number) in
// slices or by their places, one field of every row for a filter or a sort,
// or all of them.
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
    // The rows at these places of the starting order, in the order given; a
    // row gone since the count was taken comes back empty. By default through
    // `rows`, one call per run of neighbouring places.
    virtual std::vector<CertificateListRow> rowsAt(const std::vector<int> &places);
    // One field of every row, one value per place of the starting order:
    // texts for a text field (as UTF-8), days for the date.
    struct FieldValues
    {
        ListTexts texts;
        std::vector<QDate> days;
    };
    // Sets the values of `field` (a ListField) in `values`, sized by the
    // caller, and returns true; false when the source cannot read a field
    // apart from the rest of the row.
    virtual bool readField(int field, FieldValues &values);
};

// The rows of one list section. Held in memory, or read on demand from a
// source: then a page reads only its own rows, and a filter or a sort reads
// only the field it needs of every row (once; later ones reuse it), so the
// rows themselves are never all read unless a walk through them reads many.
// A page is a slice of the current order.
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
        QString bursa;  // the exchange's field, for lists that have one
        // The field the rows arrive sorted by (empty: the number).
        QString sortedBy;
        // A field every sort orders by next, always ascending (empty: none).
        QString thenBy;

        // The names of a list's own fields, the others as they are above.
        static Names of(QString npwp, QString alamat, QString nama, QString noBukti, QString date,
                        QString remark = QString())
        {
            Names n;
            n.npwp = std::move(npwp);
            n.alamat = std::move(alamat);
            n.nama = std::move(nama);
            n.noBukti = std::move(noBukti);
            n.date = std::move(date);
            n.remark = std::move(remark);
            return n;
        }
    };

    CertificateListRows() = default;
    // `rows` in the order of their numbers, which is the starting sort.
    CertificateListRows(std::vector<CertificateListRow> rows, const QString &dateField);
    CertificateListRows(std::vector<CertificateListRow> rows, const Names &names);
    // Read on demand: the count and sums now, the rows a page shows when it is
    // shown, the field a filter or a sort needs when it is first asked for.
    CertificateListRows(std::shared_ptr<CertificateListSource> source, const Names &names);

    int totalCount() const { return m_source ? m_summary.count : int(m_rows.size()); }
    // Rows that pass the filter, in the current order.
    int RecordCount() const { return m_identity ? totalCount() : int(m_filtered ? m_order.size() : m_sorted.size()); }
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
    // The date of the row at a place of the starting order (see needFields).
    QDate keyDay(int place) const;
    // Makes sure these fields of every row are at hand for a filter or a sort.
    void needFields(std::initializer_list<int> fields) const;
    // A field's sort keys and its sort order (ties by `then` when it is
    // not -1), made once from the field's values and kept.
    const ListSortKeys &sortKeys(int field, bool fold) const;
    const ListSortOrder &sortOrder(int field, int then) const;
    // Reads the rows around `index` of the current order that are not read yet.
    void readAround(int index) const;
    // The same for the rows [from, to) of the current order.
    void readRange(int from, int to) const;
    // Reads every row from the source, once; the rows are then in memory.
    void readAll() const;

    // Read on demand: rows by their place in the starting order, kept while
    // the rows live (what `row` handed out stays valid), until everything is
    // read; and the filter and sort fields of every row, as far as read.
    mutable std::shared_ptr<CertificateListSource> m_source;
    mutable std::unordered_map<int, CertificateListRow> m_read;
    mutable int m_reads = 0;
    mutable std::map<int, ListTexts> m_keyTexts; // by ListField
    mutable std::vector<QDate> m_keyDays;
    mutable unsigned m_keyFields = 0; // bit per ListField read
    mutable std::map<int, std::shared_ptr<const ListSortKeys>> m_sortKeys;
    mutable std::map<int, std::shared_ptr<const ListSortOrder>> m_sortOrders;
    CertificateListSource::Summary m_summary;

    mutable std::vector<CertificateListRow> m_rows; // every row in the starting order, once in memory
    // The current order: places of the starting order. Empty m_sorted: the
    // starting order itself; m_identity: no filter either. Without a filter
    // the order is m_sorted itself (m_order unused).
    std::vector<int> m_sorted;
    std::vector<int> m_order; // the places passing the filter, in the sort order
    int placeAt(int index) const
    {
        return m_identity ? index : m_filtered ? m_order[size_t(index)] : m_sorted[size_t(index)];
    }
    std::vector<bool> m_pass;
    bool m_filtered = false;
    bool m_identity = true;
    Names m_names;
    int m_sortField = -1;
    bool m_descending = false;
};
