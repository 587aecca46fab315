#pragma once
#include <QString>
#include <QStringList>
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

// Splits line after line as Line::fields does. A field that reads as the
// field of the same position on the line before shares that one's text, so
// the values a long file repeats (form code, period, "0") are not copied anew.
class FieldSplitter
{
public:
    QStringList split(const QString &text);

private:
    QStringList m_last;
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
