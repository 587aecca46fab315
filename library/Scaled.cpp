/*
 * Reads, divides and writes decimal numbers held as whole qint64 counts of a small unit, so 12.34
 * with two places is 1234. Rounding goes half away from zero, since the sign is set aside first
 * and put back last.
 */
#include "Scaled.h"

#include <QRegularExpression>
#include <cmath>

namespace {
qint64 fail(bool *ok)
{
    if (ok)
        *ok = false;
    return 0;
}

qint64 readText(const QString &raw, int places, bool *ok)
{
    // Takes one decimal mark, point or comma, and no thousands separators: "1.234" is a little
    // over one, and "1.234,5" fails.
    static const QRegularExpression re(QStringLiteral("^([-+]?)(\\d*)(?:[.,](\\d*))?(?:[eE]([-+]?\\d+))?$"));
    const QRegularExpressionMatch m = re.match(raw.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return fail(ok);
    QString digits = m.captured(2) + m.captured(3);
    int pointAt = int(m.captured(2).size()) + m.captured(4).toInt();
    // Shift the decimal point to `places` and keep one more digit for rounding.
    const int keep = pointAt + places + 1;
    // "12.345" with two places keeps 12345 and rounds to 1235; "7" is padded to 7000 and gives
    // 700; "1e-5" has nothing left to keep and gives 0.
    if (keep <= 0)
        digits = QStringLiteral("0");
    else if (digits.size() < keep)
        digits += QString(keep - digits.size(), QLatin1Char('0'));
    else
        digits.truncate(keep);
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Leading zeros are gone by now, so only significant digits count; 18 of them fit a qint64.
    if (digits.size() > 18)
        return fail(ok);
    const qint64 tenfold = digits.toLongLong();
    qint64 v = tenfold / 10 + (tenfold % 10 >= 5 ? 1 : 0);
    if (m.captured(1) == QLatin1String("-"))
        v = -v;
    if (ok)
        *ok = true;
    return v;
}
} // namespace

qint64 Scaled::read(const QVariant &value, int places, bool *ok)
{
    if (value.isNull() || !value.isValid())
        return fail(ok);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::Long: {
        qint64 v = value.toLongLong();
        for (int i = 0; i < places; ++i)
            v *= 10;
        if (ok)
            *ok = true;
        return v;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 1e15)
            return fail(ok);
        // Fifteen digits drop the binary remainder: 1.005 is stored slightly below its value, yet
        // reads as 1.005 and rounds to 101 hundredths.
        return readText(QString::number(d, 'g', 15), places, ok);
    }
    default:
        return readText(value.toString(), places, ok);
    }
}

qint64 Scaled::readOr0(const QVariant &value, int places)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = read(value, places, &ok);
    return ok ? v : 0;
}

qint64 Scaled::divRound(__int128 n, qint64 d)
{
    const bool neg = n < 0;
    const __int128 a = neg ? -n : n;
    // Adding half the divisor rounds: -5 by 2 becomes (5 + 1) / 2 = 3, then -3. d must be
    // positive.
    const __int128 q = (a + d / 2) / d;
    return qint64(neg ? -q : q);
}

QString Scaled::text2(qint64 hundredths)
{
    // The sign is written separately because -5 / 100 is 0 and would lose it; -5 gives "-0.05".
    const bool neg = hundredths < 0;
    const qint64 a = neg ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3").arg(neg ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString Scaled::text(qint64 scaled, int places)
{
    if (places <= 0)
        return QString::number(scaled);
    qint64 unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    const bool neg = scaled < 0;
    const qint64 a = neg ? -scaled : scaled;
    return QStringLiteral("%1%2.%3").arg(neg ? QStringLiteral("-") : QString()).arg(a / unit).arg(a % unit, places, 10, QLatin1Char('0'));
}
