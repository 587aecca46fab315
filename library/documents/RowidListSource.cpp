/*
 * Serves pages, picked rows and single fields of a list whose order is held in memory as pairs of
 * table and rowid, while the row contents stay in the database. setKeys fixes that order and has
 * to run before these reads, since a place is an index into m_keys. Reads by place go from key to
 * rowid to one query per table; a field read goes the other way, from a row's rowid to its place,
 * through the lookup that placesOf builds on first use. Both store results by place, so the order
 * in which SQL returns the rows does not matter.
 */
#include "library/documents/RowidListSource.h"

#include "library/core/DataSource.h"
#include "library/core/RadixSort.h"
#include "library/core/SqliteRows.h"
#include "library/documents/CertificateListQuery.h"

#include <algorithm>
#include <limits>

// The window is clamped to the keys: an offset past the end gives no rows, a negative count reads
// to the end. With 10 keys, offset 8 and count 5 give end = min(10, 13) = 10, so places 8 and 9
// are read.
std::vector<CertificateListRow> RowidListSource::rows(int offset, int count)
{
    const int total = int(m_keys.size());
    offset = std::clamp(offset, 0, total);
    const int end = count < 0 ? total : std::min(total, offset + count);
    // The whole list is one ordered read, without any lookup by rowid; an empty list takes this
    // way too.
    if (offset == 0 && end == total)
        return every();
    std::vector<int> places(size_t(end - offset));
    for (int i = offset; i < end; ++i)
        places[size_t(i - offset)] = i;
    return rowsAt(places);
}

std::vector<CertificateListRow> RowidListSource::rowsAt(const std::vector<int> &places)
{
    // Sized up front, one row per requested place: a place outside the keys keeps its default row
    // and does not shift the rows after it.
    std::vector<CertificateListRow> out(places.size());
    // Each table's rows by rowid, put back where they were asked for.
    for (int table = 0; table < tableCount(); ++table) {
        std::vector<qint64> rowids;
        std::vector<size_t> into;
        for (size_t i = 0; i < places.size(); ++i) {
            const int p = places[i];
            if (p < 0 || p >= int(m_keys.size()) || m_keys[size_t(p)].table != table)
                continue;
            // rowids and into grow in step, so the index the callback gets leads back to the
            // position asked for. For places {7, 2} with key 7 in table 1 and key 2 in table 0,
            // the pass for table 1 has into = {0} and fills out[0].
            rowids.push_back(m_keys[size_t(p)].rowid);
            into.push_back(i);
        }
        QVariantList params;
        // rowid goes last so that rowOf's column numbers stay as in a whole row; rowColumnCount()
        // is then the zero-based number of the rowid column and must agree with rowColumns.
        const QString sql = select(table, rowColumns(table) + QStringLiteral(", rowid"), params, true);
        SqliteRows::byRowid(DataSource::connection(), sql, params, rowids, rowColumnCount(),
                            [&](size_t i, const SqliteRows &q) { out[into[i]] = rowOf(q, table); });
    }
    return out;
}

void RowidListSource::setKeys(std::vector<Key> keys)
{
    m_keys = std::move(keys);
    // The lookup holds places of the old keys; emptied, it is rebuilt by the next placesOf.
    m_places.clear();
}

