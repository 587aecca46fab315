#pragma once
#include "library/documents/CertificateForm.h"
#include "library/exchange/ImportRows.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// What every import target asserts of a load.
namespace Accepted {
// Every kept line: after the header, in file order, each line once; every
// field trimmed and free of control characters; a refused line's reasons end
// in its line mark.
void checkRows(const ImportRows &valid, const ImportRows &refused, int fieldCount);
// The import reader over `input` with the longest line `limit`: each line
// (its line end cut, the mark opening the file dropped, a carriage return
// inside read as a blank) is its bytes read as UTF-8 where they are valid
// UTF-8 and in the code page otherwise, the lines read in the code page
// counted; a line over the limit is passed over with its fields counted.
void checkLines(QByteArrayView input, qsizetype limit);
// A number a cell took from a line reads back as the same value from the
// texts the program writes of it: the display ("1.500.000", "15,00") and the
// exchange files ("1500000", "15,00").
void checkNumber(const FieldDef &cell, const QVariant &value);
// The value a cell took and the one read back from the database, as the
// same stored value.
bool sameStored(const FieldDef &cell, const QVariant &taken, const QVariant &stored);
} // namespace Accepted
