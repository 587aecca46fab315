#pragma once
#include "library/pph22/Pph22Payments.h"

#include "library/documents/PeriodTotals.h"

#include <QSqlDatabase>

// What the oil-and-gas payments' running totals (SspPph22Totals) give the
// Pasal 22 return: rows 6a (final) and 6b (not final) over every commodity,
// and the number of payment sheets.
namespace MigasTotals {
Pph22Payments::Period of(const QString &npwp, int month, int year, int revision);
} // namespace MigasTotals

// Schema step: the table of the Pasal 22 payment forms and payment lists'
// headers, its NTPP index and its running totals.
namespace SchemaSspPph22 {
void migrate(QSqlDatabase db);
}
