#include "library/exchange/ImportLoad.h"

#include "library/exchange/ImportChecks.h"
#include "library/exchange/ImportFamilies.h"

QString lineMark(int line) { return QStringLiteral("(Baris Ke: %1)").arg(line); }

namespace {
// Field `p` of every line from line 2 on, trimmed as the checks see it; a
// line without it gives nothing. The file is read from its start again after.
QStringList fieldOfLines(ImportLines::Reader &file, int p)
{
    QStringList out, fields;
    out.reserve(file.lineCount());
    while (file.next()) {
        if (file.number() == 1)
            continue;
        file.splitTrimmed(fields);
        if (p < fields.size())
            out << fields[p];
    }
    file.rewind();
    return out;
}
} // namespace

ImportLoad ImportLoad::run(ImportLines::Reader &file, int fieldCount,
                           const std::function<bool(QStringList &, QString &)> &check)
{
    ImportLoad load;
    load.encodingNote = file.encodingNote();
    if (file.isEmpty()) {
        load.emptyFile = true;
        return load;
    }
    // Each line is split into one list that keeps what repeats from line to
    // line; the checks trim every field themselves, so handing them trimmed
    // ones changes nothing.
    load.valid.reserve(file.lineCount());
    QStringList fields;
    QString reasons;
    while (file.next()) {
        const int number = file.number();
        if (number == 1)
            continue;
        file.splitTrimmed(fields);
        if (fields.size() != fieldCount) {
            load.valid.clear();
            load.refused.clear();
            load.formatErrorLine = number;
            break;
        }
        if (file.hasControl()) {
            load.refused.add(number, fields, file.refusal() + lineMark(number));
            continue;
        }
        reasons.clear();
        if (check(fields, reasons))
            load.valid.add(number, fields);
        else
            load.refused.add(number, fields, reasons + lineMark(number));
    }
    return load;
}

ImportLoad ImportLoad::certificates(ImportLines::Reader &file, ImportContext &ctx)
{
    // Room for one counterparty a line, so that the list never moves while
    // it grows (the room a short list does not use is never touched).
    const qsizetype lines = file.lineCount();
    ctx.partnerBaru.reserve(ctx.partnerBaru.size() + lines);
    // Likewise the numbers valid lines hold: the set is made once at its size.
    ctx.validNoBukti.reserve(ctx.validNoBukti.size() + lines);
    // Which of the file's numbers are stored, asked once for all its lines.
    if (ctx.storedAmong)
        ctx.storedNoBukti = ctx.storedAmong(fieldOfLines(file, 7));
    return run(file, ImportFamilies::fieldCount(ctx.pasal),
               [&ctx](QStringList &fields, QString &reasons) { return CekBaris(fields, ctx, reasons); });
}

ImportLoad ImportLoad::run(const QByteArray &bytes, int fieldCount,
                           const std::function<bool(QStringList &, QString &)> &check)
{
    ImportLines::Reader file(bytes);
    return run(file, fieldCount, check);
}

ImportLoad ImportLoad::certificates(const QByteArray &bytes, ImportContext &ctx)
{
    ImportLines::Reader file(bytes);
    return certificates(file, ctx);
}
