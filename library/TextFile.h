#pragma once
#include <QString>
#include <QStringList>

// Reading of the program's text files (reference and import files): every line
// without its line end, CR LF or LF. Windows-1252 text is read as such when the
// file is not valid UTF-8.
namespace TextFile {
QStringList readLines(const QString &path); // throws LibraryError when unreadable
} // namespace TextFile
