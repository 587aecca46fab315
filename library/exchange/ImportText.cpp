#include "library/exchange/ImportText.h"

#include "library/core/Digits.h"
#include "library/core/ImportLines.h"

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
    const QStringView t = ImportLines::trimmedView(text);
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto digit = [&](qsizetype at) { return at < n && t[at] >= u'0' && t[at] <= u'9'; };
    Number out;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        out.negative = t[i] == u'-';
        ++i;
    }
    // The digits as written, leading zeros dropped; more than 30 is no number.
    int written = 0;
    auto take = [&](QChar c) {
        ++written;
        if (written > 30)
            return;
        if (out.count == 0 && c == u'0')
            return;
        out.digits[out.count++] = char(c.unicode());
    };
    qsizetype run = 0;
    while (digit(i)) {
        take(t[i++]);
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
                take(t[i++]);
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
            take(t[i++]);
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
    if (i != n || written > 30)
        return std::nullopt;
    int exp = exponent - fraction;
    // Trailing zeros move into the exponent, so that equal values look alike.
    while (out.count > 0 && out.digits[out.count - 1] == '0') {
        --out.count;
        ++exp;
    }
    out.exponent = out.count == 0 ? 0 : exp;
    if (out.count == 0)
        out.negative = false;
    return out;
}

namespace {
// The value of digits[from, to) of a number; at most 18 of them.
qint64 valueOf(const char *digits, int from, int to)
{
    qint64 v = 0;
    for (int k = from; k < to; ++k)
        v = v * 10 + (digits[k] - '0');
    return v;
}
} // namespace

bool ImportText::Number::isWhole() const
{
    return exponent >= 0;
}

std::optional<qint64> ImportText::Number::scaled(int places, bool halfEven) const
{
    if (isZero())
        return 0;
    const int shift = exponent + places;
    qint64 v = 0;
    if (shift >= 0) {
        if (count + shift > 18)
            return std::nullopt;
        v = valueOf(digits, 0, count) * pow10(shift);
    } else {
        const int keep = count + shift; // digits before the point
        if (keep > 18)
            return std::nullopt;
        v = keep > 0 ? valueOf(digits, 0, keep) : 0;
        // The dropped part, as digits after the point: -keep zeros, then the
        // digits from `keep` on. Its last digit is never 0.
        const char first = keep >= 0 ? digits[keep] : '0';
        const bool restNonZero = keep >= 0 ? keep + 1 < count : true;
        bool up = false;
        if (first > '5')
            up = true;
        else if (first == '5')
            up = halfEven ? (restNonZero || (v % 2) == 1) : true;
        // Rounded up into a nineteenth digit, the value is as far out of
        // reach as the same value written in full.
        if (up && ++v == pow10(18))
            return std::nullopt;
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
    const int intDigits = count + exponent;
    if (intDigits > 18) {
        cmp = 1;
    } else {
        qint64 t = 0;
        if (exponent >= 0)
            t = valueOf(digits, 0, count) * pow10(exponent);
        else if (intDigits > 0)
            t = valueOf(digits, 0, intDigits);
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
    const QStringView t = ImportLines::trimmedView(text);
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

bool ImportText::digitsOnly(QStringView text)
{
    return Digits::only(ImportLines::trimmedView(text));
}

std::optional<qint64> ImportText::pph24Seq(const QString &trimmed)
{
    bool ok = false;
    const qint64 n = digitsOnly(trimmed) && trimmed.size() <= 18 ? trimmed.toLongLong(&ok) : 0;
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}
