#pragma once
#include <QSqlDatabase>

// The descriptions of the document kinds of every family (DS_REF_JENIS_PAJAK),
// which name the lines of the print list. Its rows ship in the program folder
// and are brought up to date at every upkeep (ReferenceSync).
namespace SchemaPrinting {
void migrate(QSqlDatabase db);
} // namespace SchemaPrinting
