#include "library/exchange/ImportLoad.h"

#include "library/core/ImportLines.h"
#include "library/exchange/ImportChecks.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportLayouts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Lines a block holds at most, and characters: enough that the database is
// asked seldom, few enough that a block takes little memory.
constexpr int BlockLines = 2048;
constexpr qsizetype BlockUnits = qsizetype(1) << 20;

// What a line of the file is to the load, as the reader gave it.
struct LineState
{
    int number = 0;
    bool overlong = false;
    qsizetype overlongFields = 0;
    QString refusal; // a control character's, or the reader's for a line passed over
};

// The load's side of every line: the field count, then the reader's refusal
// or the family's check, into the valid or the refused rows.
class Lines
{
public:
    Lines(ImportLoad &load, int fieldCount, const ImportLoad::Check &check)
        : m_load(load), m_fieldCount(fieldCount), m_check(check)
    {
    }

    // False when the line stops the load; `split` cuts its fields into the
    // list of the lines whose first field reads as `code` (the line's first
    // field as it stands).
    template <typename Split> bool take(const LineState &line, QAnyStringView code, Split &&split)
    {
        const int number = line.number;
        if (line.overlong) {
            // Longer than any valid line: never held, refused by its number.
            if (line.overlongFields != m_fieldCount)
                return stop(number);
            if (keepRefused())
                m_load.refused.add(number, {}, line.refusal + lineMark(number));
            return true;
        }
        QStringList &fields = listOf(code);
        split(fields);
        if (fields.size() != m_fieldCount)
            return stop(number);
        // The split trims every field, and a check that changes one puts a
        // trimmed text in its place: the rows take them as they stand.
        if (!line.refusal.isEmpty()) {
            if (keepRefused())
                m_load.refused.addTrimmed(number, fields, line.refusal + lineMark(number));
            return true;
        }
        m_reasons.clear();
        if (m_check(fields, m_reasons))
            m_load.valid.addTrimmed(number, fields);
        else if (keepRefused())
            m_load.refused.addTrimmed(number, fields, m_reasons + lineMark(number));
        return true;
    }

private:
    // Counts a refused line; true while it is among those kept to be listed.
    bool keepRefused() { return ++m_load.refusedLines <= ImportLines::ShownRefusals; }

    // A file may take its forms in turn: the lines of each form code are
    // split into a list of their own, so that a field reads as the one of the
    // line before of its form.
    QStringList &listOf(QAnyStringView code)
    {
        for (ByCode &k : m_lists)
            if (QAnyStringView::equal(k.code, code))
                return k.fields;
        if (m_lists.size() == 8) // more codes than a family has: the last list takes the others
            return m_lists.back().fields;
        m_lists.push_back(ByCode{code.toString(), {}});
        return m_lists.back().fields;
    }

    bool stop(int number)
    {
        m_load.valid.clear();
        m_load.refused.clear();
        m_load.refusedLines = 0;
        m_load.formatErrorLine = number;
        return false;
    }

    ImportLoad &m_load;
    const int m_fieldCount;
    const ImportLoad::Check &m_check;
    // Each line is split into a list that keeps what repeats from line to
    // line; the checks trim every field themselves, so handing them trimmed
    // ones changes nothing.
    struct ByCode
    {
        QString code;
        QStringList fields;
    };
    std::vector<ByCode> m_lists;
    QString m_reasons;
};

LineState stateOf(const ImportLines::Reader &file)
{
    LineState s;
    s.number = file.number();
    s.overlong = file.overlong();
    s.overlongFields = file.overlongFields();
    if (s.overlong)
        s.refusal = file.overlongRefusal();
    else if (file.hasControl())
        s.refusal = file.refusal();
    return s;
}

// Field p of a line, trimmed, without cutting the others; empty past its fields.
template <typename Char> QString fieldOf(const Char *b, const Char *const e, int p)
{
    for (; p > 0 && b < e; ++b)
        if (*b == Char(';'))
            --p;
    if (p > 0)
        return QString();
    const Char *stop = b;
    while (stop < e && *stop != Char(';'))
        ++stop;
    if constexpr (sizeof(Char) == 1)
        return QString::fromLatin1(b, stop - b).trimmed();
    else
        return ImportLines::trimmedView(QStringView(b, stop - b)).toString();
}

// The lines after the header read ahead of their checks, a block at a time,
// each as the reader gave it: what the checks of a block need to ask of the
// database is asked once for all its lines.
class Block
{
public:
    // The next lines, up to a block; false when the file has none left.
    bool read(ImportLines::Reader &file)
    {
        m_lines.clear();
        m_bytes.clear();
        m_text.clear();
        m_ascii = file.isAscii();
        while (int(m_lines.size()) < BlockLines && qsizetype(m_ascii ? m_bytes.size() : m_text.size()) < BlockUnits &&
               file.next()) {
            Line l;
            l.state = stateOf(file);
            if (m_ascii) {
                const QLatin1StringView t = file.asciiLine();
                l.at = qsizetype(m_bytes.size());
                l.size = t.size();
                m_bytes.insert(m_bytes.end(), t.data(), t.data() + t.size());
            } else {
                const QStringView t = file.textLine();
                l.at = qsizetype(m_text.size());
                l.size = t.size();
                m_text.insert(m_text.end(), t.utf16(), t.utf16() + t.size());
            }
            m_lines.push_back(std::move(l));
        }
        return !m_lines.empty();
    }

