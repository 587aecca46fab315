/*
 * Serves a certificate list from keys alone: m_keys holds a table and rowid for each place in the
 * list, and full rows are read only when asked for. rows() and rowsAt() go from place to row, one
 * query per table. readField() goes the other way, reading one column of a whole table and finding
 * each row's place through placesOf(). That index is derived from m_keys and is built when first
 * needed.
 */
#include "RowidListSource.h"

#include "CertificateListQuery.h"
#include "DataSource.h"
#include "RadixSort.h"
#include "SqliteRows.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

std::vector<CertificateListRow> RowidListSource::rows(int offset, int count)
{
    const int total = int(m_keys.size());
    offset = std::clamp(offset, 0, total);
    // A negative count means up to the end. With 10 keys, offset 8 and count 5, end is 10 and
    // places 8 and 9 are read.
    const int end = count < 0 ? total : std::min(total, offset + count);
    if (offset == 0 && end == total)
        return every();
    std::vector<int> places(size_t(end - offset));
    for (int i = offset; i < end; ++i)
        places[size_t(i - offset)] = i;
    return rowsAt(places);
}

std::vector<CertificateListRow> RowidListSource::rowsAt(const std::vector<int> &places)
{
    // Sized beforehand, so the result matches places one for one; a place out of range, or whose
    // row is gone, keeps a default row.
    std::vector<CertificateListRow> out(places.size());
    // Each table's rows by rowid, put back where they were asked for.
    for (int table = 0; table < tableCount(); ++table) {
        QHash<qint64, int> at;
        QStringList ids;
        for (size_t i = 0; i < places.size(); ++i) {
            const int p = places[i];
            if (p < 0 || p >= int(m_keys.size()) || m_keys[size_t(p)].table != table)
                continue;
            // Maps the rowid to the index in places, not to the place itself. The places asked for
            // must differ: of two equal ones only the later would be filled.
            at.insert(m_keys[size_t(p)].rowid, int(i));
            ids << QString::number(m_keys[size_t(p)].rowid); // our own integers
        }
        if (ids.isEmpty())
            continue;
        QVariantList params;
        const QString sql = select(table, rowColumns(table) + QStringLiteral(", rowid"), params, true) +
                            QStringLiteral(" AND rowid IN (%1)").arg(ids.join(QLatin1Char(',')));
        SqliteRows q(DataSource::connection(), sql, params);
        // rowid was added after the row columns, so its index equals their number; rowColumns()
        // has to yield exactly rowColumnCount() columns.
        const int rowidAt = rowColumnCount();
        while (q.next()) {
            const auto it = at.constFind(q.integer(rowidAt));
            if (it != at.constEnd())
                out[size_t(*it)] = rowOf(q, table);
        }
    }
    return out;
}

void RowidListSource::setKeys(std::vector<Key> keys)
{
    m_keys = std::move(keys);
    // The index belongs to the old keys; emptying it makes placesOf() build it anew.
    m_places.clear();
}

const std::vector<RowidListSource::Place> &RowidListSource::placesOf(int table)
{
    if (m_places.empty()) {
        m_places.resize(size_t(tableCount()));
        if (tableCount() == 1)
            m_places[0].reserve(m_keys.size());
        for (size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i].table >= 0 && m_keys[i].table < tableCount())
                m_places[size_t(m_keys[i].table)].push_back({m_keys[i].rowid, int(i)});
        auto byRowid = [](const Place &a, const Place &b) { return a.rowid < b.rowid; };
        // A rowid's sign bit turned, so that unsigned order is the rowids' order.
        auto key = [](const Place &p) { return quint64(p.rowid) ^ (quint64(1) << 63); };
        // Sorting is skipped for keys already in rowid order. readField() needs this order for its
        // binary search.
        for (std::vector<Place> &p : m_places)
            if (!std::is_sorted(p.begin(), p.end(), byRowid))
                radixSortBy(p, key);
    }
    return m_places[size_t(table)];
}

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
        const std::vector<Place> &places = placesOf(table);
        if (places.empty())
            continue;
        QVariantList params;
        SqliteRows q(DataSource::connection(), select(table, QStringLiteral("rowid, ") + column, params, false), params);
        // The rows often come in rowid order: the place after the last one
        // found is tried first.
        auto it = places.begin();
        while (q.next()) {
            const qint64 rowid = q.integer(0);
            // With places for rowids 3, 7 and 9, rows arriving in that order need no search. A row
            // 5 would land on 7 and be skipped, and a following row 7 then matches at once.
            if (it == places.end() || it->rowid != rowid)
                it = std::lower_bound(places.begin(), places.end(), rowid,
                                      [](const Place &p, qint64 id) { return p.rowid < id; });
            if (it == places.end() || it->rowid != rowid)
                continue; // a row stored since the count was taken
            const size_t place = size_t(it->place);
            if (field == Tanggal) {
                if (place < values.days.size())
                    values.days[place] = CertificateListQuery::isoDay(q.text(1));
            } else if (int(place) < values.texts.size()) {
                values.texts.set(int(place), q.utf8(1));
            }
            ++it;
        }
    }
    return true;
}
