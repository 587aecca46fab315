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

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A number's text read from left to right, as both readers read it: trimmed,
// its optional sign first; `p` is where the reading stands.
struct Cursor
{
    QStringView t;
    qsizetype p = 0;
    bool negative = false;

    explicit Cursor(QStringView text) : t(text.trimmed())
    {
        if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
            negative = t[0] == QLatin1Char('-');
            p = 1;
        }
    }
    bool atEnd() const { return p == t.size(); }
    // Reads `c` when it stands next.
    bool skip(QChar c)
    {
        if (p == t.size() || t[p] != c)
            return false;
        ++p;
        return true;
    }
    // Reads the run of digits that stands next (it may be empty).
    QStringView digits()
    {
        const qsizetype from = p;
        while (p < t.size() && isDigit(t[p]))
            ++p;
        return t.sliced(from, p - from);
    }
};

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
    Cursor c(text);
    if (c.t.isEmpty())
        return failed(Fault::Empty);
    const QStringView whole = c.digits();
    const QStringView fraction = c.skip(QLatin1Char('.')) ? c.digits() : QStringView();
    if (whole.isEmpty() && fraction.isEmpty())
        return failed(Fault::NotNumber);
    qint64 exponent = 0;
    if (c.skip(QLatin1Char('e')) || c.skip(QLatin1Char('E'))) {
        const bool down = c.skip(QLatin1Char('-'));
        if (!down)
            c.skip(QLatin1Char('+'));
        const QStringView digits = c.digits();
        if (digits.isEmpty())
            return failed(Fault::NotNumber);
        for (const QChar d : digits)
            exponent = std::min(ExponentCap, exponent * 10 + (d.unicode() - '0'));
        if (down)
            exponent = -exponent;
    }
    if (!c.atEnd())
        return failed(Fault::NotNumber);
    return build(c.negative, whole, fraction, exponent, places);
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
    Cursor c(text);
    if (c.t.isEmpty())
        return failed(Fault::Empty);
    const qsizetype wholeAt = c.p;
    const qsizetype lead = c.digits().size();
    if (c.skip(QLatin1Char('.'))) {
        // Grouped: one to three digits, then groups of exactly three.
        if (lead > 3 || lead == 0)
            return failed(Fault::NotNumber);
        do {
            if (c.digits().size() != 3)
                return failed(Fault::NotNumber);
        } while (c.skip(QLatin1Char('.')));
    }
    const QStringView whole = c.t.sliced(wholeAt, c.p - wholeAt);
    QStringView fraction;
    if (c.skip(QLatin1Char(','))) {
        fraction = c.digits();
        if (fraction.isEmpty())
            return failed(Fault::NotNumber);
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return failed(Fault::NotNumber);
    if (!c.atEnd())
        return failed(Fault::NotNumber);
    return build(c.negative, whole, fraction, 0, places);
}

qint64 Scaled::readOr0Stored(const QVariant &value, int places)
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

QString Scaled::text2(qint64 hundredths)
{
    return fixedText(hundredths, 2);
}

QString Scaled::text(qint64 scaled, int places)
{
    if (places <= 0)
        return QString::number(scaled);
    return fixedText(scaled, qMin(places, 30));
}
