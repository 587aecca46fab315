#include "library/core/ImportReader.h"

#include "library/core/AmountText.h"
#include "library/core/Ansi.h"
#include "library/core/ImportLines.h"
#include "library/core/LibraryError.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <type_traits>
#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define ZZ_POSIX_OPEN 1
#endif

namespace {
// Bytes read at a time; a longer line makes the buffer grow to hold it.
constexpr qsizetype ChunkBytes = 1 << 20;
// The numbers of the lines read in the code page that the note names.
constexpr size_t FirstAnsiLines = 5;

qint64 g_sizeLimit = 0;

qint64 ownSizeLimit()
{
    qint64 limit = INT_MAX; // line numbers are counted in 32 bits
#if defined(_SC_PHYS_PAGES) && defined(_SC_PAGESIZE)
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page > 0)
        limit = std::min(limit, qint64(pages) * page / 3);
#endif
    return limit;
}

// A control character other than the tab: C0, DEL and C1.
inline bool isControl(char16_t u)
{
    return u != u'\t' && (u < 0x20 || (u >= 0x7F && u <= 0x9F));
}

// Whether bytes fed in pieces are well-formed UTF-8: no stray continuation
// byte, no overlong form, no surrogate, nothing past U+10FFFF, nothing cut
// off at the end.
class Utf8Check
{
public:
    void feed(const uchar *p, const uchar *const end)
    {
        for (; p < end && !m_bad; ++p) {
            const uchar c = *p;
            if (m_need) {
                if (c < m_lo || c > m_hi)
                    m_bad = true;
                m_lo = 0x80;
                m_hi = 0xBF;
                --m_need;
            } else if (c >= 0x80) {
                start(c);
            }
        }
    }
    bool valid() const { return !m_bad && m_need == 0; }
    bool failed() const { return m_bad; }

private:
    void start(uchar c)
    {
        if (c >= 0xC2 && c <= 0xDF) {
            m_need = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            m_need = 2;
            if (c == 0xE0)
                m_lo = 0xA0; // no overlong form
            else if (c == 0xED)
                m_hi = 0x9F; // no surrogate
        } else if (c >= 0xF0 && c <= 0xF4) {
            m_need = 3;
            if (c == 0xF0)
                m_lo = 0x90;
            else if (c == 0xF4)
                m_hi = 0x8F; // nothing past U+10FFFF
        } else {
            m_bad = true;
        }
    }
    int m_need = 0;
    uchar m_lo = 0x80, m_hi = 0xBF;
    bool m_bad = false;
};

// Bytes eight at a time: a file's megabytes are each looked at more than once.
constexpr quint64 Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;

inline quint64 word(const char *p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Whether a byte of the word is below n (n at most 0x80), and whether one is v.
inline bool anyBelow(quint64 w, uchar n)
{
    return ((w - Ones * n) & ~w & Highs) != 0;
}
inline bool anyEqual(quint64 w, uchar v)
{
    return anyBelow(w ^ (Ones * v), 1);
}

bool anyHigh(const char *p, qsizetype n)
{
    quint64 any = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        any |= word(p + i);
    uchar tail = 0;
    for (; i < n; ++i)
        tail |= uchar(p[i]);
    return (any & Highs) != 0 || tail >= 0x80;
}

// The times c stands in the bytes.
qsizetype countOf(const char *p, const char *const end, char c)
{
    qsizetype n = 0;
    while (const void *at = std::memchr(p, c, size_t(end - p))) {
        ++n;
        p = static_cast<const char *>(at) + 1;
    }
    return n;
}

// Whether a byte of a plain ASCII line is a control character or a carriage
// return: below the blank, or DEL.
bool anyControl(const char *p, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        const quint64 w = word(p + i);
        if (anyBelow(w, 0x20) || anyEqual(w, 0x7F))
            return true;
    }
    for (; i < n; ++i)
        if (uchar(p[i]) < 0x20 || uchar(p[i]) == 0x7F)
            return true;
    return false;
}

// The column (from 1) of the first field that holds a tab inside its text,
// 0 for none: a tab among the blanks around a field is cut off with them, one
// inside would be kept with the text, which no text of the program holds.
template <typename Char> int innerTabColumn(const Char *p, qsizetype n)
{
    const auto at = [p](qsizetype i) { return char16_t(std::make_unsigned_t<Char>(p[i])); };
    int column = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && at(i) != u';')
            continue;
        qsizetype b = start, e = i;
        while (b < e && QChar::isSpace(at(b)))
            ++b;
        while (e > b && QChar::isSpace(at(e - 1)))
            --e;
        for (qsizetype k = b; k < e; ++k)
            if (at(k) == u'\t')
                return column;
        ++column;
        start = i + 1;
    }
    return 0;
}

