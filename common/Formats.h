#pragma once
#include <QDate>
#include <QString>
#include <QTime>

// Display and entry formats, Indonesian conventions whatever the machine's
// locale: group separator ".", decimal separator ",", dates day/month/year.
namespace Fmt {
// "@@.@@@.@@@.@-@@@.@@@": the digits fill the pattern from the right; a shorter
// text stands right-aligned with blanks in front.
QString npwp(const QString &digits);
QString digitsOnly(const QString &text);
QString amount(qint64 rupiah);            // "#,##0" → "1.500.000", "-5"
qint64 parseAmount(const QString &text, bool *ok = nullptr); // "1.500.000" or "1500000"
QString rate(qint64 hundredths);          // "0.00" → "15,00"
QString date(const QDate &d);             // the regional short-date format, "dd/MM/yyyy"
QString time(const QTime &t);             // "HH:mm:ss"
QDate parseDate(const QString &text);     // dd/MM/yyyy; invalid QDate when not a date
} // namespace Fmt

// The program's own regional setting: the short-date format all dates follow
// (default "dd/MM/yyyy"), kept in a settings file of its own.
namespace RegionalSettings {
QString shortDateFormat();
void setShortDateFormat(const QString &format);
QString settingsFile();
void open(); // opens the settings file for the user to change
} // namespace RegionalSettings
