/*
 * Keeps the rows of one certificate list and shows them filtered and sorted without moving them.
 * Filter and sort work on places, the positions of rows in the starting order, and placeAt turns a
 * shown index into a place. While m_source is set, rows come in slices and filter or sort fields
 * as whole columns; readAll ends that state by filling m_rows and dropping the source, and the
 * same methods then work from memory. Const calls can cause that switch, so m_source has to be
 * tested again after them. setFilter, sort and resetOrder finish with applyOrder, which rebuilds
 * the shown order.
 */
#include "library/documents/CertificateListRows.h"

#include "library/core/LibraryError.h"
#include "library/core/ListSortKeys.h"

#include <algorithm>

namespace {
// Rows read on demand come in slices of this many neighbours in the current
// order; once a walk through the rows has read this many slices, the rest is
// read at once.
constexpr int SliceRows = 256;
constexpr int SlicesBeforeAll = 8;

using namespace ListField;

// Returns a reference into the row, so the row must outlive its use. Fields without a case fall
// back to the certificate number; dates and amounts must be handled before coming here.
const QString &text(const CertificateListRow &r, int f)
{
    switch (f) {
    case Npwp:
        return r.npwp;
    case Alamat:
        return r.alamat;
    case Nama:
        return r.nama;
    case Remark:
        return r.remark;
    case Bursa:
        return r.bursa;
    default:
        return r.noBukti;
    }
}

// An invalid date gives an empty text, so a date filter with an empty keyword finds the rows
// without a date.
QString dayText(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

CertificateListRows::Names withDate(const QString &dateField)
{
    CertificateListRows::Names n;
    n.date = dateField;
    return n;
}
} // namespace

// Places 4, 5, 6, 9 become two reads: rows(4, 3) and rows(9, 1). Places that do not follow each
// other upwards by one start a new run, so the result keeps the order asked for.
std::vector<CertificateListRow> CertificateListSource::rowsAt(const std::vector<int> &places)
{
    std::vector<CertificateListRow> out;
    out.reserve(places.size());
    for (size_t i = 0; i < places.size();) {
        size_t j = i + 1;
        while (j < places.size() && places[j] == places[j - 1] + 1)
            ++j;
        std::vector<CertificateListRow> run = rows(places[i], int(j - i));
        // A short answer is padded with empty rows; without that the rows of later runs would
        // slide to the wrong places.
        run.resize(j - i);
        for (CertificateListRow &r : run)
            out.push_back(std::move(r));
        i = j;
    }
    return out;
}

// A source that does not override this makes needFields fall back to reading all rows.
bool CertificateListSource::readField(int, FieldValues &)
{
    return false;
}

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
}

// The source must not be null, as it is asked for its summary at once. That count then fixes the
// number of places for the life of the list.
CertificateListRows::CertificateListRows(std::shared_ptr<CertificateListSource> source, const Names &names)
    : m_source(std::move(source)), m_names(names)
{
    m_summary = m_source->summary();
    m_sortField = startField();
}

void CertificateListRows::readAll() const
{
    if (!m_source)
        return;
    m_rows = m_source->rows(0, -1);
    // The places stay those the count was taken with: rows gone since show
    // empty rather than fail.
    m_rows.resize(size_t(m_summary.count));
    // From here totalCount, row and keyDay use m_rows. m_read is left alone because row has handed
    // out references into it.
    m_source.reset();
    m_keyTexts.clear();
    m_keyDays = {};
    m_sortKeys.clear();
    m_sortOrders.clear();
}

QDate CertificateListRows::keyDay(int place) const
{
    return m_source ? m_keyDays[size_t(place)] : m_rows[size_t(place)].tanggal;
}

