#include "ImportText.h"

#include "library/Digits.h"


namespace {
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
    // [+-]? (digits | 1-3 digits (. 3 digits)+) (, digits)? ([eE] [+-]? digits)?
    const QStringView t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto digit = [&](qsizetype at) { return at < n && t[at] >= u'0' && t[at] <= u'9'; };
    Number out;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        out.negative = t[i] == u'-';
        ++i;
    }
    QString digits;
    digits.reserve(n);
    qsizetype run = 0;
    while (digit(i)) {
        digits += t[i++];
        ++run;
    }
    if (run == 0)
        return std::nullopt;
    if (i < n && t[i] == u'.') {
        if (run > 3)
            return std::nullopt;
        while (i < n && t[i] == u'.') {
            ++i;
            for (int k = 0; k < 3; ++k) {
                if (!digit(i))
                    return std::nullopt;
                digits += t[i++];
            }
        }
        if (digit(i))
            return std::nullopt;
    }
    int fraction = 0;
    if (i < n && t[i] == u',') {
        ++i;
        if (!digit(i))
            return std::nullopt;
        while (digit(i)) {
            digits += t[i++];
            ++fraction;
        }
    }
    int exponent = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            negativeExponent = t[i] == u'-';
            ++i;
        }
        if (!digit(i))
            return std::nullopt;
        while (digit(i)) {
            exponent = exponent * 10 + (t[i++].unicode() - u'0');
            if (exponent > 30)
                return std::nullopt;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n || digits.size() > 30)
        return std::nullopt;
    qsizetype lead = 0;
    while (lead < digits.size() && digits.at(lead) == u'0')
        ++lead;
    digits.remove(0, lead);
    int exp = exponent - fraction;
    // Trailing zeros move into the exponent, so that equal values look alike.
    while (!digits.isEmpty() && digits.endsWith(u'0')) {
        digits.chop(1);
        ++exp;
    }
    out.digits = digits;
    out.exponent = digits.isEmpty() ? 0 : exp;
    if (digits.isEmpty())
        out.negative = false;
    return out;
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
        bool restNonZero = false;
        for (qsizetype k = 1; k < dropped.size() && !restNonZero; ++k)
            restNonZero = dropped.at(k) != u'0';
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
    // d/M/yyyy: one or two digits, one or two digits, four digits.
    const QStringView t = text.trimmed();
    int part[3] = {0, 0, 0};
    int length[3] = {0, 0, 0};
    int k = 0;
    for (const QChar c : t) {
        if (c == u'/') {
            if (++k > 2)
                return QDate();
        } else if (c >= u'0' && c <= u'9') {
            part[k] = part[k] * 10 + (c.unicode() - u'0');
            if (++length[k] > 4)
                return QDate();
        } else {
            return QDate();
        }
    }
    if (k != 2 || length[0] < 1 || length[0] > 2 || length[1] < 1 || length[1] > 2 || length[2] != 4)
        return QDate();
    return QDate(part[2], part[1], part[0]);
}

bool ImportText::digitsOnly(QStringView text) { return Digits::only(text.trimmed()); }
