#pragma once
#include <QString>

// What a number box says of a value it refuses, and what its record's setter
// says of the same value: one text for both.
namespace NumberRefusals {
// Empty, not a number, or a sign the box does not take.
inline QString notNumber()
{
    return QStringLiteral("Invalid Number Format");
}
// A rate of 100 % or more.
inline QString rate100()
{
    return QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
}
// A certificate's net-income percentage above 100 %.
inline QString netPercent100()
{
    return QStringLiteral("Tarif Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %");
}
// A return's net-income percentage above 100 %.
inline QString returnNetPercent100()
{
    return QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %");
}
} // namespace NumberRefusals
