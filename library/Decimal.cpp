/*
 * Converts between decimal text and whole hundredths in integer arithmetic, so no binary rounding
 * enters.
 */
#include "Decimal.h"

#include <QRegularExpression>

qint64 Decimal::parseHundredths(const QString &text, bool *ok)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(-?)(\\d+)(?:[.,](\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        if (ok)
            *ok = false;
        return 0;
    }
    // Padded to two digits so that tenths count as tenths: "1.5" gives "50" and 150, "20" gives
    // "00" and 2000.
    QString frac = m.captured(3);
    while (frac.size() < 2)
        frac += QLatin1Char('0');
    bool good = m.captured(2).size() <= 15;
    qint64 v = m.captured(2).toLongLong() * 100 + frac.toLongLong();
    if (!m.captured(1).isEmpty())
        v = -v;
    if (ok)
        *ok = good;
    return good ? v : 0;
}

QString Decimal::formatHundredths(qint64 hundredths)
{
    const bool neg = hundredths < 0;
    const qint64 a = neg ? -hundredths : hundredths;
    // The sign is written apart because a / 100 loses it below one: -5 becomes "-0.05".
    return QStringLiteral("%1%2.%3").arg(neg ? QStringLiteral("-") : QString()).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}
