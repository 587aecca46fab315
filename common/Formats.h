#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

// Display and entry formats, Indonesian conventions whatever the machine's
// locale: group separator ".", decimal separator ",", dates day/month/year.
namespace Fmt {
// "@@.@@@.@@@.@-@@@.@@@": the digits fill the pattern from the right; a shorter
// text stands right-aligned with blanks in front.
QString npwp(const QString &digits);
QString digitsOnly(const QString &text);
QString amount(qint64 rupiah); // "#,##0" → "1.500.000", "-5"
// A whole amount in Indonesian text: "1.500.000" or "1500000", an optional sign,
// outer blanks; an empty text is 0. Anything else (wrong grouping, a comma,
// letters, overflow) gives 0 and *ok false.
qint64 parseAmount(const QString &text, bool *ok = nullptr);
QString rate(qint64 hundredths); // "0.00" → "15,00"
// "#,##0.00" → "1.250.000,00"
QString amount2(qint64 hundredths);
// The plain form of a value held with `places` decimals: its shortest text with
// the decimal comma and no grouping (250 at 2 places → "2,5"; 2000 → "20").
QString plain(qint64 value, int places);
QString date(const QDate &d); // the regional short-date format, "dd/MM/yyyy"; "" for no date
// Many dates as `date` gives them, the regional format read once when made:
// a list or a file of many rows formats its dates with one of these.
class Dates
{
public:
    Dates();
    QString operator()(const QDate &d) const;

private:
    QString m_format;
};
QString time(const QTime &t); // "HH:mm:ss"
// The regional format first, then dd/MM/yyyy; invalid QDate when not a date.
QDate parseDate(const QString &text);
} // namespace Fmt

// The program's own regional setting: the short-date format all dates follow
// (default "dd/MM/yyyy", in Qt's notation), kept in a settings file of its own:
// INI file "regional" of organization "SPTZuzoPPh" in the user's scope, key
// "ShortDate".
namespace RegionalSettings {
QString shortDateFormat();
void setShortDateFormat(const QString &format);
QString settingsFile();
// Opens the settings file for the user to change (writing the default first
// when it holds no format). With a hook set, the hook is called instead; under
// the offscreen platform nothing is launched.
void open();
using OpenHook = std::function<void(const QString &file)>;
void setOpenHook(OpenHook hook); // empty hook: the normal behaviour again
} // namespace RegionalSettings
