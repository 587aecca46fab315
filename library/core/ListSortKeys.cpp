#include "library/core/ListSortKeys.h"

#include "library/core/ListTexts.h"
#include "library/core/RadixSort.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// A unit or character value as one to four bytes whose order is the values'
// order, and which never start one another (the UTF-8 layout, which also
// takes a lone surrogate's value); gives the end of what it wrote.
char *put(char *out, char32_t c)
{
    if (c < 0x80) {
        *out++ = char(c);
    } else if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
        *out++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

// The text as a comparison without letter case sees it: each UTF-16 unit
// folded as QString::compare(…, Qt::CaseInsensitive) folds it (the second half
// of a surrogate pair stands for its whole character).
char *putFolded(char *out, const QString &s)
{
    const char16_t *d = reinterpret_cast<const char16_t *>(s.utf16());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = d[i];
        if (c < 0x80) {
            *out++ = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            continue;
        }
        if (QChar::isLowSurrogate(c) && i > 0 && QChar::isHighSurrogate(d[i - 1]))
            c = QChar::surrogateToUcs4(d[i - 1], d[i]);
        out = put(out, QChar::toCaseFolded(c));
    }
    return out;
}

char *putUnits(char *out, const QString &s)
{
    const char16_t *d = reinterpret_cast<const char16_t *>(s.utf16());
    for (qsizetype i = 0; i < s.size(); ++i)
        out = put(out, d[i]);
    return out;
}
} // namespace

template <class Put> ListSortKeys ListSortKeys::written(int count, size_t room, const Put &put)
{
    ListSortKeys k;
    k.m_bytes.resize(room);
    k.m_start.resize(size_t(count) + 1);
    char *const begin = k.m_bytes.data();
    char *at = begin;
    for (int p = 0; p < count; ++p) {
        k.m_start[size_t(p)] = quint32(at - begin);
        at = put(p, at);
    }
    k.m_start[size_t(count)] = quint32(at - begin);
    k.m_bytes.resize(size_t(at - begin));
    k.makeHeads();
    return k;
}

ListSortKeys ListSortKeys::texts(int count, const std::function<const QString &(int)> &text, bool fold)
{
    // A unit takes at most four bytes.
    size_t room = 0;
    for (int p = 0; p < count; ++p)
        room += size_t(text(p).size()) * 4;
    return written(count, room, [&](int p, char *at) { return fold ? putFolded(at, text(p)) : putUnits(at, text(p)); });
}

ListSortKeys ListSortKeys::texts(const ListTexts &texts, bool fold)
{
    const int count = texts.size();
    // Plain ASCII keeps its length (the letters A to Z fold to a to z, and a
    // unit below 0x80 is its own byte); any other text goes through its
    // UTF-16 form, as the texts of a string do, in at most four bytes a unit.
    size_t room = 0;
    for (int p = 0; p < count; ++p) {
        const QByteArrayView s = texts.utf8(p);
        room += size_t(s.size()) * (ListTexts::isAscii(s) ? 1 : 4);
    }
    return written(count, room, [&](int p, char *at) {
        const QByteArrayView s = texts.utf8(p);
        if (!ListTexts::isAscii(s)) {
            const QString t = QString::fromUtf8(s);
            return fold ? putFolded(at, t) : putUnits(at, t);
        }
        if (fold) {
            for (const char c : s)
                *at++ = c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
            return at;
        }
        std::memcpy(at, s.data(), size_t(s.size()));
        return at + s.size();
    });
}

quint64 ListSortKeys::headAt(int p, size_t depth) const
{
    if (depth == 0)
        return m_head[size_t(p)];
    if (m_isDays)
        return 0;
    const size_t from = m_start[size_t(p)] + m_shared + 8 * depth, end = m_start[size_t(p) + 1];
    if (from + 8 <= end)
        return qFromBigEndian<quint64>(m_bytes.data() + from);
    quint64 h = 0;
    for (size_t b = 0; b < 8; ++b)
        h = (h << 8) | (from + b < end ? quint64(quint8(m_bytes[from + b])) : 0);
    return h;
}

bool ListSortKeys::goesOn(int p, size_t depth) const
{
    return !m_isDays && m_start[size_t(p) + 1] - m_start[size_t(p)] > m_shared + 8 * (depth + 1);
}

void ListSortKeys::makeHeads()
{
    const size_t n = m_start.size() - 1;
    // The start every key shares (names often begin alike).
    m_shared = n > 0 ? m_start[1] - m_start[0] : 0;
    for (size_t i = 1; i < n && m_shared > 0; ++i) {
        const size_t len = std::min<size_t>(m_shared, m_start[i + 1] - m_start[i]);
        size_t s = 0;
        while (s < len && m_bytes[m_start[0] + s] == m_bytes[m_start[i] + s])
            ++s;
        m_shared = s;
    }
    // Eight bytes after it, big end first; a shorter key is filled with zero
    // bytes, which never order it after a key it starts (equal heads go on to
    // the rest).
    m_head.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t from = m_start[i] + m_shared, end = m_start[i + 1];
        if (from + 8 <= end) {
            m_head[i] = qFromBigEndian<quint64>(m_bytes.data() + from);
            continue;
        }
        quint64 h = 0;
        for (size_t b = 0; b < 8; ++b)
            h = (h << 8) | (from + b < end ? quint64(quint8(m_bytes[from + b])) : 0);
        m_head[i] = h;
    }
}

