#pragma once
// The certificates the benchmarks of a family store: each form's cells beyond
// the common ones with their values for row i, and which form row i is.
#include "bench/BenchList.h"

namespace Pph23Forms {
inline const std::vector<BenchList::Form> &forms()
{
    static const std::vector<BenchList::Form> f = {
        {"F113306",
         "03",
         {"A13", "A16", "A73", "A76", "A8a2", "A8a3", "A8a6", "JMLA6", "INVOICE"},
         [](int i) {
             return QVariantList{4000000 + i,
                                 600000,
                                 2000000,
                                 60000,
                                 QStringLiteral("%1").arg(1 + i / 10 % 10, 2, 10, QLatin1Char('0')),
                                 10000000 + i,
                                 200000,
                                 860000,
                                 QStringLiteral("KET %1").arg(i)};
         }},
        {"F113307",
         "04",
         {"JMLPHSL", "PPHDIPTG"},
         [](int i) {
             return QVariantList{1000000 + i, 150000};
         }},
        {"F113308",
         "05",
         {"A12", "A15", "A82", "A85", "JMLA5"},
         [](int i) {
             return QVariantList{50000000 + i, 10000000, 4000000, 400000, 10400000};
         }},
    };
    return f;
}
// Of every ten: seven Pasal 23, one final, two Pasal 26 certificates.
inline int formOf(int i)
{
    static const int place[10] = {0, 0, 2, 0, 0, 1, 0, 0, 2, 0};
    return place[i % 10];
}
} // namespace Pph23Forms

namespace Pph15Forms {
inline const std::vector<BenchList::Form> &forms()
{
    static const std::vector<BenchList::Form> f = {
        {"F113313",
         "02",
         {"JENIS_BUKTI", "JmlBruto", "Tarif", "PPhDiptg"},
         [](int i) {
             return QVariantList{1 + i % 8, 100000000 + i, QStringLiteral("1.20"), 1200000};
         }},
        {"F113314",
         "03",
         {"JENIS_BUKTI", "JmlBruto", "Tarif", "PPhDiptg"},
         [](int i) {
             return QVariantList{1 + (i % 8 - 4) % 3, 50000000 + i, QStringLiteral("2.64"), 1320000};
         }},
        {"F113315",
         "04",
         {"JmlBruto", "Tarif", "PPhDiptg", "INVOICE"},
         [](int i) {
             return QVariantList{75000000 + i, QStringLiteral("1.80"), 1350000, QStringLiteral("KET %1").arg(i)};
         }},
    };
    return f;
}
// Of every eight: F113313 kinds 1 to 4, F113314 kinds 1 to 3, one F113315
// (the kinds follow the place, see the values above).
inline int formOf(int i)
{
    static const int place[8] = {0, 0, 0, 0, 1, 1, 1, 2};
    return place[i % 8];
}
} // namespace Pph15Forms
