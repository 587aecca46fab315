#include "library/pph21/Pph21Computation.h"

#include "library/core/Scaled.h"

#include <algorithm>

qint64 Pph21::ptkpStatus(qint64 P, qint64 T, int n, int status)
{
    const qint64 dependants = std::clamp(n, 0, 3) * T;
    switch (status) {
    case K:
    case PH:
        return P + T + dependants;
    case KI:
        return 2 * P + T + dependants;
    default: // TK, HB
        return P + dependants;
    }
}

namespace {
// The base in twelfths: the gross less a twelfth of the status allowance, or
// the whole gross where no allowance applies.
qint64 baseTwelfths(const Pph21::PtkpInput &in)
{
    const bool allowance = in.row == Pph21::RowMlm || (in.row == Pph21::RowHonorary && in.kind == 0);
    const qint64 g = std::max<qint64>(in.gross, 0);
    return allowance ? std::max<qint64>(0, 12 * g - in.statusPtkp) : 12 * g;
}
} // namespace

qint64 Pph21::ptkpTax(const PtkpInput &in, qint64 rateWages, const Tariffs::Scale &scale17)
{
    if (in.row == RowMlm || in.row == RowHonorary)
        return Tariffs::tax(scale17, baseTwelfths(in), 12);
    if (in.row != RowWages || in.days <= 0)
        return 0;
    const __int128 g = std::max<qint64>(in.gross, 0);
    const __int128 d = in.days;
    if (12 * g <= in.ptkp) {
        // Within the monthly allowance: taxed only above a tenth of it per day.
        const __int128 over = 120 * g - __int128(in.ptkp) * d;
        return over <= 0 ? 0 : Scaled::divRound(over * rateWages, 1200000);
    }
    const __int128 over = 360 * g - __int128(in.statusPtkp) * d;
    return over <= 0 ? 0 : Scaled::divRound(over * rateWages, 3600000);
}

qint64 Pph21::ptkpRowRate(const PtkpInput &in, const Tariffs::Scale &scale17)
{
    return Tariffs::marginal(scale17, baseTwelfths(in), 12);
}