template <typename Char> QString controlRefusal(int number, const Char *p, qsizetype n)
{
    // The first field that holds a control character, or a tab inside its text.
    int column = 0;
    for (qsizetype i = 0, field = 1; i < n; ++i) {
        const char16_t u = char16_t(std::make_unsigned_t<Char>(p[i]));
        if (u == u';') {
            ++field;
        } else if (isControl(u)) {
            column = int(field);
            break;
        }
    }
    const int tab = innerTabColumn(p, n);
    if (tab > 0 && (column == 0 || tab < column))
        column = tab;
    if (column == 0)
        return QString();
    return QStringLiteral("Baris %1 Kolom %2 Berisi Karakter Kontrol; ").arg(number).arg(column);
}

// The file refused or not opened (53), or not read to its end (57).
[[noreturn]] void refuse(const QString &text, int number = 53)
{
    throw LibraryError(text, number);
}
} // namespace

qint64 ImportLines::sizeLimit()
{
    return g_sizeLimit > 0 ? g_sizeLimit : ownSizeLimit();
}
void ImportLines::setSizeLimit(qint64 bytes)
{
    g_sizeLimit = bytes;
}

qsizetype ImportLines::longestLine(const std::vector<qsizetype> &textWidths)
{
    constexpr qsizetype OtherWidth = 32;       // a code, a date, a number with its groups and decimals
    constexpr qsizetype BytesPerCharacter = 3; // UTF-8 of one UTF-16 unit
    constexpr qsizetype Blanks = 16;           // around a field, trimmed
    const qsizetype n = qsizetype(textWidths.size());
    qsizetype bytes = n > 0 ? n - 1 : 0;
    for (const qsizetype w : textWidths)
        bytes += std::max(w, OtherWidth) * BytesPerCharacter + Blanks;
    return bytes;
}

bool ImportLines::readsAsUtf8(QByteArrayView line)
{
    if (!anyHigh(line.data(), line.size()))
        return false;
    Utf8Check utf8;
    utf8.feed(reinterpret_cast<const uchar *>(line.data()), reinterpret_cast<const uchar *>(line.data() + line.size()));
    return utf8.valid();
}

ImportLines::Reader::Reader(const QString &path) : m_name(path)
{
    open();
    scan();
}

ImportLines::Reader::Reader(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    m_size = bytes.size();
    m_device = std::move(buffer);
    scan();
}

ImportLines::Reader::~Reader() = default;

