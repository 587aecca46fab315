/*
 * Turns a file's bytes into lines of text: readLines() chains readAll(), decode() and
 * splitLines(), with systemCodePage() as the fallback for bytes that are not UTF-8.
 */
#include "library/core/TextFile.h"

#include "library/core/LibraryError.h"

#include <QFile>
#include <QStringDecoder>

namespace {
// The platform's default code page; Latin-1 where that cannot read the bytes.
QString systemCodePage(const QByteArray &bytes)
{
    QStringDecoder system(QStringDecoder::System);
    const QString text = system(bytes);
    // Latin-1 gives every byte a character, so this last resort cannot fail.
    return system.hasError() ? QString::fromLatin1(bytes) : text;
}
} // namespace

QByteArray TextFile::readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw LibraryError(QStringLiteral("File %1 tidak dapat dibuka: %2").arg(path, f.errorString()), 53);
    const QByteArray bytes = f.readAll();
    // readAll() can return part of the file after an error, so the state is checked before the
    // bytes are used.
    if (f.error() != QFileDevice::NoError)
        throw LibraryError(QStringLiteral("File %1 tidak dapat dibaca: %2").arg(path, f.errorString()), 57);
    return bytes;
}

QString TextFile::decode(const QByteArray &bytes, QString (*fallback)(const QByteArray &), bool *fellBack)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of holding it
    // back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    const bool invalid = utf8.hasError();
    if (invalid)
        text = fallback(bytes);
    if (fellBack)
        *fellBack = invalid;
    // Done after the fallback, so its text loses the mark too.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList TextFile::splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\r\nb\n" splits into "a\r", "b" and "", and ends as "a" and "b"; an empty text gives no
    // lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

QStringList TextFile::readLines(const QString &path)
{
    return splitLines(decode(readAll(path), &systemCodePage));
}

// Meant for single lines: a CR or LF counts as a control character.
bool TextFile::hasControl(QStringView text)
{
    for (const QChar c : text)
        if (isControl(c.unicode()))
            return true;
    return false;
}

QString TextFile::lineRefusal(const QString &fileName, int line)
{
    return QStringLiteral("File %1 Tidak Valid (Baris Ke: %2)").arg(fileName).arg(line);
}
