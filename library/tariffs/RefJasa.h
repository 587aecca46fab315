#pragma once
#include "library/tariffs/NetIncomeList.h"

#include <QString>
#include <optional>

// The two other-services references (net-income percentages of Pasal 23
// services). Lines of the shipped files: "KODE;NAMA;PERSEN" with a header line.
namespace RefJasa {
enum Which { Per178, Per70 };
QString tableName(Which which);
int serviceCount(Which which); // 18 and 33
bool isPresent(Which which);   // any PASAL 23 row is stored
void reset(Which which);       // empties the table and puts in the hidden "00" row
// One line of a services file, taken as the net-income window takes a
// percentage: nothing for the header line ("KODE;…") or a blank one; else a
// service of a two-digit code, its name and a percentage in the stored form
// ("26.66", at most two decimals) above 0 % and at most 100 %. Any other line,
// and one holding a control character, throws LibraryError.
std::optional<NetIncomeList::Service> readLine(const QString &line);
void addLine(Which which, const QString &line); // readLine, then stored; throws LibraryError on a bad line
} // namespace RefJasa
