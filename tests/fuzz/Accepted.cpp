/*
 * Holds an import result against what it must satisfy and ends the run through ZZ_FUZZ_CHECK at
 * the first property that fails, so a check that returns has passed. checkLines works out the
 * expected text of each line from the raw bytes and compares it with the reader's, while
 * checkNumber writes a value out as text, reads it back and lets sameStored judge the two equal.
 * No state is kept between calls, so the checks can be made in any order.
 */
#include "tests/fuzz/Accepted.h"

#include "tests/fuzz/FuzzTarget.h"

#include "common/Formats.h"
#include "library/core/Ansi.h"
#include "library/core/ExchangeText.h"
#include "library/core/ImportReader.h"
#include "library/core/Scaled.h"
#include "library/exchange/ImportLayouts.h"
#include "library/exchange/ImportLoad.h"

#include <QStringDecoder>

#include <set>

void Accepted::checkRows(const ImportRows &valid, const ImportRows &refused, int fieldCount)
{
    // Shared by both passes below, so a line kept as valid and again as refused is caught, not
    // just one repeated within a list.
    std::set<int> lines;
    auto each = [&](const ImportRows &rows, bool accepted) {
        int before = 1;
        for (int r = 0; r < rows.size(); ++r) {
            const int line = rows.line(r);
            ZZ_FUZZ_CHECK(line > before, QStringLiteral("line %1 kept out of order or as the header").arg(line));
            before = line;
            ZZ_FUZZ_CHECK(lines.insert(line).second, QStringLiteral("line %1 kept twice").arg(line));
            const QStringList f = rows.fields(r);
            if (!accepted) {
                ZZ_FUZZ_CHECK(rows.reasons(r).endsWith(lineMark(line)),
                              QStringLiteral("line %1 refused without its mark: %2").arg(line).arg(rows.reasons(r)));
                // A refused line is held only to its order and its mark; it may have been refused
                // for the very things tested below.
                continue;
            }
            ZZ_FUZZ_CHECK(f.size() == fieldCount,
                          QStringLiteral("line %1 accepted with %2 fields").arg(line).arg(f.size()));
            const int control = Fuzz::controlField(f);
            ZZ_FUZZ_CHECK(
                control < 0,
                QStringLiteral("line %1 accepted with a control character in field %2").arg(line).arg(control));
            for (qsizetype p = 0; p < f.size(); ++p)
                ZZ_FUZZ_CHECK(f.at(p) == f.at(p).trimmed(),
                              QStringLiteral("line %1 field %2 kept untrimmed").arg(line).arg(p));
        }
    };
    each(valid, true);
    each(refused, false);
}

void Accepted::checkLines(QByteArrayView input, qsizetype limit)
{
    ImportLines::Reader file(input.toByteArray());
    file.setLineLimit(limit);
    // "a\r\nb\n" splits into "a\r", "b" and "", and the empty tail is dropped. Empty input gives a
    // single empty piece, so no line is expected of it.
    QList<QByteArray> lines = input.toByteArray().split('\n');
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line opens none
    qsizetype ansi = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray b = lines.at(i);
        if (b.endsWith('\r'))
            b.chop(1);
        ZZ_FUZZ_CHECK(file.next() && file.number() == i + 1, QStringLiteral("line %1 not read").arg(i + 1));
        // The length is taken without the line end but with the opening mark, which is removed
        // further down. A limit of 0 turns the test off. "a;b;c" has two semicolons and so counts
        // three fields.
        if (limit > 0 && b.size() > limit) {
            ZZ_FUZZ_CHECK(file.overlong() && file.overlongFields() == b.count(';') + 1,
                          QStringLiteral("line %1 of %2 bytes not passed over").arg(i + 1).arg(b.size()));
            continue;
        }
        ZZ_FUZZ_CHECK(!file.overlong(), QStringLiteral("line %1 of %2 bytes passed over").arg(i + 1).arg(b.size()));
        if (i == 0 && b.startsWith("\xEF\xBB\xBF"))
            b.remove(0, 3);
        // Qt's own decoder, a mark inside the file kept as the reader keeps it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString want = utf8.decode(b);
        // Text that does not encode back to the same bytes is not taken as UTF-8 either. The whole
        // line then falls to the code page, not only its bad bytes.
        if (utf8.hasError() || want.toUtf8() != b) {
            want = Ansi::decode(b);
            ++ansi;
        }
        // Done only after the comparison with the bytes, which a replaced carriage return would
        // fail.
        want.replace(QLatin1Char('\r'), QLatin1Char(' '));
        ZZ_FUZZ_CHECK(file.text() == want, QStringLiteral("line %1 read as \"%2\"").arg(i + 1).arg(file.text()));
    }
    ZZ_FUZZ_CHECK(!file.next(), QStringLiteral("a line read past the file's"));
    // The note must be empty exactly when no line fell to the code page.
    ZZ_FUZZ_CHECK(file.ansiLineCount() == ansi && file.encodingNote().isEmpty() == (ansi == 0),
                  QStringLiteral("%1 lines named as read in the code page, of %2").arg(file.ansiLineCount()).arg(ansi));
}

