#include "library/core/ImportLines.h"

#include "library/core/AmountText.h"

QString lineMark(int line)
{
    return QStringLiteral("(Baris Ke: %1)").arg(line);
}

QString ImportLines::moreRefused(qint64 rest)
{
    return QStringLiteral("Dan %1 Baris Lain Juga Ditolak (Tidak Ditampilkan)").arg(amountText(rest));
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

// Whether the field that starts at `p` is `known` as it stands: its
// characters, then the end of the line or a ";". A trimmed text that reads so
// is the field trimmed, blanks and all.
template <typename Char> inline bool reads(const Char *p, const Char *const end, const QString &known)
{
    const qsizetype n = known.size();
    if (end - p < n)
        return false;
    const auto *k = reinterpret_cast<const char16_t *>(known.constData());
    if (n > 0 && (QChar::isSpace(k[0]) || QChar::isSpace(k[n - 1])))
        return false; // not a trimmed text: the field is cut afresh
    for (qsizetype i = 0; i < n; ++i)
        if (char16_t(unit(p[i])) != k[i])
            return false;
    return p + n == end || p[n] == Char(';');
}

template <typename Char> void splitInto(const Char *p, const Char *const end, QStringList &fields)
{
    qsizetype n = 0;
    const qsizetype had = fields.size();
    QString *const at = had > 0 ? fields.data() : nullptr; // detached once, not at every field
    for (;;) {
        // Most fields read as the one already at their position: told in
        // one pass over their characters.
        if (n < had && reads(p, end, at[n])) {
            p += at[n].size();
        } else {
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
            if (n < had) {
                QString &field = at[n];
                bool same = field.size() == size;
                for (qsizetype i = 0; same && i < size; ++i)
                    same = field.constData()[i].unicode() == unit(b[i]);
                // Written over in place when this list alone holds the text
                // and it has room; a new text otherwise.
                if (!same && field.isDetached() && field.capacity() >= size) {
                    field.resize(size);
                    QChar *to = field.data();
                    for (qsizetype i = 0; i < size; ++i)
                        to[i] = QChar(unit(b[i]));
                } else if (!same) {
                    field = textOf(b, size);
                }
            } else {
                fields.append(textOf(b, size));
            }
            p = stop;
        }
        ++n;
        if (p == end)
            break;
        ++p; // past the ";"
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
