#pragma once
#include <QSqlDatabase>

// Reference tables that ship with the program (tax offices, the menu table)
// are brought up to date from the program folder at every upkeep.
namespace ReferenceSync {
void run(QSqlDatabase db);
void syncKpp(QSqlDatabase db);
void syncMenu(QSqlDatabase db);
} // namespace ReferenceSync
