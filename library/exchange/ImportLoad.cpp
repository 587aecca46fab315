#include "ImportLoad.h"

#include "ImportChecks.h"
#include "ImportFamilies.h"
#include "library/Ansi.h"
#include "library/ImportLines.h"

#include <QVarLengthArray>
#include <type_traits>
#include <algorithm>
#include <cstdlib>
#include <new>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {
// The first block of a list holds a short file; the next ones are large pages.
constexpr size_t FirstBlockBytes = 64 * 1024;
constexpr size_t LargeBlockBytes = 2 * 1024 * 1024;

void *allocateBlock(size_t bytes, bool large)
{
    if (!large)
        return std::malloc(bytes);
    void *p = std::aligned_alloc(LargeBlockBytes, bytes);
#ifdef MADV_HUGEPAGE
    if (p)
        madvise(p, bytes, MADV_HUGEPAGE); // a hint: without it the pages are small
#endif
    return p;
}
} // namespace


template <typename T> T *ImportRows::Blocks<T>::take(size_t n)
{
    if (n <= m_free) {
        T *at = m_next;
        m_next += n;
        m_free -= n;
        return at;
    }
    const bool large = !m_blocks.empty();
    const size_t block = (large ? LargeBlockBytes : FirstBlockBytes) / sizeof(T);
    // A row longer than a block gets a block of its own; the current block
    // stays open for the rows after it.
    const size_t size = std::max(n, block);
    T *p = static_cast<T *>(allocateBlock(size == block ? size * sizeof(T) : n * sizeof(T), large && size == block));
    if (!p)
        throw std::bad_alloc();
    m_blocks.emplace_back(p);
    if (size > block)
        return p;
    m_next = p + n;
    m_free = size - n;
    return p;
}

template <typename T> void ImportRows::Blocks<T>::clear()
{
    m_blocks.clear();
    m_next = nullptr;
    m_free = 0;
}

void ImportRows::clear()
{
    m_rows.clear();
    m_reasons.clear();
    m_text.clear();
    m_bounds.clear();
}

QStringView ImportRows::field(int r, int p) const
{
    const Row &row = m_rows[size_t(r)];
    if (p < 0 || p >= row.fields)
        return QStringView();
    return QStringView(row.text + row.at[p], qsizetype(row.at[p + 1] - row.at[p]));
}

const QString &ImportRows::reasons(int r) const
{
    static const QString none;
    return size_t(r) < m_reasons.size() ? m_reasons[size_t(r)] : none;
}

QStringList ImportRows::fields(int r) const
{
    QStringList out;
    const int n = fieldCount(r);
    out.reserve(n);
    for (int p = 0; p < n; ++p)
        out << field(r, p).toString();
    return out;
}

void ImportRows::add(int line, const QStringList &fields, const QString &reasons)
{
    const qsizetype n = fields.size();
    QVarLengthArray<QStringView, 64> trimmed(n);
    size_t length = 0;
    for (qsizetype i = 0; i < n; ++i) {
        trimmed[i] = ImportLines::trimmedView(fields.at(i));
        length += size_t(trimmed[i].size());
    }
    Row row;
    row.line = line;
    row.fields = int(n);
    if (!reasons.isEmpty()) {
        m_reasons.resize(m_rows.size() + 1);
        m_reasons.back() = reasons;
    }
    quint32 *at = m_bounds.take(size_t(n) + 1);
    char16_t *text = m_text.take(std::max<size_t>(length, 1));
    quint32 end = 0;
    for (qsizetype i = 0; i < n; ++i) {
        at[i] = end;
        std::copy(trimmed[i].utf16(), trimmed[i].utf16() + trimmed[i].size(), text + end);
        end += quint32(trimmed[i].size());
    }
    at[n] = end;
    row.at = at;
    row.text = text;
    m_rows.push_back(std::move(row));
}

QString lineMark(int line) { return QStringLiteral("(Baris Ke: %1)").arg(line); }

