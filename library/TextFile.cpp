/*
 * Reads a whole text file into lines, trying UTF-8 first, then the system encoding, then Latin-1,
 * which has a character for every byte.
 */
#include "TextFile.h"

#include "LibraryError.h"

#include <QFile>
#include <QStringDecoder>

QStringList TextFile::readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw LibraryError(QStringLiteral("File %1 tidak dapat dibuka: %2").arg(path, f.errorString()), 53);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw LibraryError(QStringLiteral("File %1 tidak dapat dibaca: %2").arg(path, f.errorString()), 57);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        QStringDecoder latin(QStringDecoder::System); // the platform's default
        // Decodes all bytes again from the start, so one text never mixes two encodings.
        text = latin(bytes);
        if (latin.hasError())
            text = QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // "a\nb\n" splits into "a", "b" and an empty part, which is dropped; an empty file gives an
    // empty list.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line opens no line of its own
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}