// Negative entries mean no field and are skipped; sort passes -1 when there is no second field. A
// column already read is known by its bit, for example bit 7 for Tanggal.
void CertificateListRows::needFields(std::initializer_list<int> fields) const
{
    for (int f : fields) {
        if (!m_source || f < 0 || (m_keyFields & (1u << f)))
            continue;
        CertificateListSource::FieldValues v;
        if (f == Tanggal)
            v.days.resize(size_t(m_summary.count));
        else
            v.texts.resize(m_summary.count);
        // Once all rows are in memory the remaining fields need no column of their own, hence the
        // return instead of going on.
        if (!m_source->readField(f, v)) {
            readAll();
            return;
        }
        if (f == Tanggal)
            m_keyDays = std::move(v.days);
        else
            m_keyTexts[f] = std::move(v.texts);
        m_keyFields |= 1u << f;
    }
}

void CertificateListRows::readAround(int index) const
{
    // Integer division finds the start of the slice: index 700 gives 700 / 256 * 256 = 512, so 512
    // to 767 are read, or up to the last row.
    const int from = index / SliceRows * SliceRows;
    readRange(from, std::min(RecordCount(), from + SliceRows));
}

// Needs a source, which callers check. It may end with the source gone, when the limit of slices
// is reached: eight reads go by slices, the ninth fetches everything.
void CertificateListRows::readRange(int from, int to) const
{
    std::vector<int> places;
    for (int i = from; i < to; ++i) {
        const int p = placeAt(i);
        if (!m_read.count(p))
            places.push_back(p);
    }
    if (places.empty())
        return;
    if (m_reads >= SlicesBeforeAll) {
        readAll();
        return;
    }
    std::vector<CertificateListRow> rows = m_source->rowsAt(places);
    // Keeps one row per place even if the source returns fewer, so the loop below cannot run past
    // the end.
    rows.resize(places.size());
    for (size_t i = 0; i < places.size(); ++i)
        m_read.emplace(places[i], std::move(rows[i]));
    ++m_reads;
}

const CertificateListRow &CertificateListRows::row(int index) const
{
    if (index < 0 || index >= RecordCount())
        throw LibraryError(QStringLiteral("Baris %1 Tidak Ada Pada Daftar").arg(index + 1));
    const int place = placeAt(index);
    if (!m_source)
        return m_rows[size_t(place)];
    auto it = m_read.find(place);
    if (it == m_read.end()) {
        readAround(index);
        // The read may have brought all rows into memory, in which case m_read need not hold this
        // place.
        if (!m_source)
            return m_rows[size_t(place)];
        it = m_read.find(place);
    }
    return it->second;
}

int CertificateListRows::startField() const
{
    return m_names.sortedBy.isEmpty() ? int(Nomor) : fieldId(m_names.sortedBy);
}

// The first matching name wins, and an unknown one throws. The alias, remark and exchange names
// are tested for being set first, as an unset one would otherwise match an empty name.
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
    case Npwp:
    case Alamat:
    case Nama:
    case Nomor:
    case Remark:
        return text(r, position);
    case Tanggal:
        return dayText(r.tanggal);
    case Objek:
        return r.objek;
    case Pph:
        return r.pph;
    case Bursa:
        return r.bursa;
    case Founder:
        return r.founder;
    case NonFounder:
        return r.nonFounder;
    case Bonds:
        return r.bonds;
    case Form:
        return r.kdForm;
    default:
        return QString();
    }
}

QVariant CertificateListRows::field(int index, const QString &name) const
{
    return field(index, fieldId(name));
}

// Offset and count below 0 count as 0, and the end is cut at the last row: page(20, 10) of 25 rows
// gives rows 20 to 24.
std::vector<const CertificateListRow *> CertificateListRows::page(int offset, int count) const
{
    const int from = std::max(0, offset), to = std::min(RecordCount(), from + std::max(0, count));
    // The page's rows not read yet, in one read.
    if (m_source && from < to)
        readRange(from, to);
    std::vector<const CertificateListRow *> out;
    for (int i = from; i < to; ++i)
        out.push_back(&row(i));
    return out;
}

