#include "library/exchange/ImportRows.h"

#include "library/core/ImportLines.h"
#include "library/core/LibraryError.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {
// The first block of a list holds a short file; the next ones are large pages.
constexpr size_t FirstBlockBytes = 64 * 1024;
constexpr size_t LargeBlockBytes = 2 * 1024 * 1024;
// A Latin-1 field's length byte that says "as the row above"; a longer field
// makes its row UTF-16.
constexpr uchar Same = 0xFF;
// Every 32nd row keeps all its fields, so that a field is never looked for
// more than 31 rows up.
constexpr size_t KeyEvery = 32;

// A short field against the one above, inline: most differ in their length.
inline bool sameText(QStringView a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t *p = a.utf16();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (p[i] != char16_t(uchar(b.data()[i])))
            return false;
    return true;
}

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

void *ImportRows::Blocks::take(size_t bytes, size_t align)
{
    const size_t pad = m_next ? (align - reinterpret_cast<uintptr_t>(m_next) % align) % align : 0;
    if (m_next && bytes + pad <= m_free) {
        char *at = m_next + pad;
        m_next = at + bytes;
        m_free -= bytes + pad;
        return at;
    }
    const bool large = !m_blocks.empty();
    const size_t block = large ? LargeBlockBytes : FirstBlockBytes;
    // A row longer than a block gets a block of its own; the current block
    // stays open for the rows after it.
    void *p = bytes > block ? std::malloc(bytes) : allocateBlock(block, large);
    if (!p)
        throw LibraryError(QStringLiteral("Memori Komputer Tidak Cukup Untuk Membaca File Impor Ini, Tidak Ada Data "
                                          "Yang Diimpor\nTutup Program Lain, Lalu Ulangi"));
    m_blocks.emplace_back(p);
    if (bytes > block)
        return p;
    m_next = static_cast<char *>(p) + bytes;
    m_free = block - bytes;
    return p;
}

void ImportRows::Blocks::clear()
{
    m_blocks.clear();
    m_next = nullptr;
    m_free = 0;
}

void ImportRows::clear()
{
    m_rows.clear();
    m_reasons.clear();
    m_blocks.clear();
    m_above.clear();
}

QAnyStringView ImportRows::field(int r, int p) const
{
    const Row *w = &row(r);
    if (p < 0 || p >= w->fields)
        return QAnyStringView();
    if (w->wide) {
        const auto *at = static_cast<const quint32 *>(w->data);
        const auto *text = reinterpret_cast<const char16_t *>(at + w->fields + 1);
        return QStringView(text + at[p], qsizetype(at[p + 1] - at[p]));
    }
    const auto *length = static_cast<const uchar *>(w->data);
    while (length[p] == Same) { // the row above holds it, and it is a Latin-1 row of as many fields or more
        --w;
        length = static_cast<const uchar *>(w->data);
    }
    size_t at = 0;
    for (int i = 0; i < p; ++i)
        if (length[i] != Same)
            at += length[i];
    return QLatin1StringView(reinterpret_cast<const char *>(length) + w->fields + at, length[p]);
}

const std::vector<QAnyStringView> &ImportRows::Reader::fields(const ImportRows &rows, int r)
{
    const Row &w = rows.row(r);
    const bool next = m_rows == &rows && m_at == r - 1 && r > 0;
    m_rows = &rows;
    m_at = r;
    m_fields.resize(w.fields);
    if (w.wide) {
        for (int p = 0; p < w.fields; ++p)
            m_fields[size_t(p)] = rows.field(r, p);
        return m_fields;
    }
    if (!next) {
        for (int p = 0; p < w.fields; ++p)
            m_fields[size_t(p)] = rows.field(r, p);
        return m_fields;
    }
    // A field as the row above holds it stays as the row before left it.
    const auto *length = static_cast<const uchar *>(w.data);
    const char *text = reinterpret_cast<const char *>(length) + w.fields;
    for (int p = 0; p < w.fields; ++p) {
        if (length[p] == Same)
            continue;
        m_fields[size_t(p)] = QLatin1StringView(text, length[p]);
        text += length[p];
    }
    return m_fields;
}