ListSortKeys ListSortKeys::days(int count, const std::function<QDate(int)> &day)
{
    ListSortKeys k;
    k.m_isDays = true;
    k.m_head.resize(size_t(count));
    // The day number with its sign bit turned, so that unsigned order is the
    // days' order; an invalid date has the lowest day number.
    for (int p = 0; p < count; ++p)
        k.m_head[size_t(p)] = quint64(day(p).toJulianDay()) ^ (quint64(1) << 63);
    return k;
}

int ListSortKeys::compare(int a, int b) const
{
    const quint64 x = m_head[size_t(a)], y = m_head[size_t(b)];
    if (x != y)
        return x < y ? -1 : 1;
    return compareRest(a, b);
}

int ListSortKeys::compareRest(int a, int b) const
{
    if (m_isDays)
        return 0;
    const quint32 sa = m_start[size_t(a)], sb = m_start[size_t(b)];
    const size_t la = m_start[size_t(a) + 1] - sa, lb = m_start[size_t(b) + 1] - sb;
    const int c = std::memcmp(m_bytes.data() + sa, m_bytes.data() + sb, std::min(la, lb));
    if (c != 0)
        return c;
    return la < lb ? -1 : (lb < la ? 1 : 0);
}

ListSortOrder::ListSortOrder(int count, const ListSortKeys &by, const std::function<const ListSortKeys *()> &thenKeys)
{
    // The second field's keys are made the first time two rows tie.
    const ListSortKeys *then = nullptr;
    bool asked = !thenKeys;
    // The places by their heads first (as little memory as the places
    // themselves); only a run of equal heads looks up the keys, the place
    // last, so equal rows keep their order.
    m_ascending.resize(size_t(count));
    for (int p = 0; p < count; ++p)
        m_ascending[size_t(p)] = p;
    radixSortBy(m_ascending, [&](int p) { return by.head(p); });
    auto before = [&](int a, int b) {
        int c = by.compareRest(a, b);
        if (c == 0 && !asked) {
            then = thenKeys();
            asked = true;
        }
        if (c == 0 && then)
            c = then->compare(a, b);
        return c != 0 ? c < 0 : a < b;
    };
    const size_t n = m_ascending.size();
    m_startsRun.resize(n);
    for (size_t i = 0; i < n;) {
        const quint64 head = by.head(m_ascending[i]);
        size_t j = i + 1;
        while (j < n && by.head(m_ascending[j]) == head)
            ++j;
        m_startsRun[i] = true;
        if (j - i > 1) {
            sortRun(by, i, j, 0, before);
            for (size_t k = i + 1; k < j; ++k)
                m_startsRun[k] = by.compareRest(m_ascending[k - 1], m_ascending[k]) != 0;
        }
        i = j;
    }
}

template <class Before>
void ListSortOrder::sortRun(const ListSortKeys &by, size_t from, size_t to, size_t depth, Before &before)
{
    // Keys that all end within the heads they share are equal: the second
    // field and the place order them; so are a few rows at once.
    constexpr size_t Few = 32;
    bool goOn = false;
    for (size_t k = from; k < to && !goOn; ++k)
        goOn = by.goesOn(m_ascending[k], depth);
    if (to - from <= Few || !goOn) {
        std::sort(m_ascending.begin() + std::ptrdiff_t(from), m_ascending.begin() + std::ptrdiff_t(to), before);
        return;
    }
    // Names often share their first letters ("PEGAWAI 1", "PEGAWAI 2"): the
    // next eight bytes sort the run by radix, and each run that shares them
    // too goes deeper.
    std::vector<std::pair<quint64, int>> run;
    run.reserve(to - from);
    for (size_t k = from; k < to; ++k)
        run.push_back({by.headAt(m_ascending[k], depth + 1), m_ascending[k]});
    radixSortBy(run, [](const std::pair<quint64, int> &e) { return e.first; });
    for (size_t k = 0; k < run.size(); ++k)
        m_ascending[from + k] = run[k].second;
    for (size_t i = 0; i < run.size();) {
        size_t j = i + 1;
        while (j < run.size() && run[j].first == run[i].first)
            ++j;
        if (j - i > 1)
            sortRun(by, from + i, from + j, depth + 1, before);
        i = j;
    }
}

std::vector<int> ListSortOrder::places(bool descending) const
{
    if (!descending)
        return m_ascending;
    // The runs of equal fields from the last to the first, each as it is.
    std::vector<int> out;
    out.reserve(m_ascending.size());
    size_t end = m_ascending.size();
    while (end > 0) {
        size_t begin = end - 1;
        while (!m_startsRun[begin])
            --begin;
        out.insert(out.end(), m_ascending.begin() + std::ptrdiff_t(begin), m_ascending.begin() + std::ptrdiff_t(end));
        end = begin;
    }
    return out;
}
