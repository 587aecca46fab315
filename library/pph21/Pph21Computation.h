#pragma once
#include "library/tariffs/Tariffs.h"

// The PTKP rows of the Pasal 21 certificate: the allowance of a status and the
// tax of a row. Amounts are whole rupiah, rates hundredths of a percent.
namespace Pph21 {

enum Status { TK = 0, K = 1, KI = 2, PH = 3, HB = 4 };
// The rows that carry a PTKP computation, numbered as the dialog numbers them.
enum PtkpRow { RowWages = 0, RowMlm = 1, RowHonorary = 2 };

// P own allowance, T per dependant, n dependants (held to 0..3).
qint64 ptkpStatus(qint64 P, qint64 T, int n, int status);

struct PtkpInput
{
    qint64 statusPtkp = 0; // S
    qint64 gross = 0;      // G, the month's gross income
    qint64 ump = 0;        // U, read but not used by any rule
    int days = 0;          // D, working days of the month (wages row)
    int row = RowWages;
    int kind = 0;    // kind of recipient of the honorary row
    qint64 ptkp = 0; // P, the annual allowance per person
};

// The tax withheld of a PTKP row. rateWages is the wages row's own rate;
// the other rows go through the Pasal 17 scale.
qint64 ptkpTax(const PtkpInput &in, qint64 rateWages, const Tariffs::Scale &scale17);
// The rate shown beside the MLM and honorary rows: the marginal rate of their base.
qint64 ptkpRowRate(const PtkpInput &in, const Tariffs::Scale &scale17);

} // namespace Pph21
