#pragma once
#include "library/documents/PeriodTotals.h"

// Running totals of the payment forms per taxpayer, article, period and
// revision: the number of SSPs and their amount, the number of PBKs and their
// amount (the draft "-" never counted). The returns' counts and sums read them.
namespace PaymentTotals {
const PeriodTotals &ssp(); // DATSSP_TOTAL: N, JmlByr
const PeriodTotals &pbk(); // DATPBK_TOTAL: N, JumlahPBK

struct Sum
{
    int n = 0;
    qint64 amount = 0;
};
// The count and amount of one of the two for a taxpayer's article, period and
// revision; zeros while it has none. A count below 0 or a sum past fifteen
// digits is no value the program leaves (StoredValue::Damaged).
Sum read(const PeriodTotals &t, const QString &npwp, int pasal, int month, int year, int revision);
// The amount of the period's SSPs (PBKs) of an article and revision still
// fits the fifteen digits the return's cells and the report file hold;
// otherwise throws LibraryError naming the sum. Called inside the transaction
// that wrote them, so that a refused save stores nothing.
void requireSspFits(const QString &npwp, int pasal, int masa, int tahun, int revision);
void requirePbkFits(const QString &npwp, int pasal, int masa, int tahun, int revision);
} // namespace PaymentTotals

// Schema step: the account-code reference keyed by family, code and type, the
// old-to-new account code link REF_MAP, the index of the SSP recap, and the
// payments' running totals, filled from the stored rows.
namespace SchemaPayments {
void migrate(QSqlDatabase db);
} // namespace SchemaPayments
