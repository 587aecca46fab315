/*
 * Converts between UTF-16 text and single bytes through one table, High, read directly when
 * decoding and through a reversed map when encoding. Bytes outside 0x80..0x9F equal their code
 * point and skip the table. Each unit gives exactly one byte and each byte one unit, so lengths
 * match both ways.
 */
#include "library/core/Ansi.h"

#include "library/core/TextFile.h"

#include <QHash>

namespace {
// Windows-1252 bytes 0x80..0x9F; the five bytes the code page leaves undefined
// stand for the control character of the same number.
const char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                           0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QHash<char16_t, char> &reverseHigh()
{
    static const QHash<char16_t, char> map = [] {
        QHash<char16_t, char> m;
        for (int i = 0; i < 32; ++i)
            m.insert(High[i], char(0x80 + i));
        return m;
    }();
    return map;
}
} // namespace

char Ansi::byteOf(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    // U+20AC is found here as 0x80, while U+0080 is not in the table and becomes "?".
    const auto it = reverseHigh().constFind(u);
    return it != reverseHigh().constEnd() ? it.value() : '?';
}

QByteArray Ansi::encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(byteOf(c.unicode()));
    return out;
}

QString Ansi::decode(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, out.data());
    return out;
}

void Ansi::decodeInto(QByteArrayView bytes, QChar *out)
{
    for (const char b : bytes) {
        // Made unsigned first: where char is signed, byte 0x80 would be negative and miss the
        // table range.
        const unsigned char u = static_cast<unsigned char>(b);
        *out++ = u >= 0x80 && u < 0xA0 ? QChar(High[u - 0x80]) : QChar(u);
    }
}

QString Ansi::decodeFile(const QByteArray &bytes, bool *ansi)
{
    return TextFile::decode(bytes, &Ansi::decode, ansi);
}