void ImportLines::Reader::open()
{
    const QFileInfo info(m_name);
    if (info.exists() && !info.isFile())
        refuse(QStringLiteral("File %1 Bukan File Biasa").arg(m_name));
    auto file = std::make_unique<QFile>(m_name);
#ifdef ZZ_POSIX_OPEN
    // Opened without waiting, so that a FIFO put in the file's place after
    // the test above cannot hold the window; what is opened is tested again.
    const int fd = ::open(QFile::encodeName(m_name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        refuse(QStringLiteral("File %1 tidak dapat dibuka: %2").arg(m_name, qt_error_string(errno)));
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse(QStringLiteral("File %1 Bukan File Biasa").arg(m_name));
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        refuse(QStringLiteral("File %1 tidak dapat dibuka: %2").arg(m_name, file->errorString()));
    }
    m_size = st.st_size;
#else
    if (!file->open(QIODevice::ReadOnly))
        refuse(QStringLiteral("File %1 tidak dapat dibuka: %2").arg(m_name, file->errorString()));
    m_size = file->size();
#endif
    const qint64 limit = sizeLimit();
    if (m_size > limit)
        refuse(QStringLiteral("File %1 Terlalu Besar Untuk Diimpor: %2 Byte (Paling Besar %3 Byte)")
                   .arg(m_name, amountText(m_size), amountText(limit)));
    m_device = std::move(file);
}

// Reads every byte once: the lines counted, a file of plain ASCII told.
void ImportLines::Reader::scan()
{
    std::vector<char> chunk(size_t(std::min<qint64>(std::max<qint64>(m_size, 1), ChunkBytes)));
    qint64 seen = 0;
    bool ascii = true;
    char last = '\n';
    while (seen < m_size) {
        const qint64 n = m_device->read(chunk.data(), std::min<qint64>(qint64(chunk.size()), m_size - seen));
        if (n < 0)
            refuse(QStringLiteral("File %1 tidak dapat dibaca: %2").arg(m_name, m_device->errorString()), 57);
        if (n == 0)
            break; // the file is shorter now than when it was opened
        m_lines += countOf(chunk.data(), chunk.data() + n, '\n');
        last = chunk[size_t(n - 1)];
        if (ascii && anyHigh(chunk.data(), n))
            ascii = false;
        seen += n;
    }
    m_size = seen;
    if (last != '\n')
        ++m_lines;
    m_encoding = ascii ? Encoding::Ascii : Encoding::Text;
    if (!m_device->seek(0))
        refuse(QStringLiteral("File %1 tidak dapat dibaca: %2").arg(m_name, m_device->errorString()), 57);
    m_left = m_size;
    m_buffer.resize(size_t(chunk.size()));
}

QString ImportLines::Reader::encodingNote() const
{
    if (m_ansiLines == 0)
        return QString();
    QStringList numbers;
    for (const int n : m_ansiAt)
        numbers << QString::number(n);
    if (m_ansiLines > qsizetype(m_ansiAt.size()))
        numbers << QStringLiteral("Dan Seterusnya");
    return QStringLiteral("%1 Baris Bukan UTF-8 Yang Valid, Dibaca Sebagai Windows-1252 (Baris Ke: %2)")
        .arg(m_ansiLines)
        .arg(numbers.join(QStringLiteral(", ")));
}

QString ImportLines::Reader::overlongRefusal() const
{
    return QStringLiteral("Baris Terlalu Panjang (Paling Panjang %1 Byte); ").arg(m_lineLimit);
}

// More bytes after those not yet cut; false when the file has none left.
bool ImportLines::Reader::fill()
{
    if (m_left <= 0)
        return false;
    if (m_at > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_at, size_t(m_end - m_at));
        m_end -= m_at;
        m_at = 0;
    }
    if (m_end == qsizetype(m_buffer.size()))
        m_buffer.resize(m_buffer.size() * 2);
    const qint64 want = std::min<qint64>(m_left, qint64(m_buffer.size()) - m_end);
    const qint64 n = m_device->read(m_buffer.data() + m_end, want);
    if (n < 0)
        refuse(QStringLiteral("File %1 tidak dapat dibaca: %2").arg(m_name, m_device->errorString()), 57);
    m_left = n == 0 ? 0 : m_left - n; // a file that shrank ends where it ends
    m_end += qsizetype(n);
    return n > 0;
}

void ImportLines::Reader::rewind()
{
    if (!m_device->seek(0))
        refuse(QStringLiteral("File %1 tidak dapat dibaca: %2").arg(m_name, m_device->errorString()), 57);
    m_left = m_size;
    m_at = m_end = 0;
    m_number = 0;
    m_control = false;
    m_overlong = false;
    m_ansiLines = 0;
    m_ansiAt.clear();
}

bool ImportLines::Reader::next()
{
    m_overlong = false;
    // The bytes [begin, end) of a line, its line end cut off, past the limit.
    const auto tooLong = [this](qsizetype begin, qsizetype end) {
        if (end > begin && m_buffer[size_t(end - 1)] == '\r')
            --end;
        return m_lineLimit > 0 && end - begin > m_lineLimit;
    };
    qsizetype searched = m_at; // the bytes before it hold no line end
    for (;;) {
        const char *const base = m_buffer.data();
        if (const void *lf = std::memchr(base + searched, '\n', size_t(m_end - searched))) {
            const qsizetype end = static_cast<const char *>(lf) - base;
            if (tooLong(m_at, end))
                passedOver(countOf(base + m_at, base + end, ';'));
            else
                take(m_at, end);
            m_at = end + 1;
            return true;
        }
        // A line already longer than the limit, though its end may be a
        // carriage return away, is not read into memory any further.
        if (m_lineLimit > 0 && m_end - m_at > m_lineLimit + 1) {
            passOver();
            return true;
        }
        const qsizetype kept = m_end - m_at;
        if (fill()) {
            searched = kept; // the buffer now starts with the line begun
            continue;
        }
        if (m_at < m_end) {
            if (tooLong(m_at, m_end))
                passedOver(countOf(m_buffer.data() + m_at, m_buffer.data() + m_end, ';'));
            else
                take(m_at, m_end);
            m_at = m_end;
            return true;
        }
        return false;
    }
}

bool ImportLines::Reader::skip()
{
    m_overlong = false;
    m_control = false;
    m_bytes = QLatin1StringView();
    m_textSize = 0;
    bool any = false; // bytes of the line seen
    for (;;) {
        const char *const base = m_buffer.data();
        if (const void *lf = std::memchr(base + m_at, '\n', size_t(m_end - m_at))) {
            m_at = static_cast<const char *>(lf) - base + 1;
            ++m_number;
            return true;
        }
        any = any || m_at < m_end;
        m_at = m_end = 0;
        if (!fill()) {
            if (any)
                ++m_number; // the last line, without its line end
            return any;
        }
    }
}