namespace {
bool isNumber(FieldKind k)
{
    return k == FieldKind::Amount || k == FieldKind::Count || k == FieldKind::Flag || k == FieldKind::Rate ||
           k == FieldKind::Percent;
}
} // namespace

void Accepted::checkNumber(const FieldDef &cell, const QVariant &value)
{
    if (!isNumber(cell.kind) || value.isNull())
        return;
    QStringList written;
    if (cell.kind == FieldKind::Rate || cell.kind == FieldKind::Percent) {
        const int places = cell.places;
        const qint64 scaled = Scaled::readStored(value, places).value;
        written << Fmt::plain(scaled, places);
        if (places > 0)
            written << ExchangeText::rate(value, places);
        // Fmt::rate is given no number of places, so it is tried only for cells that have two.
        if (places == 2)
            written << Fmt::rate(scaled);
    } else {
        written << ExchangeText::amount(value) << Fmt::amount(value.toLongLong());
    }
    for (const QString &text : std::as_const(written)) {
        // An empty result means the cell refuses a text the program itself writes, which fails
        // just as a different value does.
        const auto again = ImportLayouts::read(cell, text);
        ZZ_FUZZ_CHECK(
            again && sameStored(cell, value, *again),
            QStringLiteral("cell %1 took %2, but its text \"%3\" reads as %4")
                .arg(cell.name, value.toString(), text, again ? again->toString() : QStringLiteral("nothing")));
    }
}

bool Accepted::sameStored(const FieldDef &cell, const QVariant &taken, const QVariant &stored)
{
    // A null matches only a null, except in a Text cell, where null and "" count as the same. A
    // null amount and an amount of 0 therefore differ.
    if (taken.isNull() || stored.isNull())
        return taken.isNull() == stored.isNull() ||
               (cell.kind == FieldKind::Text && taken.toString().isEmpty() && stored.toString().isEmpty());
    switch (cell.kind) {
    case FieldKind::Amount:
    case FieldKind::Count:
    case FieldKind::Flag: {
        const Scaled::Reading a = Scaled::readStored(taken, 0), b = Scaled::readStored(stored, 0);
        // Both readings must succeed, or two unreadable values could pass as equal.
        return a.ok() && b.ok() && a.value == b.value;
    }
    case FieldKind::Rate:
    case FieldKind::Percent: {
        const Scaled::Reading a = Scaled::readStored(taken, cell.places), b = Scaled::readStored(stored, cell.places);
        return a.ok() && b.ok() && a.value == b.value;
    }
    case FieldKind::Date:
        // Only the first ten characters count, so "2007-05-31" equals "2007-05-31T00:00:00".
        return taken.toString().left(10) == stored.toString().left(10);
    // With min and max both 2, a stored 5 is padded to "05" and matches. With a variable width,
    // "05" and "5" stay different.
    case FieldKind::Digits:
        // A code of a fixed width ("05") is kept with its leading zeros.
        if (cell.min == cell.max && cell.max > 0)
            return taken.toString().rightJustified(int(cell.max), u'0') ==
                   stored.toString().rightJustified(int(cell.max), u'0');
        return taken.toString() == stored.toString();
    case FieldKind::Text:
        return taken.toString() == stored.toString();
    }
    // Reached only by a kind that has no case above, which then never compares as equal.
    return false;
}
