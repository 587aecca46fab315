#pragma once
#include "Pph22Payments.h"

#include "library/PeriodTotals.h"

#include <QSqlDatabase>

// The oil-and-gas payments' running totals (DAT_SSP_PPh22_TOTAL: N, JMLBRUTO,
// PPH per form, period, revision and commodity; lists' headers and drafts,
// both under "-", never counted) and what they give the Pasal 22 return:
// rows 6a (final) and 6b (not final) over every commodity, and the number of
// payment sheets.
namespace MigasTotals {
const PeriodTotals &totals();
Pph22Payments::Period of(const QString &npwp, int month, int year, int revision);
} // namespace MigasTotals

// Schema step: the table of the Pasal 22 payment forms and payment lists'
// headers, its NTPP index and its running totals.
namespace SchemaSspPph22 {
void migrate(QSqlDatabase db);
}
