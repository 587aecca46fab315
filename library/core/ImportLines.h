#pragma once
#include <QString>
#include <QStringList>

// Cutting the lines of the files the program imports (counterparties,
// certificates, payments) into their fields: one record a line, fields
// separated by ";". The lines themselves come from ImportLines::Reader
// (ImportReader.h).

// The mark of a line in messages: "(Baris Ke: 6)".
QString lineMark(int line);

namespace ImportLines {
// The refused lines an import keeps to list: the first ones in full, with
// their fields and reasons; those after them are only counted, so that a file
// of a million refused lines takes no more memory than its first thousand.
constexpr int ShownRefusals = 1000;
// What the list of refused lines says under its last row when `rest` more
// were refused: "Dan 1.250 Baris Lain Juga Ditolak (Tidak Ditampilkan)".
QString moreRefused(qint64 rest);
} // namespace ImportLines

namespace ImportLines {
// The text without the blanks around it, as QString::trimmed cuts them.
inline QStringView trimmedView(QStringView text)
{
    const char16_t *b = text.utf16(), *e = b + text.size();
    while (b < e && QChar::isSpace(*b))
        ++b;
    while (e > b && QChar::isSpace(e[-1]))
        --e;
    return QStringView(b, e - b);
}

// Splits line after line at every ";". A field that reads as the
// field of the same position on the line before shares that one's text, so
// the values a long file repeats (form code, period, "0") are not copied anew.
class FieldSplitter
{
public:
    QStringList split(const QString &text);
    // The fields of `line`, each trimmed, into `fields` in place: a field that
    // reads as the one already at its position is left as it is, and a
    // changed one is written into that text's own buffer when no one else
    // holds it, so a long file's load copies little and allocates less. The
    // Latin-1 form takes a line of a plain ASCII file as it stands in bytes.
    static void splitTrimmed(QStringView line, QStringList &fields);
    static void splitTrimmed(QLatin1String line, QStringList &fields);

private:
    QStringList m_last;
};

} // namespace ImportLines
