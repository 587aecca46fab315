#include "library/core/ListTexts.h"

#include "library/core/LibraryError.h"

#include <algorithm>
#include <cstring>

namespace {
inline char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Plain ASCII text: what QString::trimmed() takes away (tab to carriage
// return and the blank) is all there is.
bool isBlankAscii(QByteArrayView s)
{
    for (const char c : s)
        if (c != ' ' && (c < '\t' || c > '\r'))
            return false;
    return true;
}

// Plain ASCII text against a key already in lower case: letter case is only
// A to Z there, as the comparison without letter case folds it.
bool containsAscii(QByteArrayView s, const std::string &key)
{
    const qsizetype m = qsizetype(key.size());
    if (m == 0)
        return true;
    const char first = key[0];
    for (qsizetype i = 0; i + m <= s.size(); ++i) {
        if (lower(s[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && lower(s[i + j]) == key[size_t(j)])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}
} // namespace

bool ListTexts::isAscii(QByteArrayView s)
{
    // Eight bytes at a time, then the rest.
    const char *d = s.data();
    qsizetype i = 0;
    quint64 any = 0;
    for (; i + 8 <= s.size(); i += 8) {
        quint64 w;
        std::memcpy(&w, d + i, 8);
        any |= w;
    }
    for (; i < s.size(); ++i)
        any |= quint8(d[i]);
    return (any & 0x8080808080808080ULL) == 0;
}

void ListTexts::resize(int count)
{
    m_at.assign(size_t(count), 0);
    m_size.assign(size_t(count), 0);
    if (m_blocks.empty()) {
        m_blocks.emplace_back(new char[1]); // where every empty text points
        m_used = BlockSize;
    }
}

void ListTexts::set(int place, QByteArrayView utf8)
{
    const quint32 n = quint32(utf8.size());
    if (n == 0) {
        m_at[size_t(place)] = 0;
        m_size[size_t(place)] = 0;
        return;
    }
    if (n > BlockSize - m_used) {
        if (m_blocks.size() >= (size_t(1) << (32 - BlockBits)))
            throw LibraryError(QStringLiteral("Isi Daftar Terlalu Besar Untuk Dibaca Sekaligus"));
        m_blocks.emplace_back(new char[std::max(n, BlockSize)]);
        m_used = 0;
    }
    const quint32 block = quint32(m_blocks.size() - 1);
    std::memcpy(m_blocks.back().get() + m_used, utf8.data(), n);
    m_at[size_t(place)] = (block << BlockBits) | m_used;
    m_size[size_t(place)] = n;
    // A text of a block of its own fills it.
    m_used = n > BlockSize ? BlockSize : m_used + n;
}

ListTexts::Search::Search(const QString &keyword) : m_keyword(keyword)
{
    for (const QChar c : keyword) {
        if (c.unicode() >= 0x80) {
            m_folded.clear();
            return;
        }
        m_folded.push_back(lower(char(c.unicode())));
    }
}

bool ListTexts::Search::in(const QString &text) const
{
    if (m_keyword.isEmpty())
        return text.trimmed().isEmpty();
    // Plain ASCII on both sides folds A to Z only; any other character goes
    // through the string's own comparison.
    const char16_t *t = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size(), m = qsizetype(m_folded.size());
    char16_t any = m_folded.empty() ? 0x80 : 0;
    for (qsizetype i = 0; i < n; ++i)
        any |= t[i];
    if (any >= 0x80)
        return text.contains(m_keyword, Qt::CaseInsensitive);
    const auto fold = [](char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c; };
    const char16_t first = m_folded[0];
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (fold(t[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && fold(t[i + j]) == m_folded[size_t(j)])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

void ListTexts::markContaining(const QString &keyword, std::vector<bool> &pass) const
{
    const int n = size();
    pass.resize(size_t(n));
    bool asciiKey = true;
    std::string key;
    for (const QChar c : keyword) {
        if (c.unicode() >= 0x80)
            asciiKey = false;
        key.push_back(lower(char(c.unicode())));
    }
    const Search search(keyword);
    for (int p = 0; p < n; ++p) {
        const QByteArrayView s = utf8(p);
        // Other characters fold in ways of their own (a Kelvin sign is a k):
        // such a text is searched as a string.
        if (!asciiKey || !isAscii(s))
            pass[size_t(p)] = search.in(QString::fromUtf8(s));
        else
            pass[size_t(p)] = keyword.isEmpty() ? isBlankAscii(s) : containsAscii(s, key);
    }
}
