/*
 * Holds a certificate list for display, either with all rows in memory or on top of a source that
 * is read in slices. Rows never move once in memory: m_sorted holds their indexes in sort order,
 * m_pass marks those the filter lets through, and m_order, built from both, is what row() looks
 * up. A source serves plain browsing in the starting order; a real filter, another sort or a long
 * walk makes readAll fetch everything and drop the source, after which only the in-memory path is
 * used.
 */
#include "CertificateListRows.h"

#include "LibraryError.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {
// Rows read on demand come in slices of this many; once a walk through the
// rows has read this many slices, the rest is read at once.
constexpr int SliceRows = 256;
// Eight slices hold up to 2048 rows; needing a ninth triggers the full read.
constexpr size_t SlicesBeforeAll = 8;

// The values are the positions field() accepts, so they cannot be renumbered without changing its
// callers. Position 0, the form code, is handled there directly.
enum Field { Npwp = 3, Alamat = 4, Nama = 5, Nomor = 6, Tanggal = 7, Objek = 8, Pph = 9, Bursa = 10, Founder = 11,
             NonFounder = 12, Bonds = 13, Remark = 14 };

// Anything without a case of its own yields the number, dates included, so callers must treat
// Tanggal separately.
const QString &text(const CertificateListRow &r, int f)
{
    switch (f) {
    case Npwp: return r.npwp;
    case Alamat: return r.alamat;
    case Nama: return r.nama;
    case Remark: return r.remark;
    case Bursa: return r.bursa;
    default: return r.noBukti;
    }
}

QString dayText(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
} // namespace

namespace {
CertificateListRows::Names withDate(const QString &dateField)
{
    CertificateListRows::Names n;
    n.date = dateField;
    return n;
}
} // namespace

CertificateListRows::CertificateListRows(std::vector<CertificateListRow> rows, const QString &dateField)
    : CertificateListRows(std::move(rows), withDate(dateField))
{
}

CertificateListRows::CertificateListRows(std::vector<CertificateListRow> rows, const Names &names)
    : m_rows(std::move(rows)), m_names(names)
{
    m_summary.count = int(m_rows.size());
    for (const CertificateListRow &r : m_rows) {
        m_summary.objek += r.objek;
        m_summary.pph += r.pph;
    }
    m_sortField = startField(); // the rows arrive in their starting order
    resetOrder();
}

CertificateListRows::CertificateListRows(std::shared_ptr<CertificateListSource> source, const Names &names)
    : m_source(std::move(source)), m_names(names)
{
    // Only the count and sums are fetched now; rows follow when row() asks for them.
    m_summary = m_source->summary();
    m_sortField = startField();
}

// Const because row() needs it; it changes how the rows are held, not what the list shows. Slices
// already read are left alone, so pointers that page() took from them stay valid when the full
// read happens halfway through a page.
void CertificateListRows::readAll() const
{
    if (!m_source)
        return;
    m_rows = m_source->rows(0, -1);
    m_source.reset();
    m_sorted.resize(m_rows.size());
    std::iota(m_sorted.begin(), m_sorted.end(), 0);
    m_pass.assign(m_rows.size(), true);
    m_order = m_sorted;
}

const CertificateListRow &CertificateListRows::row(int index) const
{
    if (!m_source)
        return m_rows[m_order.at(size_t(index))];
    if (index < 0 || index >= m_summary.count)
        throw std::out_of_range("certificate list row");
    // Index 700 falls in slice 2, which starts at row 512, at place 188. With 600 rows in the
    // list, that last slice is cut to 88.
    const int slice = index / SliceRows;
    auto it = m_slices.find(slice);
    if (it == m_slices.end()) {
        if (m_slices.size() >= SlicesBeforeAll) {
            readAll();
            // The source is gone now, so this second call takes the in-memory branch and cannot
            // recurse again.
            return row(index);
        }
        std::vector<CertificateListRow> rows = m_source->rows(slice * SliceRows, SliceRows);
        // Rows gone since the count was taken show empty rather than fail.
        rows.resize(size_t(std::min(SliceRows, m_summary.count - slice * SliceRows)));
        it = m_slices.emplace(slice, std::move(rows)).first;
    }
    return it->second[size_t(index - slice * SliceRows)];
}

int CertificateListRows::startField() const
{
    return m_names.sortedBy.isEmpty() ? int(Nomor) : fieldId(m_names.sortedBy);
}

// Optional names are tested for being set first, since an unset one would match an empty name. A
// name that fits nothing throws, whereas field() answers an unknown position with empty text.
int CertificateListRows::fieldId(const QString &name) const
{
    if (name.compare(m_names.npwp, Qt::CaseInsensitive) == 0)
        return Npwp;
    if (name.compare(m_names.alamat, Qt::CaseInsensitive) == 0)
        return Alamat;
    if (name.compare(m_names.nama, Qt::CaseInsensitive) == 0)
        return Nama;
    if (name.compare(m_names.noBukti, Qt::CaseInsensitive) == 0 ||
        (!m_names.noBuktiAlias.isEmpty() && name.compare(m_names.noBuktiAlias, Qt::CaseInsensitive) == 0))
        return Nomor;
    if (name.compare(m_names.date, Qt::CaseInsensitive) == 0)
        return Tanggal;
    if (!m_names.remark.isEmpty() && name.compare(m_names.remark, Qt::CaseInsensitive) == 0)
        return Remark;
    if (!m_names.bursa.isEmpty() && name.compare(m_names.bursa, Qt::CaseInsensitive) == 0)
        return Bursa;
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar").arg(name));
}

