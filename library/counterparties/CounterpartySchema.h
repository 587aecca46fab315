#pragma once
#include <QSqlDatabase>

// Schema step of the counterparties and their reference lists: PARTNER_INFO with
// its identity indexes, the stock-exchange list REF_BURSA and the commodity table
// JENIS_KOMODITI. Runs inside the migration's transaction.
namespace CounterpartySchema {
void create(QSqlDatabase db);
// The SQL condition "this row's NPWP_PARTNER is a nil NPWP", the same rule as
// cPartnerInfo::isNilNpwp.
QString nilCondition();
} // namespace CounterpartySchema
