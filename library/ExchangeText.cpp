/*
 * Turns stored values into the fields of a semicolon-separated line and encodes the joined line as
 * ANSI with CR LF. A null value becomes an empty field. An amount, rate or date that cannot be
 * read as such is passed on as cleaned text instead of being dropped. line() joins its fields as
 * they are, so free text must go through clean() or text() first.
 */
#include "ExchangeText.h"

#include "Ansi.h"
#include "Scaled.h"

#include <QDate>
#include <QDateTime>

QString ExchangeText::clean(const QString &value)
{
    QString v = value;
    // The pair goes first, so that a CR LF becomes one blank and not two.
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A semicolon left in a value would open another field in line().
    v.replace(QLatin1Char(';'), QLatin1Char(','));
    return v;
}

QString ExchangeText::text(const QVariant &value)
{
    if (value.isNull())
        return QString();
    return clean(value.toString().trimmed());
}

QString ExchangeText::amount(const QVariant &value)
{
    if (value.isNull())
        return QString();
    const Scaled::Reading r = Scaled::readStored(value, 0);
    if (r.fault == Scaled::Fault::Empty)
        return QString();
    return r.ok() ? QString::number(r.value) : text(value);
}

QString ExchangeText::rate(const QVariant &value, int places)
{
    if (value.isNull())
        return QString();
    const Scaled::Reading r = Scaled::readStored(value, places);
    if (r.fault == Scaled::Fault::Empty)
        return QString();
    if (!r.ok())
        return text(value);
    QString t = Scaled::text(r.value, places);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

QString ExchangeText::date(const QVariant &value)
{
    if (value.isNull())
        return QString();
    QDate d;
    if (value.typeId() == QMetaType::QDate)
        d = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else {
        const QString t = value.toString().trimmed();
        // The first ten characters are enough for an ISO date, so a time behind it is ignored:
        // "2024-03-05 10:00:00" gives "05/03/2024".
        d = QDate::fromString(t.left(10), Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return text(value);
    }
    // Only an invalid QDate or QDateTime comes out empty here; unreadable text has already
    // returned above.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString ExchangeText::month(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

QByteArray ExchangeText::line(const QStringList &fields)
{
    QByteArray out = Ansi::encode(fields.join(QLatin1Char(';')));
    out += "\r\n";
    return out;
}
