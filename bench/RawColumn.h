#pragma once
// One column of a list's rows as a raw baseline reads it for a search or a
// sort: the values read in turn into one buffer, the same letters in lower
// case made once when asked for; the places that hold a keyword and the
// places in a column's order, worked out in memory on views of the buffer.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace RawList {

inline char lowerChar(char c)
{
    return char(std::tolower(static_cast<unsigned char>(c)));
}
// Whether a comes before b, letter case aside; nothing copied.
inline bool lessFolded(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(lowerChar(a[i])), y = static_cast<unsigned char>(lowerChar(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}
// Whether the value holds the keyword (given in lower case), letter case aside;
// nothing copied.
inline bool containsFolded(std::string_view value, std::string_view lowered)
{
    if (lowered.empty())
        return true;
    for (size_t at = 0; at + lowered.size() <= value.size(); ++at) {
        size_t k = 0;
        while (k < lowered.size() && lowerChar(value[at + k]) == lowered[k])
            ++k;
        if (k == lowered.size())
            return true;
    }
    return false;
}

inline void lowerInPlace(std::string &s)
{
    for (char &c : s)
        c = lowerChar(c);
}

class Texts
{
public:
    // Column `c` of the statement's row at hand, after the values before.
    void add(sqlite3_stmt *s, int c)
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
        add(std::string_view(p ? p : "", size_t(sqlite3_column_bytes(s, c))));
    }
    void add(std::string_view value)
    {
        m_bytes.append(value);
        m_ends.push_back(m_bytes.size());
    }
    size_t size() const { return m_ends.size(); }
    // Value k as read, or (`folded`) in lower case.
    std::string_view at(size_t k, bool folded = false) const
    {
        const std::string &b = folded ? m_folded : m_bytes;
        const size_t from = k ? m_ends[k - 1] : 0;
        return std::string_view(b).substr(from, m_ends[k] - from);
    }
    void fold()
    {
        if (m_folded.size() == m_bytes.size() && !m_bytes.empty())
            return;
        m_folded = m_bytes;
        lowerInPlace(m_folded);
    }

private:
    std::string m_bytes, m_folded;
    std::vector<size_t> m_ends;
};

// The places whose value (in lower case) holds the keyword, letter case aside.
inline std::vector<size_t> containing(const std::vector<std::string_view> &folded, std::string keyword)
{
    lowerInPlace(keyword);
    std::vector<size_t> out;
    for (size_t p = 0; p < folded.size(); ++p)
        if (folded[p].find(keyword) != std::string_view::npos)
            out.push_back(p);
    return out;
}

// Every place by its value (byte by byte), ties in place order.
inline std::vector<size_t> sortedPlaces(const std::vector<std::string_view> &values, bool descending)
{
    std::vector<size_t> out(values.size());
    for (size_t p = 0; p < out.size(); ++p)
        out[p] = p;
    if (descending)
        std::stable_sort(out.begin(), out.end(), [&](size_t a, size_t b) { return values[b] < values[a]; });
    else
        std::stable_sort(out.begin(), out.end(), [&](size_t a, size_t b) { return values[a] < values[b]; });
    return out;
}
} // namespace RawList
