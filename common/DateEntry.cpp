/*
 * Turns the keys typed into a date box into a date, or into the reason it is refused. DateLayout
 * cuts a display format into parts and the texts between them, and DateEntry keeps what is typed
 * for each part beside the date it started from. A key changes the current part through digit(),
 * letter(), separator() or backspace(), and render() then rebuilds the shown texts from that
 * state. Parts left untyped keep the start date's values, in the text as in read(), which judges
 * the date as a whole.
 */
#include "common/DateEntry.h"

namespace {
const QString TypedSeparators = QStringLiteral("/-.");

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

QString dayMonthYear(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

// Each part stores the text before it, and the text after the last part comes at the end, so
// m_between is one longer than m_parts: "dd/MM/yyyy" gives "", "/", "/" and "". join() and span()
// index it on that footing.
DateLayout::DateLayout(const QString &format, const QLocale &locale) : m_locale(locale)
{
    int days = 0, months = 0, years = 0;
    bool other = false;
    QString between;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) { // a quoted text stands as it is
            qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            // A quote that is never closed runs to the end of the format.
            if (end < 0)
                end = format.size();
            between += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (!(c.isLetter() && c.unicode() < 128)) {
            between += c;
            ++i;
            continue;
        }
        qsizetype n = 1;
        while (i + n < format.size() && format.at(i + n) == c)
            ++n;
        const QString token = format.mid(i, n);
        i += n;
        // Longer runs such as "ddd", a weekday name, fall through to the last branch and make the
        // format untypable, as does "yy".
        if (c == QLatin1Char('d') && n <= 2) {
            m_parts.append({Kind::Day, token, 2});
            ++days;
        } else if (c == QLatin1Char('M') && n <= 4) {
            m_parts.append({Kind::Month, token, 2});
            ++months;
        } else if (c == QLatin1Char('y') && n == 4) {
            m_parts.append({Kind::Year, token, 4});
            ++years;
        } else {
            other = true;
            continue;
        }
        m_between.append(between);
        between.clear();
    }
    m_between.append(between);
    m_typable = !other && days <= 1 && months == 1 && years == 1;
}

bool DateLayout::hasDay() const
{
    for (const Part &p : m_parts)
        if (p.kind == Kind::Day)
            return true;
    return false;
}

bool DateLayout::isSeparator(QChar c) const
{
    // Tested first, so that letters of a quoted text in the format never count as separators.
    if (c.isDigit() || c.isLetter())
        return false;
    if (TypedSeparators.contains(c))
        return true;
    for (const QString &b : m_between)
        if (b.contains(c))
            return true;
    return false;
}

QStringList DateLayout::texts(const QDate &d) const
{
    QStringList out;
    for (const Part &p : m_parts)
        out.append(m_locale.toString(d, p.format));
    return out;
}

QString DateLayout::shown(int part, int value) const
{
    const Part &p = m_parts.at(part);
    // A month outside 1 to 12 has no name and falls through to its digits, so 13 shows as "13"
    // even in a part that shows names.
    if (named(part) && value >= 1 && value <= 12)
        return m_locale.toString(QDate(2000, value, 1), p.format);
    return p.format.size() == 1 ? QString::number(value) : twoDigits(value);
}

bool DateLayout::named(int part) const
{
    const Part &p = m_parts.at(part);
    return p.kind == Kind::Month && p.format.size() > 2;
}

// With English names "Ma" gives 3 and 5, "Mar" only 3; an empty text gives all twelve. The year
// and day of the probe date do not matter.
QList<int> DateLayout::monthsNamed(int part, const QString &typed) const
{
    QList<int> out;
    for (int m = 1; m <= 12; ++m)
        if (m_locale.toString(QDate(2000, m, 1), m_parts.at(part).format).startsWith(typed, Qt::CaseInsensitive))
            out.append(m);
    return out;
}

QString DateLayout::join(const QStringList &texts) const
{
    QString out;
    for (qsizetype i = 0; i < m_parts.size(); ++i)
        out += m_between.at(i) + texts.value(i);
    return out + m_between.last();
}

// Adds up the same pieces in the same order as join(), so the two must change together. In
// "02/01/2008" part 2 starts at 2 + 1 + 2 + 1 = 6 and is 4 long.
DateLayout::Span DateLayout::span(const QStringList &texts, int part) const
{
    int start = 0;
    for (int i = 0; i < part; ++i)
        start += int(m_between.at(i).size() + texts.value(i).size());
    start += int(m_between.at(part).size());
    return {start, int(texts.value(part).size())};
}

int DateLayout::partAt(const QStringList &texts, int pos) const
{
    for (int i = 0; i < count(); ++i) {
        const Span s = span(texts, i);
        // Position 2 in "02/01/2008" is past part 0 (0 to 1) and before the end of part 1 (5), so
        // it belongs to part 1.
        if (pos < s.start + s.length)
            return i;
    }
    return -1;
}

// Parts before `first` are never typed into: they keep the start date's values, and backspace()
// does not go back past `first`.
DateEntry::DateEntry(const DateLayout &layout, const QDate &start, int first)
    : m_layout(layout), m_start(start), m_first(first), m_current(first)
{
    for (int i = 0; i < m_layout.count(); ++i) {
        m_typed.append(QString());
        m_closed.append(false);
    }
    render();
}

bool DateEntry::empty() const
{
    for (const QString &t : m_typed)
        if (!t.isEmpty())
            return false;
    return true;
}

bool DateEntry::digit(QChar c)
{
    if (complete())
        return false;
    if (!m_typed.at(m_current).isEmpty() && m_typed.at(m_current).at(0).isLetter()) {
        // A month typed by its name, the digits of the part after it.
        if (!namedMonth(m_current))
            return false;
        close();
        if (complete())
            return false;
    }
    // Fetched only now, because the close above may have moved m_current on.
    QString &typed = m_typed[m_current];
    typed += c;
    if (typed.size() >= m_layout.part(m_current).digits)
        close();
    render();
    return true;
}

bool DateEntry::letter(QChar c)
{
    if (complete() || !m_layout.named(m_current))
        return false;
    QString &typed = m_typed[m_current];
    if (!typed.isEmpty() && !typed.at(0).isLetter())
        return false;
    // Tried before the letter is stored, so the letters kept always begin at least one month's
    // name.
    const QList<int> months = m_layout.monthsNamed(m_current, typed + c);
    if (months.isEmpty())
        return false;
    typed += c;
    // The letters are known to begin this name, so equal length means the whole of it is typed.
    if (months.size() == 1 && typed.size() == m_layout.shown(m_current, months.first()).size())
        close(); // the whole name typed
    render();
    return true;
}

int DateEntry::namedMonth(int part) const
{
    const QList<int> months = m_layout.monthsNamed(part, m_typed.at(part));
    return months.size() == 1 ? months.first() : 0;
}

void DateEntry::separator()
{
    // An empty part ignores the separator: in "02/" the second digit has already closed the day,
    // so "/" must not close the month too. In "2/" it is the separator that closes the day.
    if (!complete() && !m_typed.at(m_current).isEmpty()) {
        close();
        render();
    }
}

void DateEntry::backspace()
{
    if (!complete() && !m_typed.at(m_current).isEmpty()) {
        m_typed[m_current].chop(1);
    } else if (m_current > m_first) {
        // Nothing stands in the current part, so the one before it is reopened and loses its last
        // character: after "02" the day is open again with "0". This also works when the date is
        // complete and m_current is one past the last part.
        --m_current;
        m_closed[m_current] = false;
        m_typed[m_current].chop(1);
    }
    render();
}

// Needs a current part, so callers check complete() first, and they call render() afterwards
// because the texts are not refreshed here.
void DateEntry::close()
{
    m_closed[m_current] = true;
    ++m_current;
}

void DateEntry::render()
{
    // Starting over from the start date brings its text back in a part that backspace() has
    // emptied.
    m_texts = m_layout.texts(m_start);
    for (int i = 0; i < m_layout.count(); ++i) {
        const QString &typed = m_typed.at(i);
        if (typed.isEmpty())
            continue;
        // A closed day or month shows as the box shows one; the year and a
        // part still being typed show the digits as they came.
        const bool asShown = m_closed.at(i) && m_layout.part(i).kind != DateLayout::Kind::Year;
        const int value = typed.at(0).isLetter() ? namedMonth(i) : typed.toInt();
        m_texts[i] = asShown ? m_layout.shown(i, value) : typed;
    }
}

DateLayout::Span DateEntry::selection() const
{
    // No part is current any more, so the cursor goes to the end, and m_current must not be used
    // as an index below.
    if (complete()) {
        const int end = int(text().size());
        return {end, 0};
    }
    const DateLayout::Span s = m_layout.span(m_texts, m_current);
    if (m_typed.at(m_current).isEmpty())
        return s;
    return {s.start + s.length, 0};
}

// What is typed wins over the start date, which also supplies a day the layout does not show.
// Letters that fit several months give 0.
int DateEntry::value(DateLayout::Kind kind, bool *typed) const
{
    for (int i = 0; i < m_layout.count(); ++i) {
        if (m_layout.part(i).kind != kind)
            continue;
        if (typed)
            *typed = !m_typed.at(i).isEmpty();
        if (!m_typed.at(i).isEmpty())
            return m_typed.at(i).at(0).isLetter() ? namedMonth(i) : m_typed.at(i).toInt();
        break;
    }
    switch (kind) {
    case DateLayout::Kind::Day:
        return m_start.day();
    case DateLayout::Kind::Month:
        return m_start.month();
    case DateLayout::Kind::Year:
        return m_start.year();
    }
    return 0;
}

// The checks go from what is written to what it means, so that the refusal names the first real
// cause, and QDate is only built from a month and year already checked.
DateEntry::Reading DateEntry::read(const QDate &minimum, const QDate &maximum) const
{
    bool yearTyped = false;
    int day = value(DateLayout::Kind::Day);
    const int month = value(DateLayout::Kind::Month);
    const int year = value(DateLayout::Kind::Year, &yearTyped);
    // Padded so that only a typed year can fail the length test below; a typed "08" stays "08" and
    // is refused, not taken for 2008.
    QString yearText = QString::number(year).rightJustified(4, QLatin1Char('0'));
    QString monthText = twoDigits(month);
    for (int i = 0; i < m_layout.count(); ++i) {
        const QString &t = m_typed.at(i);
        if (m_layout.part(i).kind == DateLayout::Kind::Year && !t.isEmpty())
            yearText = t;
        else if (m_layout.part(i).kind == DateLayout::Kind::Month && !t.isEmpty() && t.at(0).isLetter() && !month)
            monthText = t;
    }

    const bool hasDay = m_layout.hasDay();
    const QString noun = hasDay ? QStringLiteral("Tanggal") : QStringLiteral("Bulan");
    const QString typed =
        (hasDay ? twoDigits(day) + QLatin1Char('/') : QString()) + monthText + QLatin1Char('/') + yearText;
    const auto refused = [&](const QString &why) {
        return Reading{QDate(), QStringLiteral("%1 %2 Tidak Valid\r\n(%3)").arg(noun, typed, why)};
    };
    const QString range =
        QStringLiteral("Tanggal Harus Dari %1 Sampai %2").arg(dayMonthYear(minimum), dayMonthYear(maximum));
    if (yearText.size() < 4)
        return refused(QStringLiteral("Tahun Harus Ditulis Dengan Empat Angka"));
    // The two differ only when letters that fit several months were put in above.
    if (monthText != twoDigits(month))
        return refused(QStringLiteral("Nama Bulan \"%1\" Belum Lengkap").arg(monthText));
    if (month < 1 || month > 12)
        return refused(QStringLiteral("Bulan Harus Dari 01 Sampai 12"));
    if (year < 1)
        return refused(range);
    // Needs the month and year checks above, since an invalid QDate has 0 days in its month.
    // February 2008 gives 29.
    const int last = QDate(year, month, 1).daysInMonth();
    // A start date of 31/01/2008 with February typed becomes 29/02/2008.
    if (!hasDay) // a day the box does not show is kept where the month has it
        day = qMin(day, last);
    if (day < 1 || day > last)
        return refused(QStringLiteral("%1 %2 Hanya Punya Tanggal 01 Sampai %3")
                           .arg(QLocale(QLocale::Indonesian).monthName(month), QString::number(year))
                           .arg(last));
    const QDate date(year, month, day);
    if (date < minimum || date > maximum)
        return refused(range);
    return {date, QString()};
}
