#pragma once
#include <QCryptographicHash>
#include <QString>

// Stored passwords: a salted PBKDF2-SHA256 hash in a self-describing form,
// "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>". Rows written by
// older versions may still hold the password itself; verify() accepts both.
namespace PasswordHash {
constexpr int Iterations = 120000;

QString hash(const QString &password); // a fresh random salt every time
bool isHash(const QString &stored);    // true when stored has the hash form
// True when password matches stored: a hash it verifies, or a stored plain
// text equal to it. A Null stored value never matches.
bool verify(const QString &password, const QString &stored, bool storedIsNull = false);

// PBKDF2 (RFC 8018) over HMAC with `algorithm`: `length` bytes of key.
QByteArray pbkdf2(QCryptographicHash::Algorithm algorithm, const QByteArray &password, const QByteArray &salt,
                  int iterations, int length);
} // namespace PasswordHash
