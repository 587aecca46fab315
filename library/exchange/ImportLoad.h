#pragma once
#include "library/core/ImportLines.h"
#include "library/core/ImportReader.h"
#include "library/exchange/CekBarisSSPPBK.h"
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportRows.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Reading a certificate or SSP/PBK file, line after line through the import
// reader, once: line 1 is the header and is skipped unread, every further line is
// split at each ";" and must have the family's field count; a line of another
// count stops the load and empties both lists. A line holding a control character
// is refused with the reader's reason; every other line goes to its family's
// check and lands among the valid or the refused rows (the reasons ending in
// the line mark). Only the rows are kept, never the file, and of the refused
// ones only the first are kept.
struct ImportLoad
{
    bool emptyFile = false;  // zero bytes
    int formatErrorLine = 0; // the line whose field count was wrong
    ImportRows valid;
    // The first refused lines (ImportLines::ShownRefusals of them), and the
    // count of every refused line.
    ImportRows refused;
    int refusedLines = 0;
    QString encodingNote; // the reader's, of the lines read, said before the store and in its summary

    // A file that holds no line after its header.
    bool noData() const { return !emptyFile && formatErrorLine == 0 && valid.isEmpty() && refusedLines == 0; }

    using Check = std::function<bool(QStringList &, QString &)>;
    // `fieldCount`: the family's count; `check`: its row check, given the
    // line's fields trimmed (a field it changes takes a trimmed text, as the
    // rows keep them as they stand). A line the
    // reader passed over as longer than its limit stops the load when its
    // field count is wrong, and is refused by its number otherwise.
    static ImportLoad run(ImportLines::Reader &file, int fieldCount, const Check &check);
    // The same with the lines read a block ahead of their checks: `ahead`
    // hears field `aheadField` of every line of a block before the first of
    // them is checked.
    static ImportLoad run(ImportLines::Reader &file, int fieldCount, const Check &check,
                          const std::function<void(const QStringList &)> &ahead, int aheadField);
    // The certificate families: their count and CekBaris over `ctx`, lines
    // longer than the family's longest passed over, and the stored numbers
    // asked for a block's lines at a time (ImportContext::storedAmong).
    static ImportLoad certificates(ImportLines::Reader &file, ImportContext &ctx);
    // The SSP and PBK file: its count and CekBarisSSPPBK over `ctx`, lines
    // longer than an SSP's or PBK's longest passed over.
    static ImportLoad ssppbk(ImportLines::Reader &file, SSPPBKContext &ctx);
    // The same over a file's bytes.
    static ImportLoad run(const QByteArray &bytes, int fieldCount, const Check &check);
    static ImportLoad certificates(const QByteArray &bytes, ImportContext &ctx);
    static ImportLoad ssppbk(const QByteArray &bytes, SSPPBKContext &ctx);
};