// Builds the lookups of all the tables together: one pass over the keys for counts and bounds, a
// choice of form per table, a second pass to fill. `table` must be below tableCount(), and the
// reference holds until the next setKeys.
const RowidListSource::Places &RowidListSource::placesOf(int table)
{
    if (m_places.empty()) {
        const int tables = tableCount();
        m_places.resize(size_t(tables));
        std::vector<size_t> count(static_cast<size_t>(tables));
        std::vector<qint64> low(static_cast<size_t>(tables), std::numeric_limits<qint64>::max()),
            high(static_cast<size_t>(tables), std::numeric_limits<qint64>::min());
        for (const Key &k : m_keys) {
            if (k.table < 0 || k.table >= tables)
                continue;
            ++count[size_t(k.table)];
            low[size_t(k.table)] = std::min(low[size_t(k.table)], k.rowid);
            high[size_t(k.table)] = std::max(high[size_t(k.table)], k.rowid);
        }
        for (int t = 0; t < tables; ++t) {
            Places &p = m_places[size_t(t)];
            if (count[size_t(t)] == 0)
                continue;
            // A table by rowid where it takes no more room than the places
            // sorted by rowid would.
            const quint64 span = quint64(high[size_t(t)]) - quint64(low[size_t(t)]) + 1;
            // A dense entry is a 4-byte int, a Place usually 16 bytes with padding, hence the
            // factor 4. Three keys with rowids from 100 to 107 span 8, at most 12, and go dense;
            // rowids 1, 2 and 1000 span 1000 and are sorted.
            if (span <= 4 * quint64(count[size_t(t)])) {
                p.first = low[size_t(t)];
                p.dense.assign(size_t(span), -1);
            } else {
                p.sorted.reserve(count[size_t(t)]);
            }
        }
        for (size_t i = 0; i < m_keys.size(); ++i) {
            const Key &k = m_keys[i];
            if (k.table < 0 || k.table >= tables)
                continue;
            Places &p = m_places[size_t(k.table)];
            // A filled dense table marks the form chosen above. A rowid listed twice in it would
            // keep only its later place.
            if (!p.dense.empty())
                p.dense[size_t(k.rowid - p.first)] = int(i);
            else
                p.sorted.push_back({k.rowid, int(i)});
        }
        auto byRowid = [](const Place &a, const Place &b) { return a.rowid < b.rowid; };
        // A rowid's sign bit turned, so that unsigned order is the rowids' order.
        auto key = [](const Place &p) { return quint64(p.rowid) ^ (quint64(1) << 63); };
        // Keys that already follow the rowids skip the sort, and so do dense and empty tables,
        // whose sorted list has nothing in it.
        for (Places &p : m_places)
            if (!std::is_sorted(p.sorted.begin(), p.sorted.end(), byRowid))
                radixSortBy(p.sorted, key);
    }
    return m_places[size_t(table)];
}

// A wrong hint costs only a binary search. After a hit the hint moves one on; after a miss it
// stands at the next larger rowid, so ascending rowids mostly match without searching.
int RowidListSource::Places::find(qint64 rowid, size_t &hint) const
{
    if (!dense.empty()) {
        // A rowid below first wraps to a huge unsigned number, so one comparison covers both ends:
        // with first 100, rowid 99 gives 2^64 - 1 and returns -1.
        const quint64 at = quint64(rowid) - quint64(first);
        return at < dense.size() ? dense[size_t(at)] : -1;
    }
    if (hint >= sorted.size() || sorted[hint].rowid != rowid)
        hint = size_t(std::lower_bound(sorted.begin(), sorted.end(), rowid,
                                       [](const Place &p, qint64 id) { return p.rowid < id; }) -
                      sorted.begin());
    if (hint >= sorted.size() || sorted[hint].rowid != rowid)
        return -1;
    return sorted[hint++].place;
}

// False means the field is not one this source reads. The containers in `values` are expected at
// full size: a place beyond their size is skipped, not added.
bool RowidListSource::readField(int field, FieldValues &values)
{
    using namespace ListField;
    if (field != Npwp && field != Alamat && field != Nama && field != Nomor && field != Tanggal && field != Remark &&
        field != Bursa)
        return false;
    for (int table = 0; table < tableCount(); ++table) {
        const QString column = fieldColumn(table, field);
        if (column.isEmpty())
            continue;
        const Places &places = placesOf(table);
        if (places.dense.empty() && places.sorted.empty())
            continue;
        QVariantList params;
        SqliteRows q(DataSource::connection(), select(table, QStringLiteral("rowid, ") + column, params, false),
                     params);
        // The rows often come in rowid order: the place after the last one
        // found is tried first.
        size_t hint = 0;
        while (q.next()) {
            const int found = places.find(q.integer(0), hint);
            if (found < 0)
                continue; // a row stored since the count was taken
            const size_t place = size_t(found);
            if (field == Tanggal) {
                if (place < values.days.size())
                    values.days[place] = CertificateListQuery::isoDay(q.utf8(1));
            } else if (int(place) < values.texts.size()) {
                values.texts.set(int(place), q.utf8(1));
            }
        }
    }
    return true;
}
