#pragma once
#include <algorithm>
#include <map>
#include <vector>

// The rows of a long list read block by block as they are first asked for,
// then kept: a row's block of `Size` rows is read by `read(from, to)`, which
// gives the rows [from, to) of the list.
template <class Row, int Size = 100> class RowBlocks
{
public:
    // Row `index` of a list of `count` rows; past the end, an empty row.
    template <class Read> const Row &at(int index, int count, const Read &read) const
    {
        if (index < 0 || index >= count)
            return m_none;
        const int block = index / Size;
        auto it = m_blocks.find(block);
        if (it == m_blocks.end()) {
            const int from = block * Size;
            std::vector<Row> rows = read(from, std::min(count, from + Size));
            rows.resize(size_t(std::min(count, from + Size) - from));
            it = m_blocks.emplace(block, std::move(rows)).first;
        }
        return it->second[size_t(index % Size)];
    }

private:
    mutable std::map<int, std::vector<Row>> m_blocks;
    Row m_none;
};