    int size() const { return int(m_lines.size()); }
    // Line i's first field as it stands.
    QAnyStringView code(int i) const
    {
        const Line &l = m_lines[size_t(i)];
        if (m_ascii) {
            const char *b = m_bytes.data() + l.at, *e = b + l.size;
            return QLatin1StringView(b, std::find(b, e, ';') - b);
        }
        const char16_t *b = m_text.data() + l.at, *e = b + l.size;
        return QStringView(b, std::find(b, e, u';') - b);
    }
    const LineState &state(int i) const { return m_lines[size_t(i)].state; }
    void split(int i, QStringList &fields) const
    {
        const Line &l = m_lines[size_t(i)];
        if (m_ascii)
            ImportLines::FieldSplitter::splitTrimmed(QLatin1String(m_bytes.data() + l.at, l.size), fields);
        else
            ImportLines::FieldSplitter::splitTrimmed(QStringView(m_text.data() + l.at, l.size), fields);
    }
    // Field p of every line the reader did not pass over.
    QStringList field(int p) const
    {
        QStringList out;
        out.reserve(qsizetype(m_lines.size()));
        for (const Line &l : m_lines)
            if (!l.state.overlong)
                out << (m_ascii ? fieldOf(m_bytes.data() + l.at, m_bytes.data() + l.at + l.size, p)
                                : fieldOf(m_text.data() + l.at, m_text.data() + l.at + l.size, p));
        return out;
    }

private:
    struct Line
    {
        LineState state;
        qsizetype at = 0, size = 0; // in m_bytes or m_text
    };
    bool m_ascii = true;
    std::vector<char> m_bytes;    // the lines of a plain ASCII file
    std::vector<char16_t> m_text; // those of any other
    std::vector<Line> m_lines;
};

ImportLoad start(ImportLines::Reader &file)
{
    ImportLoad load;
    load.emptyFile = file.isEmpty();
    if (!load.emptyFile)
        load.valid.reserve(file.lineCount());
    return load;
}
} // namespace

ImportLoad ImportLoad::run(ImportLines::Reader &file, int fieldCount, const Check &check)
{
    ImportLoad load = start(file);
    if (load.emptyFile)
        return load;
    Lines lines(load, fieldCount, check);
    file.skip(); // the header
    while (file.next()) {
        if (!lines.take(stateOf(file), QAnyStringView(), [&file](QStringList &fields) { file.splitTrimmed(fields); }))
            break;
    }
    // How the lines were read is known once they have been.
    load.encodingNote = file.encodingNote();
    return load;
}

ImportLoad ImportLoad::run(ImportLines::Reader &file, int fieldCount, const Check &check,
                           const std::function<void(const QStringList &)> &ahead, int aheadField)
{
    ImportLoad load = start(file);
    if (load.emptyFile)
        return load;
    Lines lines(load, fieldCount, check);
    file.skip(); // the header
    Block block;
    bool more = true;
    while (more && block.read(file)) {
        ahead(block.field(aheadField));
        for (int i = 0; more && i < block.size(); ++i)
            more =
                lines.take(block.state(i), block.code(i), [&block, i](QStringList &fields) { block.split(i, fields); });
    }
    load.encodingNote = file.encodingNote();
    return load;
}

ImportLoad ImportLoad::certificates(ImportLines::Reader &file, ImportContext &ctx)
{
    // A line longer than the family's longest is passed over unread.
    file.setLineLimit(ImportLayouts::longestLine(ctx.pasal));
    ctx.validNoBukti.reserve(ctx.validNoBukti.size() + file.lineCount());
    ctx.partnerBaru.reserve(ctx.partnerBaru.size() + file.lineCount());
    const int fieldCount = ImportFamilies::fieldCount(ctx.pasal);
    // The split hands every line's fields trimmed, for the time of the load.
    struct Trimmed
    {
        ImportContext &ctx;
        bool was;
        ~Trimmed() { ctx.fieldsTrimmed = was; }
    } trimmed{ctx, std::exchange(ctx.fieldsTrimmed, true)};
    const auto check = [&ctx](QStringList &fields, QString &reasons) { return CekBaris(fields, ctx, reasons); };
    if (!ctx.storedAmong)
        return run(file, fieldCount, check);
    // Which numbers of a block's lines are stored, asked once for the block
    // before its lines are checked.
    return run(
        file, fieldCount, check, [&ctx](const QStringList &numbers) { ctx.storedNoBukti = ctx.storedAmong(numbers); },
        7);
}

ImportLoad ImportLoad::ssppbk(ImportLines::Reader &file, SSPPBKContext &ctx)
{
    // A line longer than the longest an SSP or PBK can be is passed over unread.
    file.setLineLimit(SSPPBKCodes::longestLine());
    return run(file, SSPPBKFieldCount,
               [&ctx](QStringList &fields, QString &reasons) { return CekBarisSSPPBK(fields, ctx, reasons); });
}

ImportLoad ImportLoad::ssppbk(const QByteArray &bytes, SSPPBKContext &ctx)
{
    ImportLines::Reader file(bytes);
    return ssppbk(file, ctx);
}

ImportLoad ImportLoad::run(const QByteArray &bytes, int fieldCount, const Check &check)
{
    ImportLines::Reader file(bytes);
    return run(file, fieldCount, check);
}

ImportLoad ImportLoad::certificates(const QByteArray &bytes, ImportContext &ctx)
{
    ImportLines::Reader file(bytes);
    return certificates(file, ctx);
}
