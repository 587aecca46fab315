#pragma once
#include "library/pph22/Pph22Payments.h"

#include "library/documents/PeriodTotals.h"

#include <QSqlDatabase>

// The running totals of the Pasal 22 payment forms (DAT_SSP_PPh22_TOTAL: N,
// JMLBRUTO, PPH per form, period, revision, grouping text and API mark; lists'
// headers and drafts, both under "-", never counted).
namespace SspPph22Totals {
const PeriodTotals &totals();
}

// What the import payments collected by banks and appointed treasurers give
// the Pasal 22 return: row 4a (API 1), row 4b (API 0) and their sheets.
// Self-paid import payments reach no row.
namespace ImportTotals {
Pph22Payments::Period of(const QString &npwp, int month, int year, int revision);
}

// Schema step: the API mark of the payment forms, and the totals made anew by
// grouping text and mark.
namespace SchemaImportPph22 {
void migrate(QSqlDatabase db);
}
