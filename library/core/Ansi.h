#pragma once
#include <QByteArray>
#include <QString>

// The ANSI code page of the files the program exchanges with other programs
// (Windows-1252). A character the code page lacks is written as "?".
namespace Ansi {
QByteArray encode(const QString &text);
// One UTF-16 unit's byte ("?" where the code page lacks it).
char byteOf(char16_t unit);
QString decode(const QByteArray &bytes);
// The same into `out`, which has room for one character a byte.
void decodeInto(QByteArrayView bytes, QChar *out);
// Text read from an exchange file: UTF-8 when the bytes are valid UTF-8 (plain
// ASCII is both), otherwise the ANSI code page (then *ansi is set); a leading
// byte-order mark is dropped.
QString decodeFile(const QByteArray &bytes, bool *ansi = nullptr);
} // namespace Ansi
