#pragma once
#include "library/counterparties/cPartnerInfo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The counterparty file: ANSI text, CR LF after every line, the header line, then
// one line of eight ";"-separated fields per counterparty (NPWP, name, invoice
// code, kind, address, postcode, phone, trade name), without quoting. A table
// whose texts the code page cannot carry back as they are is written in UTF-8
// after a byte-order mark instead (ExchangeText::writeExport).
namespace PartnerFile {
QString header();
// A counterparty's line as the file holds it, without its CR LF, in the
// characters of the code page: in a value a line break becomes one space, and
// a ";" (which would split the line) becomes ",".
QString line(const Partner &p);
// Writes the file through a temporary file renamed over the name at the end, so
// a failure never leaves half a file; progress gets the rows written so far.
void write(const QString &path, const std::vector<Partner> &rows, const std::function<void(int)> &progress = {});

// The longest line a counterparty's can be, in bytes: each field at its
// longest (ImportLines::longestLine).
qsizetype longestLine();

struct Record
{
    int line = 0;       // line number in the file, from 1
    QStringList fields; // the eight fields, trimmed; empty texts for a line too long to read
    // Empty, or why the line cannot be taken: a control character, or a line
    // longer than longestLine(), passed over unread ("Baris Terlalu Panjang
    // (Paling Panjang 1626 Byte); (Baris Ke: 5)").
    QString refusal;
};
struct Reading
{
    std::vector<Record> records; // when read without a taker
    int recordCount = 0;         // records read, kept or handed over
    // 0 when the whole file was read; otherwise the line at which the reading
    // stopped: a header that is not the counterparty file's, or a line that does
    // not split into eight fields (one too long to read among them). The
    // records before it are kept.
    int formatErrorLine = 0;
    bool readAsAnsi = false; // a line read was neither UTF-8 nor ASCII: read as Windows-1252
    QString encodingNote;    // what the window says of that before the store and in its summary
};
// Reads a counterparty file through the import reader, line after line;
// blank lines are skipped. Each record is handed to `take` as it is read and
// not kept, or, without a taker, kept in `records`. Throws LibraryError when
// the file is refused or cannot be read.
Reading read(const QString &path, const std::function<void(Record &)> &take = {});
} // namespace PartnerFile
