#pragma once
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// How a date box shows its date, part by part: the day, the month (its number
// or its name) and the year, in the order and with the separators of the
// box's display format.
class DateLayout
{
public:
    enum class Kind { Day, Month, Year };
    struct Part
    {
        Kind kind;
        QString format; // "dd", "MMMM", "yyyy", …
        int digits;     // how many are typed into it
    };
    struct Span
    {
        int start = 0;
        int length = 0;
    };

    DateLayout(const QString &format, const QLocale &locale);
    // A month and a four-digit year, with a day or not, and nothing else:
    // such a date is typed as digits, part by part.
    bool typable() const { return m_typable; }
    int count() const { return int(m_parts.size()); }
    const Part &part(int i) const { return m_parts.at(i); }
    bool hasDay() const;
    // A character a person types between two parts: "/", "-", "." or one of
    // the format's own separators.
    bool isSeparator(QChar c) const;

    // The parts of a date as the box shows them.
    QStringList texts(const QDate &d) const;
    // A month (1 to 12) or a day as a part of that format shows it.
    QString shown(int part, int value) const;
    // The part shows the month by its name.
    bool named(int part) const;
    // The months whose name, as the part shows it, begins with `typed`
    // (letter case aside).
    QList<int> monthsNamed(int part, const QString &typed) const;
    QString join(const QStringList &texts) const;
    Span span(const QStringList &texts, int part) const;
    // The part a cursor at `pos` types into (one that stands on a separator
    // types into the part after it); -1 at the end of the text.
    int partAt(const QStringList &texts, int pos) const;

private:
    QList<Part> m_parts;
    QStringList m_between; // m_between[i] comes before part i; the last one after them all
    QLocale m_locale;
    bool m_typable = false;
};

// A date being typed into a box: the digits of each part as they come (or the
// letters of a month shown by its name), a part closed once full or by a
// separator, the whole read only as it stands
// together, never part by part against the parts it replaces.
class DateEntry
{
public:
    DateEntry(const DateLayout &layout, const QDate &start, int first);

    const QDate &start() const { return m_start; }
    int first() const { return m_first; }
    int current() const { return m_current; }
    // Every part from the first one on is typed.
    bool complete() const { return m_current >= m_layout.count(); }
    bool empty() const;

    // A digit into the current part; false when the date is typed whole.
    bool digit(QChar c);
    // A letter of a month's name into the current part, which closes once the
    // name is typed whole (or by what comes after it, once only one name begins
    // so); false when no name goes on so.
    bool letter(QChar c);
    // Closes the current part when something is typed into it; a separator
    // typed after a part was closed is the one that goes with it.
    void separator();
    // Takes back the last digit typed.
    void backspace();

    const QStringList &texts() const { return m_texts; }
    QString text() const { return m_layout.join(m_texts); }
    // What is selected: the part to be typed next, or the cursor after the
    // digits typed into it.
    DateLayout::Span selection() const;

    struct Reading
    {
        QDate date;      // invalid when refused
        QString refusal; // what the box says of it
    };
    // The date as the box shows it now, within the box's range.
    Reading read(const QDate &minimum, const QDate &maximum) const;

private:
    int value(DateLayout::Kind kind, bool *typed = nullptr) const;
    // The month of a part typed by the letters of its name; 0 while they begin
    // more than one name.
    int namedMonth(int part) const;
    void close();
    void render();

    DateLayout m_layout;
    QDate m_start;
    int m_first;
    int m_current;
    QStringList m_typed;
    QList<bool> m_closed;
    QStringList m_texts;
};