namespace {
// Every byte below 0x80: the file reads alike as UTF-8 and as Windows-1252.
bool plainAscii(const QByteArray &bytes)
{
    uchar any = 0;
    for (const char c : bytes)
        any |= uchar(c);
    return any < 0x80;
}

qsizetype lineCount(const QByteArray &bytes) { return qsizetype(std::count(bytes.begin(), bytes.end(), '\n')) + 1; }

// Field `p` of every line from line 2 on, trimmed as the checks see it; a
// line without it gives nothing.
template <typename Char> void fieldOfLines(const Char *text, qsizetype size, int p, QStringList &out)
{
    ImportLines::LineCursor<Char> cursor(text, size);
    while (cursor.next()) {
        if (cursor.number() == 1)
            continue;
        const Char *at = cursor.begin(), *const end = at + cursor.size();
        int i = 0;
        for (; i < p; ++i) {
            at = std::find(at, end, Char(';'));
            if (at == end)
                break;
            ++at;
        }
        if (i < p)
            continue;
        const qsizetype length = std::find(at, end, Char(';')) - at;
        if constexpr (std::is_same_v<Char, char>)
            out << QString(QLatin1String(at, length).trimmed());
        else
            out << QStringView(at, length).trimmed().toString();
    }
}

// The lines from line 2 on, each split into `fields`, handed to `take` with
// their number; stops when `take` says so.
template <typename Char, typename Take> void eachLine(const Char *text, qsizetype size, Take &&take)
{
    ImportLines::LineCursor<Char> cursor(text, size);
    QStringList fields;
    while (cursor.next()) {
        if (cursor.number() == 1)
            continue;
        if constexpr (std::is_same_v<Char, char>)
            ImportLines::FieldSplitter::splitTrimmed(QLatin1String(cursor.begin(), cursor.size()), fields);
        else
            ImportLines::FieldSplitter::splitTrimmed(QStringView(cursor.begin(), cursor.size()), fields);
        if (!take(cursor.number(), fields))
            return;
    }
}
} // namespace

ImportLoad ImportLoad::run(const QByteArray &bytes, int fieldCount,
                           const std::function<bool(QStringList &, QString &)> &check)
{
    ImportLoad load;
    if (bytes.isEmpty()) {
        load.emptyFile = true;
        return load;
    }
    // The lines are read as views into the file (a plain ASCII file as its
    // bytes, any other decoded once) and split into one list that keeps what
    // repeats from line to line; the checks trim every field themselves, so
    // handing them trimmed ones changes nothing.
    const qsizetype lines = lineCount(bytes);
    load.valid.reserve(lines);
    QString reasons;
    auto take = [&](int number, QStringList &fields) {
        if (fields.size() != fieldCount) {
            load.valid.clear();
            load.refused.clear();
            load.formatErrorLine = number;
            return false;
        }
        reasons.clear();
        if (check(fields, reasons))
            load.valid.add(number, fields);
        else
            load.refused.add(number, fields, reasons + lineMark(number));
        return true;
    };
    if (plainAscii(bytes)) {
        eachLine(bytes.constData(), bytes.size(), take);
    } else {
        const QString text = Ansi::decodeFile(bytes);
        eachLine(reinterpret_cast<const char16_t *>(text.constData()), text.size(), take);
    }
    return load;
}

ImportLoad ImportLoad::certificates(const QByteArray &bytes, ImportContext &ctx)
{
    // Room for one counterparty a line, so that the list never moves while
    // it grows (the room a short list does not use is never touched).
    const qsizetype lines = lineCount(bytes);
    ctx.partnerBaru.reserve(ctx.partnerBaru.size() + lines);
    // Likewise the numbers valid lines hold: the set is made once at its size.
    ctx.validNoBukti.reserve(ctx.validNoBukti.size() + lines);
    // Which of the file's numbers are stored, asked once for all its lines.
    if (ctx.storedAmong) {
        QStringList numbers;
        numbers.reserve(lines);
        if (plainAscii(bytes)) {
            fieldOfLines(bytes.constData(), bytes.size(), 7, numbers);
        } else {
            const QString text = Ansi::decodeFile(bytes);
            fieldOfLines(reinterpret_cast<const char16_t *>(text.constData()), text.size(), 7, numbers);
        }
        ctx.storedNoBukti = ctx.storedAmong(numbers);
    }
    return run(bytes, ImportFamilies::fieldCount(ctx.pasal),
               [&ctx](QStringList &fields, QString &reasons) { return CekBaris(fields, ctx, reasons); });
}
