#pragma once
#include <QSqlDatabase>

// Reference tables that ship with the program (tax offices, the menu table,
// the old-to-new account codes)
// are brought up to date from the program folder at every upkeep.
namespace ReferenceSync {
void run(QSqlDatabase db);
void syncKpp(QSqlDatabase db);
void syncMenu(QSqlDatabase db);
// REF_MAP from "REF_MAP.csv" (KD_MAP_LAMA;KD_MAP_BARU;NM_MAP, a header line).
void syncMap(QSqlDatabase db);
} // namespace ReferenceSync
