#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

// The lines of a file the program imports (counterparties, certificates,
// payments): ANSI or UTF-8 text, one record a line, fields separated by ";".
// Every import reads its file through here, so that each one sees the same
// lines, the same encoding decision and the same refusal of control characters.
namespace ImportLines {
struct Line
{
    int number = 0; // in the file, from 1
    QString text;   // without its line end; a carriage return inside reads as a blank
    // Empty, or why the line cannot be taken: a field holds a control character
    // other than the tab ("Baris 3 Kolom 2 Berisi Karakter Kontrol; ").
    QString refusal;

    bool isBlank() const { return text.trimmed().isEmpty(); }
    QStringList fields() const { return text.split(QLatin1Char(';')); } // at every ";"
};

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

// Splits line after line as Line::fields does. A field that reads as the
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

// The lines of a text as parse() cuts them (at LF or CR LF, the line end of
// the last line opening no line of its own, an inner CR read as a blank), one
// after the other as views into the text: no line is copied. `Char` is
// char16_t for decoded text, char for the bytes of a plain ASCII file.
template <typename Char> class LineCursor
{
public:
    LineCursor(const Char *text, qsizetype size) : m_text(text), m_size(size) {}
    bool next()
    {
        if (m_at >= m_size)
            return false;
        const Char *const begin = m_text + m_at;
        const Char *end = std::char_traits<Char>::find(begin, size_t(m_size - m_at), Char('\n'));
        if (!end)
            end = m_text + m_size;
        m_at = end - m_text + 1;
        ++m_number;
        if (end > begin && end[-1] == Char('\r'))
            --end;
        m_begin = begin;
        m_end = end;
        if (std::char_traits<Char>::find(begin, size_t(end - begin), Char('\r'))) {
            m_blanked.assign(begin, end);
            std::replace(m_blanked.begin(), m_blanked.end(), Char('\r'), Char(' '));
            m_begin = m_blanked.data();
            m_end = m_begin + m_blanked.size();
        }
        return true;
    }
    int number() const { return m_number; } // from 1
    const Char *begin() const { return m_begin; }
    qsizetype size() const { return m_end - m_begin; }

private:
    const Char *m_text;
    qsizetype m_size;
    qsizetype m_at = 0;
    int m_number = 0;
    const Char *m_begin = nullptr, *m_end = nullptr;
    std::basic_string<Char> m_blanked; // a line with an inner CR, as read
};

struct File
{
    std::vector<Line> lines; // every line, blank ones too; none for an empty file
    // The bytes were neither valid UTF-8 nor plain ASCII, so the whole file was
    // read in the ANSI code page (Windows-1252).
    bool readAsAnsi = false;
};

// Lines end at LF or CR LF; the line end of the last line opens no line of its
// own. Throws LibraryError when the file cannot be opened or read.
File read(const QString &path);
// The same for bytes already read.
File parse(const QByteArray &bytes);

// What an import's closing summary adds for the way the file was read: empty
// for UTF-8, a sentence for the ANSI code page.
QString encodingNote(const File &file);
} // namespace ImportLines
