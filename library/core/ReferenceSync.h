#pragma once
#include <QSqlDatabase>

// Reference tables that ship with the program (tax offices, the menu table,
// the old-to-new account codes, the descriptions of the document kinds)
// are brought up to date from the program folder at every upkeep. A line
// without its key, or holding a control character, is passed over with a note
// naming its file and number in the program's log (ProgramLog).
namespace ReferenceSync {
void run(QSqlDatabase db);
void syncKpp(QSqlDatabase db);
void syncMenu(QSqlDatabase db);
// REF_MAP from "REF_MAP.csv" (KD_MAP_LAMA;KD_MAP_BARU;NM_MAP, a header line).
void syncMap(QSqlDatabase db);
// The descriptions of the document kinds (DS_REF_JENIS_PAJAK.csv:
// KD_JENIS_PAJAK;KD_DOK_SPT;URAIAN, a header line).
void syncRefJenisPajak(QSqlDatabase db);
} // namespace ReferenceSync
