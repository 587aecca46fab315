/*
 * Turns numbers, dates and times into Indonesian text and reads amounts and dates back. Amounts
 * are held as whole integers, in rupiah or in hundredths, so no floating point enters. Dates
 * follow a short format that RegionalSettings reads from an INI file on each call, while
 * Fmt::Dates reads it once for many rows.
 */
#include "common/Formats.h"

#include "common/MsgBox.h"

#include "library/core/Scaled.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QUrl>

namespace {
QString groupedDigits(quint64 n)
{
    QString digits = QString::number(n);
    // Going from right to left keeps the places still to come unshifted: "1500000" becomes
    // "1500.000", then "1.500.000". Stopping above 0 avoids a leading dot on "500".
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char('.'));
    return digits;
}
} // namespace

QString Fmt::npwp(const QString &digits)
{
    // Placeholders take the characters from the right; literals always show;
    // characters beyond the fifteen placeholders stand in front.
    static const QString pattern = QStringLiteral("@@.@@@.@@@.@-@@@.@@@");
    QString out = pattern;
    qsizetype next = digits.size() - 1;
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        if (pattern.at(i) != QLatin1Char('@'))
            continue;
        out[i] = next >= 0 ? digits.at(next) : QLatin1Char(' ');
        --next;
    }
    // `next` is now the last character not placed: with sixteen digits it is 0, and the first
    // digit goes in front.
    if (next >= 0)
        out.prepend(digits.left(next + 1));
    return out;
}

QString Fmt::digitsOnly(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

QString Fmt::amount(qint64 rupiah)
{
    if (rupiah < 0)
        return QLatin1Char('-') + groupedDigits(quint64(0) - quint64(rupiah));
    return groupedDigits(quint64(rupiah));
}

qint64 Fmt::parseAmount(const QString &text, bool *ok)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, 0);
    // A valid number with decimals is refused as well, since an amount is whole.
    const bool whole = r.fault == Scaled::Fault::Empty || (r.ok() && r.decimals == 0);
    if (ok)
        *ok = whole;
    return whole ? r.value : 0;
}

QString Fmt::rate(qint64 hundredths)
{
    const bool negative = hundredths < 0;
    const quint64 n = negative ? quint64(0) - quint64(hundredths) : quint64(hundredths);
    // The sign is written apart because the whole part can be 0: -5 gives "-0,05".
    return (negative ? QStringLiteral("-") : QString()) + QString::number(n / 100) + QLatin1Char(',') +
           QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

QString Fmt::amount2(qint64 hundredths)
{
    const bool negative = hundredths < 0;
    const quint64 n = negative ? quint64(0) - quint64(hundredths) : quint64(hundredths);
    return (negative ? QStringLiteral("-") : QString()) + groupedDigits(n / 100) + QLatin1Char(',') +
           QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

QString Fmt::plain(qint64 value, int places)
{
    const bool negative = value < 0;
    quint64 n = negative ? quint64(0) - quint64(value) : quint64(value);
    quint64 scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // Padded to `places` digits before the zeros at the end are cut: 205 at 2 places keeps its
    // inner zero as "2,05", 2000 has nothing left after the comma.
    QString frac = places > 0 ? QStringLiteral("%1").arg(n % scale, places, 10, QLatin1Char('0')) : QString();
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString out = (negative ? QStringLiteral("-") : QString()) + QString::number(n / scale);
    if (!frac.isEmpty())
        out += QLatin1Char(',') + frac;
    return out;
}

QString Fmt::date(const QDate &d)
{
    return d.isValid() ? d.toString(RegionalSettings::shortDateFormat()) : QString();
}

// The format is fixed here; a setting changed later does not reach an existing object.
Fmt::Dates::Dates() : m_format(RegionalSettings::shortDateFormat()) {}

QString Fmt::Dates::operator()(const QDate &d) const
{
    return d.isValid() ? d.toString(m_format) : QString();
}

QString Fmt::time(const QTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QDate Fmt::parseDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, RegionalSettings::shortDateFormat());
    // A date in the default form is still read under another setting: with "yyyy-MM-dd" set,
    // "02/01/2008" is 2 January.
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d;
}

namespace {
const char *const Organization = "SPTZuzoPPh";
const char *const Application = "regional";
const char *const ShortDateKey = "ShortDate";
const char *const DefaultShortDate = "dd/MM/yyyy";

// QSettings cannot be copied, so it is built directly in the caller's place.
QSettings regional()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(Organization),
                     QString::fromLatin1(Application));
}

RegionalSettings::OpenHook &openHook()
{
    static RegionalSettings::OpenHook hook;
    return hook;
}
} // namespace

QString RegionalSettings::shortDateFormat()
{
    const QString f = regional().value(QString::fromLatin1(ShortDateKey)).toString().trimmed();
    // A blank entry in the file counts as none and gives the default.
    return f.isEmpty() ? QString::fromLatin1(DefaultShortDate) : f;
}

void RegionalSettings::setShortDateFormat(const QString &format)
{
    QSettings s = regional();
    s.setValue(QString::fromLatin1(ShortDateKey), format);
    // Written out at once, so that the file on disk holds the new format.
    s.sync();
}

QString RegionalSettings::settingsFile()
{
    return regional().fileName();
}

void RegionalSettings::setOpenHook(OpenHook hook)
{
    openHook() = std::move(hook);
}

void RegionalSettings::open()
{
    // The user finds the key to change even before anything was written.
    {
        QSettings s = regional();
        if (!s.contains(QString::fromLatin1(ShortDateKey))) {
            s.setValue(QString::fromLatin1(ShortDateKey), QString::fromLatin1(DefaultShortDate));
            // The file must be on disk before it is opened below.
            s.sync();
        }
    }
    const QString file = settingsFile();
    // Asked before Unattended(), so a hook is called in an unattended run too.
    if (openHook()) {
        openHook()(file);
        return;
    }
    if (Unattended())
        return; // there is nobody to edit it
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
