#pragma once
#include <QString>
#include <QStringList>

// The five families a certificate file may hold: their field counts, form
// codes (the certificates' from the form table) and the column headers of the import lists (position p under header p).
namespace ImportFamilies {
// 52, 39, 56, 59 or 15; 0 for any other family code.
int fieldCount(int pasal);
QStringList formCodes(int pasal);
// One header per position; Pasal 22's counterparty headers follow the
// taxpayer's collector kind.
QStringList headers(int pasal, bool pemungut = true);
// The family code of an option 0–4 (21, 22, 23, 4, 15), 0 otherwise.
int pasalOfOption(int option);
// The first line of the refusal to import while the family's return of the
// period is missing ("SPT RAr Ivad Pasal 22 Tidak Ada Pada Basis Data, ").
QString noReturnLine(int pasal);
} // namespace ImportFamilies