// The rest of the line begun at m_at, read a buffer at a time and dropped:
// only its fields are counted.
void ImportLines::Reader::passOver()
{
    qsizetype separators = 0;
    for (;;) {
        const char *const base = m_buffer.data();
        const void *lf = std::memchr(base + m_at, '\n', size_t(m_end - m_at));
        const qsizetype end = lf ? static_cast<const char *>(lf) - base : m_end;
        separators += countOf(base + m_at, base + end, ';');
        if (lf) {
            m_at = end + 1;
            break;
        }
        m_at = m_end = 0;
        if (!fill())
            break;
    }
    passedOver(separators);
}

// The line passed over is the current one: no text, only its fields' count.
void ImportLines::Reader::passedOver(qsizetype separators)
{
    ++m_number;
    m_overlong = true;
    m_overlongFields = separators + 1;
    m_control = false;
    m_bytes = QLatin1StringView();
    m_textSize = 0;
}

template <typename Char> void ImportLines::Reader::blankAndCheck(Char *p, qsizetype n)
{
    // Most lines hold nothing below the blank and no DEL: one pass tells,
    // a plain ASCII line's eight bytes at a time.
    bool any = false;
    if constexpr (sizeof(Char) == 1) {
        any = anyControl(p, n);
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            const auto u = std::make_unsigned_t<Char>(p[i]);
            any |= u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
        }
    }
    if (!any) {
        m_control = false;
        return;
    }
    bool control = false, tab = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = char16_t(std::make_unsigned_t<Char>(p[i]));
        if (u == u'\r')
            p[i] = Char(' ');
        else if (isControl(u))
            control = true;
        else
            tab = tab || u == u'\t';
    }
    m_control = control || (tab && innerTabColumn(p, n) > 0);
}

// The line of the buffer's bytes [begin, end), its line end cut off.
void ImportLines::Reader::take(qsizetype begin, qsizetype end)
{
    ++m_number;
    if (end > begin && m_buffer[size_t(end - 1)] == '\r')
        --end;
    char *const p = m_buffer.data() + begin;
    const qsizetype n = end - begin;
    if (m_encoding == Encoding::Ascii) {
        blankAndCheck(p, n);
        m_bytes = QLatin1StringView(p, n);
        return;
    }
    decode(p, n);
    blankAndCheck(reinterpret_cast<char16_t *>(m_text.data()), m_textSize);
}

// The bytes of a line of a file that is not all ASCII into m_text: as they
// stand when they are ASCII, as UTF-8 when they are valid UTF-8, otherwise in
// the code page, the line then counted among those read so.
void ImportLines::Reader::decode(const char *p, qsizetype n)
{
    if (m_number == 1 && n >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
        p += 3; // the file's byte-order mark
        n -= 3;
    }
    if (m_text.size() < n)
        m_text.resize(std::max(n, 2 * m_text.size()));
    QChar *const out = m_text.data();
    m_textSize = n;
    if (!anyHigh(p, n)) {
        auto *u = reinterpret_cast<char16_t *>(out);
        for (qsizetype i = 0; i < n; ++i)
            u[i] = char16_t(uchar(p[i]));
        return;
    }
    Utf8Check utf8;
    utf8.feed(reinterpret_cast<const uchar *>(p), reinterpret_cast<const uchar *>(p + n));
    if (utf8.valid()) {
        // Each line alone, a byte-order mark inside the file kept as text.
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        m_textSize = decoder.appendToBuffer(out, QByteArrayView(p, n)) - out;
        return;
    }
    Ansi::decodeInto(QByteArrayView(p, n), out);
    if (m_ansiAt.size() < FirstAnsiLines)
        m_ansiAt.push_back(m_number);
    ++m_ansiLines;
}

QString ImportLines::Reader::text() const
{
    if (m_encoding == Encoding::Ascii)
        return QString(m_bytes);
    return QString(m_text.constData(), m_textSize);
}

void ImportLines::Reader::splitTrimmed(QStringList &fields) const
{
    if (m_encoding == Encoding::Ascii)
        FieldSplitter::splitTrimmed(QLatin1String(m_bytes.data(), m_bytes.size()), fields);
    else
        FieldSplitter::splitTrimmed(QStringView(m_text.constData(), m_textSize), fields);
}

QString ImportLines::Reader::refusal() const
{
    if (!m_control)
        return QString();
    if (m_encoding == Encoding::Ascii)
        return controlRefusal(m_number, m_bytes.data(), m_bytes.size());
    return controlRefusal(m_number, reinterpret_cast<const char16_t *>(m_text.constData()), m_textSize);
}
