#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

class QIODevice;

namespace ImportLines {
// The largest import file the program takes: a file past it is refused before
// a byte is read. By default the smaller of what 32-bit line numbers count and
// a third of the machine's memory (the rows a load keeps take up to about one
// and a half times the file). A value above 0 takes its place (a test's);
// 0 brings the program's own back.
qint64 sizeLimit();
void setSizeLimit(qint64 bytes);

// The longest line of a file of ";"-separated fields whose field p holds at
// most textWidths[p] characters of text; a field that holds no free text (a
// code, a month, a date, a number) is given 0 and takes what the widest of
// those can be. Each character is counted at its most in UTF-8 and each field
// with the blanks a person leaves around it, so a valid line padded so is
// never longer.
qsizetype longestLine(const std::vector<qsizetype> &textWidths);

// Whether a line of a file that is not all ASCII (its bytes, the line end cut
// off) is read as UTF-8: it holds a byte past ASCII and is valid UTF-8. Any
// other such line is read in the code page, so that a file the program writes
// in the code page reads back as written only where this is false.
bool readsAsUtf8(QByteArrayView line);

// An import file read line after line, never held whole: the counterparty,
// certificate and SSP/PBK imports all read through here, so that each sees
// the same lines, the same encoding decision and the same refusal of control
// characters.
//
// Opening refuses what is no regular file (a folder, a FIFO, a device: "File
// <name> Bukan File Biasa") and a file past sizeLimit() with its size named,
// and reads the bytes once to count the lines and to tell a file of plain
// ASCII, whose lines are taken as their bytes. The lines then follow from the
// start: they end at LF or CR LF, the line end of the last line opens no line
// of its own, and a carriage return inside a line reads as a blank. Each line
// of any other file is read as UTF-8 where it is valid UTF-8 and in the ANSI
// code page (Windows-1252) otherwise, so a file typed mostly in UTF-8 with a
// stray byte here and there keeps its UTF-8 names; the lines read in the code
// page are counted, and the note says which. A byte-order mark opening the
// file is dropped.
//
// A reader may be given the longest line it takes (setLineLimit): a longer
// line is passed over to its end without being held, and only its number and
// the count of its fields are known (overlong()), so that no line, however
// long, takes more memory than the limit.
class Reader
{
public:
    // Throws LibraryError when the file is refused or cannot be opened or read.
    explicit Reader(const QString &path);
    // The same over bytes already in memory.
    explicit Reader(const QByteArray &bytes);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool isEmpty() const { return m_size == 0; } // zero bytes
    // The lines the file holds, as the opening counted them.
    qsizetype lineCount() const { return m_lines; }
    // Lines read so far that were not valid UTF-8, read as Windows-1252.
    bool readAsAnsi() const { return m_ansiLines > 0; }
    qsizetype ansiLineCount() const { return m_ansiLines; }
    // What an import says of the way the lines read so far were read: empty
    // when each was ASCII or UTF-8, otherwise how many were read in the code
    // page and the first of their numbers.
    QString encodingNote() const;

    // The longest line taken, in bytes without its line end; 0 (the default)
    // takes a line of any length.
    void setLineLimit(qsizetype bytes) { m_lineLimit = bytes; }
    qsizetype lineLimit() const { return m_lineLimit; }

    // Moves to the next line; false after the last one. Throws LibraryError
    // when the file cannot be read on.
    bool next();
    // Moves past the next line without reading it (a header an import
    // skips): its bytes are neither held nor decoded, however long it is.
    bool skip();
    // Back before the first line, to be read once more.
    void rewind();
    int number() const { return m_number; } // from 1
    // The line as text, and its fields cut at every ";", each trimmed (into
    // `fields` in place, as FieldSplitter::splitTrimmed does).
    QString text() const;
    void splitTrimmed(QStringList &fields) const;
    // The line as it stands until the next one is read, without a copy: the
    // bytes of a plain ASCII file (isAscii()), the decoded text of any other.
    bool isAscii() const { return m_encoding == Encoding::Ascii; }
    QLatin1StringView asciiLine() const { return m_bytes; }
    QStringView textLine() const { return QStringView(m_text.constData(), m_textSize); }
    // Empty, or why the line cannot be taken: a field holds a control
    // character, or a tab inside its text (tabs among the blanks around a
    // field are cut off with them): "Baris 3 Kolom 2 Berisi Karakter Kontrol; ".
    bool hasControl() const { return m_control; }
    QString refusal() const;
    // The line is longer than the limit: it was passed over, its text reads as
    // empty, and only the count of its fields (its ";" + 1) is known.
    bool overlong() const { return m_overlong; }
    qsizetype overlongFields() const { return m_overlongFields; }
    // Why such a line is refused: "Baris Terlalu Panjang (Paling Panjang 1107 Byte); ".
    QString overlongRefusal() const;

private:
    enum class Encoding { Ascii, Text }; // the whole file plain ASCII, or any other
    void open();
    void scan();
    bool fill();
    void take(qsizetype begin, qsizetype end);
    void passOver();
    void passedOver(qsizetype separators);
    template <typename Char> void blankAndCheck(Char *p, qsizetype n);
    void decode(const char *p, qsizetype n);

    QString m_name;
    std::unique_ptr<QIODevice> m_device;
    qint64 m_size = 0; // bytes the file held when it was opened; no more are read
    qint64 m_left = 0; // of them, still to be read into the buffer
    qsizetype m_lines = 0;
    Encoding m_encoding = Encoding::Ascii;
    qsizetype m_ansiLines = 0; // lines read in the code page
    std::vector<int> m_ansiAt; // the first of their numbers

    std::vector<char> m_buffer; // bytes read, not yet cut into lines from m_at to m_end
    qsizetype m_at = 0, m_end = 0;
    int m_number = 0;
    bool m_control = false;
    qsizetype m_lineLimit = 0;
    bool m_overlong = false;
    qsizetype m_overlongFields = 0;
    // The current line: bytes in the buffer (ASCII) or decoded into m_text.
    QLatin1StringView m_bytes;
    QString m_text;
    qsizetype m_textSize = 0;
};
} // namespace ImportLines
