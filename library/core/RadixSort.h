#pragma once
#include <QtGlobal>
#include <array>
#include <vector>

// Sorts items by a 64-bit unsigned key, stably (items with equal keys keep
// their order): byte by byte from the lowest, a byte every key shares
// skipped, so that a sort of many rows by a short key makes few passes.
template <class T, class Key> void radixSortBy(std::vector<T> &items, Key key)
{
    const size_t n = items.size();
    if (n < 2)
        return;
    std::array<std::array<quint32, 256>, 8> counts{};
    for (const T &it : items) {
        const quint64 k = key(it);
        for (int b = 0; b < 8; ++b)
            ++counts[size_t(b)][(k >> (8 * b)) & 0xFF];
    }
    std::vector<T> other;
    for (int b = 0; b < 8; ++b) {
        std::array<quint32, 256> &c = counts[size_t(b)];
        if (c[(key(items[0]) >> (8 * b)) & 0xFF] == n)
            continue;
        quint32 at = 0;
        for (quint32 &v : c) {
            const quint32 here = v;
            v = at;
            at += here;
        }
        other.resize(n);
        for (const T &it : items)
            other[c[(key(it) >> (8 * b)) & 0xFF]++] = it;
        items.swap(other);
    }
}