bool ImportRows::sameAsAbove(int r, int p) const
{
    const Row &w = row(r);
    return !w.wide && p >= 0 && p < w.fields && static_cast<const uchar *>(w.data)[p] == Same;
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
    addRow(line, fields, reasons, false);
}

void ImportRows::addTrimmed(int line, const QStringList &fields, const QString &reasons)
{
    addRow(line, fields, reasons, true);
}

void ImportRows::addRow(int line, const QStringList &fields, const QString &reasons, bool isTrimmed)
{
    const qsizetype n = fields.size();
    if (n > 0xFFFF)
        throw LibraryError(QStringLiteral("Baris %1 Berisi Terlalu Banyak Kolom").arg(line));
    QVarLengthArray<QStringView, 64> trimmed(n);
    size_t length = 0;
    for (qsizetype i = 0; i < n; ++i) {
        trimmed[i] = isTrimmed ? QStringView(fields.at(i)) : ImportLines::trimmedView(fields.at(i));
        length += size_t(trimmed[i].size());
    }
    Row row;
    row.line = line;
    row.fields = quint16(n);
    if (!addLatin1(row, trimmed.constData(), n, length))
        addUtf16(row, trimmed.constData(), n, length);
    if (!reasons.isEmpty()) {
        m_reasons.resize(m_rows.size() + 1);
        m_reasons.back() = reasons;
    }
    m_rows.push_back(row);
}

bool ImportRows::addLatin1(Row &row, const QStringView *fields, qsizetype n, size_t length)
{
    // Which fields read as those of the row above; none when a character or
    // a field does not fit one byte.
    QVarLengthArray<bool, 64> same(n);
    const bool refer = m_rows.size() % KeyEvery != 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView f = fields[i];
        same[i] = refer && size_t(i) < m_above.size() && !f.isEmpty() && sameText(f, m_above[size_t(i)]);
        if (same[i]) {
            length -= size_t(f.size()); // as the field above, it fits a byte a character
            continue;
        }
        if (f.size() >= Same)
            return false;
        const char16_t *p = f.utf16();
        char16_t any = 0;
        for (qsizetype k = 0; k < f.size(); ++k)
            any |= p[k];
        if (any > 0xFF)
            return false;
    }
    auto *data = static_cast<uchar *>(m_blocks.take(size_t(n) + length, 1));
    char *text = reinterpret_cast<char *>(data + n);
    m_above.resize(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        if (same[i]) {
            data[i] = Same; // m_above keeps the text further up
            continue;
        }
        const QStringView f = fields[i];
        data[i] = uchar(f.size());
        const char16_t *p = f.utf16();
        for (qsizetype k = 0; k < f.size(); ++k)
            text[k] = char(p[k]);
        m_above[size_t(i)] = QLatin1StringView(text, f.size());
        text += f.size();
    }
    row.wide = false;
    row.data = data;
    return true;
}

void ImportRows::addUtf16(Row &row, const QStringView *fields, qsizetype n, size_t length)
{
    auto *at = static_cast<quint32 *>(
        m_blocks.take(size_t(n + 1) * sizeof(quint32) + length * sizeof(char16_t), alignof(quint32)));
    auto *text = reinterpret_cast<char16_t *>(at + n + 1);
    quint32 end = 0;
    for (qsizetype i = 0; i < n; ++i) {
        at[i] = end;
        std::copy(fields[i].utf16(), fields[i].utf16() + fields[i].size(), text + end);
        end += quint32(fields[i].size());
    }
    at[n] = end;
    row.wide = true;
    row.data = at;
    m_above.clear(); // the row below keeps all its fields
}
