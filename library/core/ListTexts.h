#pragma once
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

// One text field of every row of a list, by the rows' places, as UTF-8 in one
// buffer: read straight from the engine without a string per row, searched
// and turned into sort keys in place. A place never set holds an empty text.
// The bytes fill blocks that are never moved nor copied as more come.
class ListTexts
{
public:
    void resize(int count);
    int size() const { return int(m_at.size()); }

    void set(int place, QByteArrayView utf8);
    void set(int place, const QString &text) { set(place, QByteArrayView(text.toUtf8())); }
    QByteArrayView utf8(int place) const
    {
        const quint32 at = m_at[size_t(place)];
        return {m_blocks[at >> BlockBits].get() + (at & (BlockSize - 1)), qsizetype(m_size[size_t(place)])};
    }
    QString text(int place) const { return QString::fromUtf8(utf8(place)); }

    // Whether a row's text passes a search for `keyword` as a list searches:
    // it contains the keyword, letter case ignored; an empty keyword passes
    // only a blank text. Sets pass[place] for every place.
    void markContaining(const QString &keyword, std::vector<bool> &pass) const;
    // Whether every byte is below 0x80.
    static bool isAscii(QByteArrayView utf8);
    // The same search on texts held as strings, the keyword folded once.
    class Search
    {
    public:
        explicit Search(const QString &keyword);
        bool in(const QString &text) const;

    private:
        QString m_keyword;
        std::u16string m_folded; // A to Z as a to z; empty when the keyword is not plain ASCII
    };

private:
    // A text's place: its block's number, then where it starts in the block.
    // A text longer than a block has a block of its own.
    static constexpr int BlockBits = 16;
    static constexpr quint32 BlockSize = 1u << BlockBits;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    quint32 m_used = BlockSize; // bytes used of the last block
    std::vector<quint32> m_at, m_size;
};
