#pragma once
#include <QSqlDatabase>

// Schema step: the self-paid payments' rented location and the trade-office
// return's payment and report dates in DAT_SSP_PPh22.
namespace SchemaSelfPaid {
void migrate(QSqlDatabase db);
// Schema step: the view of the printable self-paid lists.
void printableLists(QSqlDatabase db);
} // namespace SchemaSelfPaid
