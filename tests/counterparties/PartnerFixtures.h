#pragma once
#include "library/core/cNPWPValidator.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QString>

// A real NPWP with a right check digit: base n (eight digits), its check digit,
// tax office 123, branch 000.
inline QString realNpwp(int n)
{
    const QString base = QStringLiteral("%1").arg(10000000 + n % 90000000, 8, 10, QLatin1Char('0'));
    return base + QString::number(cNPWPValidator::luhnDigit(base)) + QStringLiteral("123000");
}

inline Partner partner(const QString &npwp, const QString &nama, const QString &alamat, int jenis = 2)
{
    Partner p;
    p.npwp = npwp;
    p.nama = nama;
    p.alamat = alamat;
    p.jenis = jenis;
    p.kodeFaktur = QStringLiteral("-");
    return p;
}