void CertificateListRows::setFilter(const QString &fieldName, const QString &keyword)
{
    if (fieldName.isEmpty()) {
        m_filtered = false;
    } else {
        const int f = fieldId(fieldName);
        // Must come before m_source is tested below, since it can load all rows and drop the
        // source.
        needFields({f});
        const QString key = keyword.trimmed();
        const int n = totalCount();
        m_pass.resize(size_t(n));
        const ListTexts::Search search(key);
        if (f == Tanggal) {
            // A date is searched as the list shows it.
            for (int p = 0; p < n; ++p)
                m_pass[size_t(p)] = search.in(dayText(keyDay(p)));
        } else if (m_source) {
            m_keyTexts.at(f).markContaining(key, m_pass);
        } else {
            for (int p = 0; p < n; ++p)
                m_pass[size_t(p)] = search.in(text(m_rows[size_t(p)], f));
        }
        m_filtered = true;
    }
    applyOrder();
}

void CertificateListRows::sort(const QString &fieldName, bool descending)
{
    const int f = fieldId(fieldName);
    if (m_source && f == startField() && !descending) {
        m_sorted.clear(); // the starting order, as read
    } else if (f != m_sortField || descending != m_descending) {
        const int then = m_names.thenBy.isEmpty() ? -1 : fieldId(m_names.thenBy);
        // A second field equal to the first could break no ties, and a date is not used as second
        // field.
        const bool byThen = then >= 0 && then != f && then != Tanggal;
        needFields({f, byThen ? then : -1});
        // Names and addresses compare without letter case; numbers and NPWPs
        // as typed; the second field without letter case.
        m_sorted = sortOrder(f, byThen ? then : -1).places(descending);
    }
    // Recorded only after the new order is made, so a failed read or unknown name leaves the
    // earlier sort in force.
    m_sortField = f;
    m_descending = descending;
    applyOrder();
}

const ListSortKeys &CertificateListRows::sortKeys(int field, bool fold) const
{
    // One number per field and folding: Nama (5) folded is 11, unfolded 10.
    const int id = field * 2 + (fold ? 1 : 0);
    auto it = m_sortKeys.find(id);
    if (it == m_sortKeys.end()) {
        const int n = totalCount();
        ListSortKeys k = field == Tanggal ? ListSortKeys::days(n, [&](int p) { return keyDay(p); })
                         : m_source
                             ? ListSortKeys::texts(m_keyTexts.at(field), fold)
                             : ListSortKeys::texts(
                                   n, [&](int p) -> const QString & { return text(m_rows[size_t(p)], field); }, fold);
        it = m_sortKeys.emplace(id, std::make_shared<ListSortKeys>(std::move(k))).first;
    }
    return *it->second;
}

const ListSortOrder &CertificateListRows::sortOrder(int field, int then) const
{
    // The second field plus one stays below 64, so pairs cannot collide: Nama (5) then Nomor (6)
    // is 5 * 64 + 7 = 327, Nama alone 320.
    const int id = field * 64 + (then + 1);
    auto it = m_sortOrders.find(id);
    if (it == m_sortOrders.end()) {
        const ListSortKeys &by = sortKeys(field, field == Nama || field == Alamat);
        // The second field's keys only when rows tie on the first.
        std::function<const ListSortKeys *()> next;
        if (then >= 0)
            next = [this, then] { return &sortKeys(then, true); };
        it = m_sortOrders.emplace(id, std::make_shared<ListSortOrder>(totalCount(), by, next)).first;
    }
    return *it->second;
}

// Walks the sorted places and keeps those that pass: sorted 2, 0, 1 with place 1 filtered out
// gives 2, 0. Changes to m_sorted, m_pass or m_filtered take effect for readers only after this
// has run.
void CertificateListRows::applyOrder()
{
    m_identity = !m_filtered && m_sorted.empty();
    m_order.clear();
    if (!m_filtered)
        return; // the sort order itself, if any
    const int n = totalCount();
    m_order.reserve(size_t(n));
    if (m_sorted.empty()) {
        for (int p = 0; p < n; ++p)
            if (m_pass[size_t(p)])
                m_order.push_back(p);
    } else {
        for (int p : m_sorted)
            if (m_pass[size_t(p)])
                m_order.push_back(p);
    }
}

void CertificateListRows::resetOrder()
{
    m_sorted.clear();
    m_filtered = false;
    m_sortField = startField();
    m_descending = false;
    applyOrder();
}
