#pragma once
#include <QString>
#include <array>

// The stored tariffs: rate rows of SETTING_TARIF_PPH and the layer bounds of
// SETTING_TARIF1. Rates are hundredths of a percent (5 % → 500), amounts whole
// rupiah. Every rate, bound and threshold comes from these tables.
namespace Tariffs {

// A five-layer scale: lower bounds and rates. The fifth layer has no upper
// bound; a layer whose upper bound is not above its lower bound adds nothing.
struct Scale
{
    std::array<qint64, 5> lower{};
    std::array<qint64, 5> rate{}; // hundredths of a percent
};

// TARIF_JML_BRUTO of the row (pasal, kodeForm, item); 0 when there is none.
qint64 rate(int pasal, const QString &kodeForm, const QString &item);
// TARIF_PERKIRAAN_NETTO of the row in whole rupiah (the cooperative minimum of
// article 23 "F113307" "TARIFPHSL"); 0 when there is none.
qint64 minimum(int pasal, const QString &kodeForm, const QString &item);
// Lower bounds LAPISAN_0..4 with the rates of article 17 "Lapisan1".."Lapisan5".
Scale scale17();
// Lower bounds LAPISAN_5..9 with the rates of article 21 "F113302" "B14_1".."B14_5".
Scale scaleSeverance();

// The tax of the amount x / k (k > 0: the amount is given in k-ths so that a
// base such as G − S/12 stays exact), rounded half up to whole rupiah once.
// A negative amount counts as 0.
qint64 tax(const Scale &s, qint64 x, qint64 k = 1);
// The rate of the highest layer whose lower bound x / k exceeds; 0 when none.
qint64 marginal(const Scale &s, qint64 x, qint64 k = 1);

} // namespace Tariffs
