#include "library/core/Scaled.h"

#include <cmath>
#include <limits>

namespace {
using Scaled::Fault;
using Scaled::Reading;

// An exponent beyond this moves every digit a text can hold out of any range.
constexpr qint64 ExponentCap = 1000000000000LL;

Reading failed(Fault f)
{
    Reading r;
    r.fault = f;
    return r;
}

Reading tooLarge(bool negative)
{
    Reading r;
    r.fault = Fault::TooLarge;
    r.value = negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return r;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

qsizetype skipDigits(QStringView t, qsizetype p)
{
    while (p < t.size() && isDigit(t[p]))
        ++p;
    return p;
}

// Where the digits start after an optional sign.
qsizetype sign(QStringView t, bool *negative)
{
    const bool signed_ = t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+');
    *negative = t[0] == QLatin1Char('-');
    return signed_ ? 1 : 0;
}

// The value of the digits of `whole` (group separators skipped) followed by
// those of `fraction`, the decimal point moved by `exponent`, scaled by `places`
// and rounded half away from zero. One pass; the accumulator stops at the first
// digit that would not fit.
Reading build(bool negative, QStringView whole, QStringView fraction, qint64 exponent, int places)
{
    qint64 wholeDigits = 0;
    for (const QChar c : whole)
        wholeDigits += isDigit(c) ? 1 : 0;
    // Digits that make the scaled integer; the next one rounds.
    const qint64 keep = wholeDigits + exponent + places;
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    quint64 acc = 0;
    qint64 at = 0;
    int roundDigit = 0;
    bool rounded = false;
    auto take = [&](QChar c) {
        if (!isDigit(c))
            return true;
        const unsigned d = c.unicode() - '0';
        if (at < keep) {
            if (acc > (limit - d) / 10)
                return false;
            acc = acc * 10 + d;
        } else if (at == keep) {
            roundDigit = int(d);
        } else if (d != 0) {
            rounded = true;
        }
        ++at;
        return true;
    };
    for (const QChar c : whole)
        if (!take(c))
            return tooLarge(negative);
    for (const QChar c : fraction)
        if (!take(c))
            return tooLarge(negative);
    // Zeros the exponent or the places add behind the written digits: a value
    // other than 0 overflows within twenty of them.
    for (qint64 z = at; z < keep && acc != 0; ++z) {
        if (acc > limit / 10)
            return tooLarge(negative);
        acc *= 10;
    }
    if (roundDigit != 0)
        rounded = true;
    if (roundDigit >= 5) {
        if (acc == limit)
            return tooLarge(negative);
        ++acc;
    }
    Reading r;
    r.fault = Fault::None;
    r.value = negative ? qint64(quint64(0) - acc) : qint64(acc);
    r.decimals = int(std::min<qsizetype>(fraction.size(), std::numeric_limits<int>::max()));
    r.rounded = rounded;
    return r;
}

Reading storedText(QStringView text, int places)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return failed(Fault::Empty);
    bool negative = false;
    const qsizetype wholeAt = sign(t, &negative);
    qsizetype p = skipDigits(t, wholeAt);
    const QStringView whole = t.sliced(wholeAt, p - wholeAt);
    QStringView fraction;
    if (p < t.size() && t[p] == QLatin1Char('.')) {
        const qsizetype from = ++p;
        p = skipDigits(t, p);
        fraction = t.sliced(from, p - from);
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return failed(Fault::NotNumber);
    qint64 exponent = 0;
    if (p < t.size() && (t[p] == QLatin1Char('e') || t[p] == QLatin1Char('E'))) {
        ++p;
        bool down = false;
        if (p < t.size() && (t[p] == QLatin1Char('-') || t[p] == QLatin1Char('+')))
            down = t[p++] == QLatin1Char('-');
        const qsizetype from = p;
        for (; p < t.size() && isDigit(t[p]); ++p)
            exponent = std::min(ExponentCap, exponent * 10 + (t[p].unicode() - '0'));
        if (p == from)
            return failed(Fault::NotNumber);
        if (down)
            exponent = -exponent;
    }
    if (p != t.size())
        return failed(Fault::NotNumber);
    return build(negative, whole, fraction, exponent, places);
}

Reading scaledInteger(quint64 magnitude, bool negative, int places)
{
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return tooLarge(negative);
    for (int i = 0; i < places; ++i) {
        if (magnitude > limit / 10)
            return tooLarge(negative);
        magnitude *= 10;
    }
    Reading r;
    r.fault = Fault::None;
    r.value = negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
    return r;
}
} // namespace

Reading Scaled::readStored(const QVariant &value, int places)
{
    if (!value.isValid() || value.isNull())
        return failed(Fault::Empty);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::SChar: {
        const qint64 v = value.toLongLong();
        return scaledInteger(v < 0 ? quint64(0) - quint64(v) : quint64(v), v < 0, places);
    }
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
        return scaledInteger(value.toULongLong(), false, places);
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return failed(Fault::NotNumber);
        return storedText(QString::number(d, 'g', 15), places);
    }
    default:
        return storedText(value.toString(), places);
    }
}

Reading Scaled::readIndonesian(QStringView text, int places)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return failed(Fault::Empty);
    bool negative = false;
    const qsizetype wholeAt = sign(t, &negative);
    qsizetype p = skipDigits(t, wholeAt);
    if (p < t.size() && t[p] == QLatin1Char('.')) {
        // Grouped: one to three digits, then groups of exactly three.
        if (p - wholeAt > 3 || p == wholeAt)
            return failed(Fault::NotNumber);
        while (p < t.size() && t[p] == QLatin1Char('.')) {
            const qsizetype end = skipDigits(t, p + 1);
            if (end - (p + 1) != 3)
                return failed(Fault::NotNumber);
            p = end;
        }
    }
    const QStringView whole = t.sliced(wholeAt, p - wholeAt);
    QStringView fraction;
    if (p < t.size() && t[p] == QLatin1Char(',')) {
        const qsizetype from = ++p;
        p = skipDigits(t, p);
        fraction = t.sliced(from, p - from);
        if (fraction.isEmpty())
            return failed(Fault::NotNumber);
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return failed(Fault::NotNumber);
    if (p != t.size())
        return failed(Fault::NotNumber);
    return build(negative, whole, fraction, 0, places);
}

qint64 Scaled::readOr0(const QVariant &value, int places)
{
    const Reading r = readStored(value, places);
    return r.ok() ? r.value : 0;
}

qint64 Scaled::divRound(__int128 n, qint64 d)
{
    const bool neg = n < 0;
    const __int128 a = neg ? -n : n;
    const __int128 q = (a + d / 2) / d;
    return qint64(neg ? -q : q);
}

namespace {
// "-123.05" written straight into the text: these run for every cell of every
// stored or imported row.
QString fixedText(qint64 scaled, int places)
{
    const bool neg = scaled < 0;
    quint64 a = neg ? 0 - quint64(scaled) : quint64(scaled);
    char16_t buf[64];
    int at = 64;
    for (int i = 0; i < places; ++i) {
        buf[--at] = char16_t(u'0' + a % 10);
        a /= 10;
    }
    if (places > 0)
        buf[--at] = u'.';
    do {
        buf[--at] = char16_t(u'0' + a % 10);
        a /= 10;
    } while (a);
    if (neg)
        buf[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(buf + at), 64 - at);
}
} // namespace

QString Scaled::text2(qint64 hundredths) { return fixedText(hundredths, 2); }

QString Scaled::text(qint64 scaled, int places)
{
    if (places <= 0)
        return QString::number(scaled);
    return fixedText(scaled, qMin(places, 30));
}