QVariant CertificateListRows::field(int index, int position) const
{
    const CertificateListRow &r = row(index);
    switch (position) {
    case Npwp: case Alamat: case Nama: case Nomor: case Remark: return text(r, position);
    case Tanggal: return dayText(r.tanggal);
    case Objek: return r.objek;
    case Pph: return r.pph;
    case Bursa: return r.bursa;
    case Founder: return r.founder;
    case NonFounder: return r.nonFounder;
    case Bonds: return r.bonds;
    case 0: return r.kdForm;
    default: return QString();
    }
}

QVariant CertificateListRows::field(int index, const QString &name) const
{
    return field(index, fieldId(name));
}

// A negative offset starts at row 0 and still yields up to count rows; near the end the page is
// simply shorter. The pointers refer to rows this list owns.
std::vector<const CertificateListRow *> CertificateListRows::page(int offset, int count) const
{
    std::vector<const CertificateListRow *> out;
    for (int i = std::max(0, offset); i < RecordCount() && int(out.size()) < count; ++i)
        out.push_back(&row(i));
    return out;
}

void CertificateListRows::setFilter(const QString &fieldName, const QString &keyword)
{
    if (fieldName.isEmpty() && m_source)
        return; // read on demand, the rows are unfiltered
    readAll();
    if (fieldName.isEmpty()) {
        m_pass.assign(m_rows.size(), true);
    } else {
        const int f = fieldId(fieldName);
        // An empty keyword finds the rows whose field is blank, not all rows; an empty field name
        // is what lifts the filter.
        const QString key = keyword.trimmed();
        for (size_t i = 0; i < m_rows.size(); ++i) {
            // A date is searched as the list shows it.
            const QString t = f == Tanggal ? dayText(m_rows[i].tanggal) : text(m_rows[i], f);
            m_pass[i] = key.isEmpty() ? t.trimmed().isEmpty() : t.contains(key, Qt::CaseInsensitive);
        }
    }
    applyOrder();
}

void CertificateListRows::sort(const QString &fieldName, bool descending)
{
    const int f = fieldId(fieldName);
    // Only valid while the source is held, because a source list has never been sorted or
    // filtered.
    if (m_source && f == startField() && !descending)
        return; // the starting order, as read
    readAll();
    // Asking for the current order again skips the sorting but still rebuilds m_order.
    if (f != m_sortField || descending != m_descending) {
        std::vector<int> idx(m_rows.size());
        std::iota(idx.begin(), idx.end(), 0);
        // Numbers compare as text, so "10" comes before "9".
        const Qt::CaseSensitivity cs = f == Nama || f == Alamat ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const int then = m_names.thenBy.isEmpty() ? -1 : fieldId(m_names.thenBy);
        auto less = [&](int a, int b) {
            const CertificateListRow &x = m_rows[size_t(a)], &y = m_rows[size_t(b)];
            int c = 0;
            if (f == Tanggal)
                c = x.tanggal < y.tanggal ? -1 : (y.tanggal < x.tanggal ? 1 : 0);
            else // numbers and NPWPs compare as typed, names and addresses without letter case
                c = QString::compare(text(x, f), text(y, f), cs);
            // Turned round before the tie-break, so equal rows stay ascending by the second field
            // even in a descending sort.
            if (descending)
                c = -c;
            // A date cannot break ties here, as text() would hand back the number instead.
            if (c == 0 && then >= 0 && then != f && then != Tanggal)
                c = QString::compare(text(x, then), text(y, then), Qt::CaseInsensitive);
            return c < 0;
        };
        // Starts from the rows' original order, and being stable keeps it for rows that are still
        // equal.
        std::stable_sort(idx.begin(), idx.end(), less);
        m_sorted = std::move(idx);
        m_sortField = f;
        m_descending = descending;
    }
    applyOrder();
}

// With m_sorted 2, 0, 1 and row 0 filtered out, m_order becomes 2, 1. Needs m_pass to be as long
// as m_rows.
void CertificateListRows::applyOrder()
{
    m_order.clear();
    m_order.reserve(m_sorted.size());
    for (int i : m_sorted)
        if (m_pass[size_t(i)])
            m_order.push_back(i);
}

// Lifts filter and sort together. Counting up from 0 restores the starting order because m_rows
// itself is never rearranged; a list still on its source is in that order already.
void CertificateListRows::resetOrder()
{
    if (m_source)
        return;
    m_sorted.resize(m_rows.size());
    std::iota(m_sorted.begin(), m_sorted.end(), 0);
    m_pass.assign(m_rows.size(), true);
    m_sortField = startField();
    m_descending = false;
    applyOrder();
}
