#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reading of the program's text files (reference and import files): every line
// without its line end, CR LF or LF. Text that is not valid UTF-8 is read in the
// platform's code page.
namespace TextFile {
// The whole file; throws LibraryError when it cannot be opened or read.
QByteArray readAll(const QString &path);
// UTF-8 when the bytes are valid UTF-8 (plain ASCII is both), otherwise what
// fallback makes of them (then *fellBack is set); a leading byte-order mark is
// dropped.
QString decode(const QByteArray &bytes, QString (*fallback)(const QByteArray &), bool *fellBack = nullptr);
// The lines of a text without their line ends; the line end of the last line
// opens no line of its own.
QStringList splitLines(const QString &text);
QStringList readLines(const QString &path); // throws LibraryError when unreadable
// How a reader of the program's files names a line it refuses (`line` counts
// from 1): "File REF_JASA_PER70_2007.csv Tidak Valid (Baris Ke: 5)".
QString lineRefusal(const QString &fileName, int line);
// A control character other than the tab (C0, DEL, C1), which no line of the
// program's files holds: a line with one is refused by its reader.
inline bool isControl(char16_t u)
{
    return u != u'\t' && (u < 0x20 || (u >= 0x7F && u <= 0x9F));
}
bool hasControl(QStringView text);
} // namespace TextFile
