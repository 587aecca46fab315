#include "ImportText.h"

#include "library/Digits.h"

#include <QRegularExpression>

namespace {
const QRegularExpression &numberPattern()
{
    static const QRegularExpression re(
        QStringLiteral("^([+-]?)(\\d+|\\d{1,3}(?:\\.\\d{3})+)(?:,(\\d+))?(?:[eE]([+-]?\\d+))?$"));
    return re;
}

qint64 pow10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}
} // namespace

std::optional<ImportText::Number> ImportText::number(QStringView text)
{
    const QRegularExpressionMatch m = numberPattern().match(text.trimmed().toString());
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(2);
    whole.remove(QLatin1Char('.'));
    const QString fraction = m.captured(3);
    QString digits = whole + fraction;
    if (digits.size() > 30)
        return std::nullopt;
    int exponent = 0;
    if (m.hasCaptured(4)) {
        bool ok = false;
        exponent = m.captured(4).toInt(&ok);
        if (!ok || exponent > 30 || exponent < -30)
            return std::nullopt;
    }
    Number n;
    n.negative = m.captured(1) == QLatin1String("-");
    qsizetype lead = 0;
    while (lead < digits.size() && digits.at(lead) == QLatin1Char('0'))
        ++lead;
    digits.remove(0, lead);
    int exp = exponent - int(fraction.size());
    // Trailing zeros move into the exponent, so that equal values look alike.
    while (!digits.isEmpty() && digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
        ++exp;
    }
    n.digits = digits;
    n.exponent = digits.isEmpty() ? 0 : exp;
    if (digits.isEmpty())
        n.negative = false;
    return n;
}

bool ImportText::Number::isWhole() const { return exponent >= 0; }

std::optional<qint64> ImportText::Number::scaled(int places, bool halfEven) const
{
    if (isZero())
        return 0;
    const int shift = exponent + places;
    qint64 v = 0;
    if (shift >= 0) {
        if (digits.size() + shift > 18)
            return std::nullopt;
        v = digits.toLongLong() * pow10(shift);
    } else {
        const qsizetype keep = digits.size() + shift; // digits before the point
        QStringView kept = keep > 0 ? QStringView(digits).left(keep) : QStringView();
        if (kept.size() > 18)
            return std::nullopt;
        v = kept.isEmpty() ? 0 : kept.toLongLong();
        // The dropped part, as digits after the point.
        const QString dropped = keep >= 0 ? digits.mid(keep) : QString(int(-keep), QLatin1Char('0')) + digits;
        const QChar first = dropped.at(0);
        const bool restNonZero = dropped.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
        bool up = false;
        if (first > QLatin1Char('5'))
            up = true;
        else if (first == QLatin1Char('5'))
            up = halfEven ? (restNonZero || (v % 2) == 1) : true;
        if (up)
            ++v;
    }
    return negative ? -v : v;
}

int ImportText::Number::compare(qint64 k) const
{
    const int sign = isZero() ? 0 : (negative ? -1 : 1);
    const int ksign = k == 0 ? 0 : (k < 0 ? -1 : 1);
    if (sign != ksign)
        return sign < ksign ? -1 : 1;
    if (sign == 0)
        return 0;
    // Same sign: compare magnitudes, truncated value first, then the fraction.
    const qint64 mag = k < 0 ? -k : k;
    int cmp = 0;
    const qsizetype intDigits = digits.size() + exponent;
    if (intDigits > 18) {
        cmp = 1;
    } else {
        qint64 t = 0;
        if (exponent >= 0)
            t = digits.toLongLong() * pow10(exponent);
        else if (intDigits > 0)
            t = QStringView(digits).left(intDigits).toLongLong();
        if (t != mag)
            cmp = t < mag ? -1 : 1;
        else
            cmp = exponent < 0 ? 1 : 0; // a fraction beyond the same whole part
    }
    return negative ? -cmp : cmp;
}

bool ImportText::isCode(QStringView text, std::initializer_list<int> codes)
{
    const std::optional<Number> n = number(text);
    if (!n)
        return false;
    for (int c : codes)
        if (n->compare(c) == 0)
            return true;
    return false;
}

QDate ImportText::date(QStringView text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = re.match(text.trimmed().toString());
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

bool ImportText::digitsOnly(QStringView text) { return Digits::only(text.trimmed()); }
