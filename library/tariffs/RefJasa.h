#pragma once
#include <QString>

// The two other-services references (net-income percentages of Pasal 23
// services). Lines of the shipped files: "KODE;NAMA;PERSEN" with a header line.
namespace RefJasa {
enum Which { Per178, Per70 };
QString tableName(Which which);
int serviceCount(Which which); // 18 and 33
bool isPresent(Which which); // any PASAL 23 row is stored
void reset(Which which);                        // empties the table and puts in the hidden "00" row
void addLine(Which which, const QString &line); // throws LibraryError on a malformed line
} // namespace RefJasa
