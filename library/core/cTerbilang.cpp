/*
 * Turns a typed amount into Indonesian words. GetTerbilang reduces the text to a sign and bare
 * digits, then words cuts the number into groups of three digits and has below1000 spell them.
 * Text in neither accepted form, or too large for 64 bits, ends in a LibraryError.
 */
#include "library/core/cTerbilang.h"

#include "library/core/LibraryError.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
const char *const Units[] = {"", "satu", "dua", "tiga", "empat", "lima", "enam", "tujuh", "delapan", "sembilan"};
// Groups of three digits from the lowest: ribu, juta, miliar, triliun, …
const char *const Scales[] = {"", "ribu", "juta", "miliar", "triliun", "kuadriliun", "kuintiliun"};

// 1..999
QStringList below1000(int n)
{
    QStringList w;
    const int h = n / 100, rest = n % 100, t = rest / 10, u = rest % 10;
    if (h == 1)
        w << QStringLiteral("seratus");
    else if (h > 1)
        w << QString::fromLatin1(Units[h]) << QStringLiteral("ratus");
    // 10 and 11 have words of their own and must be caught before the "belas" branch, which would
    // make 11 "satu belas".
    if (rest == 10)
        w << QStringLiteral("sepuluh");
    else if (rest == 11)
        w << QStringLiteral("sebelas");
    else if (t == 1)
        w << QString::fromLatin1(Units[u]) << QStringLiteral("belas");
    else {
        if (t > 1)
            w << QString::fromLatin1(Units[t]) << QStringLiteral("puluh");
        if (u > 0)
            w << QString::fromLatin1(Units[u]);
    }
    return w;
}
} // namespace

QString cTerbilang::words(qint64 amount)
{
    if (amount == 0)
        return QStringLiteral("nol");
    // Work on the magnitude as unsigned so that the lowest 64-bit value fits.
    quint64 rest = amount < 0 ? quint64(0) - quint64(amount) : quint64(amount);
    QStringList groups;
    // A 64-bit magnitude has at most 19 digits, so seven groups, and scale stays within the seven
    // entries of Scales.
    for (int scale = 0; rest > 0; ++scale, rest /= 1000) {
        const int g = int(rest % 1000);
        if (g == 0)
            continue;
        QStringList w;
        // 1000 is "seribu", while 21000 keeps "dua puluh satu ribu" and a million "satu juta".
        if (scale == 1 && g == 1)
            w << QStringLiteral("seribu");
        else {
            w = below1000(g);
            if (scale > 0)
                w << QString::fromLatin1(Scales[scale]);
        }
        groups.prepend(w.join(QLatin1Char(' ')));
    }
    const QString text = groups.join(QLatin1Char(' '));
    return amount < 0 ? QStringLiteral("minus ") + text : text;
}

QString cTerbilang::GetTerbilang(const QString &amount, int) const
{
    static const QRegularExpression bare(QStringLiteral("^(-?)(\\d+)$"));
    // The back reference holds later separators to the first one: "1.500.000" matches, "1.500,000"
    // does not.
    static const QRegularExpression grouped(QStringLiteral("^(-?)(\\d{1,3}(?:([.,])\\d{3})(?:\\3\\d{3})*)$"));
    QString t = amount.trimmed();
    // An amount shown in brackets is below zero: "(8.000)" reads as -8000.
    bool bracketed = false;
    if (t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        t = t.mid(1, t.size() - 2).trimmed();
        // "(-8.000)" already has its sign; a second minus would make the text unreadable.
        bracketed = !t.startsWith(QLatin1Char('-'));
    }
    if (bracketed)
        t.prepend(QLatin1Char('-'));
    QRegularExpressionMatch m = bare.match(t);
    if (!m.hasMatch())
        m = grouped.match(t);
    if (!m.hasMatch())
        throw LibraryError(QStringLiteral("Jumlah '%1' tidak dapat dibaca sebagai angka").arg(amount));
    QString digits = m.captured(2);
    digits.remove(QLatin1Char('.'));
    digits.remove(QLatin1Char(','));
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    if (!ok)
        throw LibraryError(QStringLiteral("Jumlah '%1' terlalu besar").arg(amount));
    return words(m.captured(1).isEmpty() ? v : -v) + QLatin1Char(' ');
}
