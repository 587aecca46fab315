#include "library/core/ImportLines.h"

QString lineMark(int line)
{
    return QStringLiteral("(Baris Ke: %1)").arg(line);
}

QStringList ImportLines::FieldSplitter::split(const QString &text)
{
    QStringList out;
    out.reserve(m_last.isEmpty() ? 8 : m_last.size());
    qsizetype start = 0;
    for (qsizetype p = 0;; ++p) {
        qsizetype end = text.indexOf(QLatin1Char(';'), start);
        if (end < 0)
            end = text.size();
        const QStringView field = QStringView(text).sliced(start, end - start);
        if (p < m_last.size() && QStringView(m_last.at(p)) == field)
            out.append(m_last.at(p));
        else
            out.append(text.mid(start, end - start));
        if (end == text.size())
            break;
        start = end + 1;
    }
    m_last = out;
    return out;
}

namespace {
// A character of either kind of line as UTF-16.
inline char16_t unit(char16_t c)
{
    return c;
}
inline char16_t unit(char c)
{
    return char16_t(uchar(c));
}

inline QString textOf(const char16_t *p, qsizetype n)
{
    return QString(reinterpret_cast<const QChar *>(p), n);
}
inline QString textOf(const char *p, qsizetype n)
{
    return QString::fromLatin1(p, n);
}

template <typename Char> void splitInto(const Char *p, const Char *const end, QStringList &fields)
{
    qsizetype n = 0;
    for (;;) {
        const Char *stop = p;
        while (stop < end && *stop != Char(';'))
            ++stop;
        // Trimmed as QString::trimmed cuts.
        const Char *b = p, *e = stop;
        while (b < e && QChar::isSpace(unit(*b)))
            ++b;
        while (e > b && QChar::isSpace(unit(e[-1])))
            --e;
        const qsizetype size = e - b;
        if (n < fields.size()) {
            QString &at = fields[n];
            bool same = at.size() == size;
            for (qsizetype i = 0; same && i < size; ++i)
                same = at.constData()[i].unicode() == unit(b[i]);
            if (!same) {
                // Written over in place when this list alone holds the text
                // and it has room; a new text otherwise.
                if (at.isDetached() && at.capacity() >= size) {
                    at.resize(size);
                    QChar *to = at.data();
                    for (qsizetype i = 0; i < size; ++i)
                        to[i] = QChar(unit(b[i]));
                } else {
                    at = textOf(b, size);
                }
            }
        } else {
            fields.append(textOf(b, size));
        }
        ++n;
        if (stop == end)
            break;
        p = stop + 1;
    }
    if (fields.size() > n)
        fields.resize(n);
}
} // namespace

void ImportLines::FieldSplitter::splitTrimmed(QStringView line, QStringList &fields)
{
    splitInto(line.utf16(), line.utf16() + line.size(), fields);
}

void ImportLines::FieldSplitter::splitTrimmed(QLatin1String line, QStringList &fields)
{
    splitInto(line.data(), line.data() + line.size(), fields);
}
