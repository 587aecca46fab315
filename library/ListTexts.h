#pragma once
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

// One text field of every row of a list, by the rows' places, as UTF-8 in one
// buffer: read straight from the engine without a string per row, searched
// and turned into sort keys in place. A place never set holds an empty text.
class ListTexts
{
public:
    void resize(int count);
    int size() const { return int(m_at.size()); }

    void set(int place, QByteArrayView utf8);
    void set(int place, const QString &text) { set(place, QByteArrayView(text.toUtf8())); }
    QByteArrayView utf8(int place) const
    {
        return {m_bytes.data() + m_at[size_t(place)], qsizetype(m_size[size_t(place)])};
    }
    QString text(int place) const { return QString::fromUtf8(utf8(place)); }
    // All bytes of every text, in the order they were set.
    qsizetype byteCount() const { return qsizetype(m_bytes.size()); }

    // Whether a row's text passes a search for `keyword` as a list searches:
    // it contains the keyword, letter case ignored; an empty keyword passes
    // only a blank text. Sets pass[place] for every place.
    void markContaining(const QString &keyword, std::vector<bool> &pass) const;
    // Whether every byte is below 0x80.
    static bool isAscii(QByteArrayView utf8);
    // The same search on one text.
    static bool contains(const QString &text, const QString &keyword);

private:
    std::string m_bytes;
    std::vector<quint32> m_at, m_size;
};
