/*
 * Turns a password into a text of four parts joined by "$" and checks a password against such a
 * text. Hashing and checking share one derivation, but the check takes the iteration count and
 * salt from the stored text, so a row made with another count than the present one still matches.
 * A single parser decides what has the hash form, both for the check and for the question whether
 * a text is a hash.
 */
#include "library/core/PasswordHash.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>
#include <QtEndian>

namespace {
const QLatin1String Prefix("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
// A stored value asking for more than this is not one of ours; refusing it
// keeps a doctored row from stalling the log-in.
constexpr int MaxIterations = 10000000;

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool parse(const QString &stored, Parsed *out)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != Prefix)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxIterations)
        return false;
    const auto opts = QByteArray::AbortOnBase64DecodingErrors;
    // Strict decoding makes one stray character spoil the whole value instead of being skipped.
    // The salt may have any length but zero; the key must have 32 bytes, as derive makes that
    // many.
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), opts);
    const auto key = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), opts);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.size() != KeyBytes)
        return false;
    if (out) {
        out->iterations = iterations;
        out->salt = salt.decoded;
        out->key = key.decoded;
    }
    return true;
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return PasswordHash::pbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, KeyBytes);
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // Unequal lengths leave a bit set from the start (3 ^ 5 is 6), so a text that merely begins
    // like the other never passes.
    unsigned diff = unsigned(a.size() ^ b.size());
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        diff |= unsigned(quint8(a.at(i)) ^ quint8(b.at(i)));
    return diff == 0;
}
} // namespace

QString PasswordHash::hash(const QString &password)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // fillRange counts 32-bit words: 16 bytes are four of them. SaltBytes must stay a multiple of
    // 4, or its last bytes would be left unset.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    const QByteArray key = derive(password, salt, Iterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Prefix)
        .arg(Iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool PasswordHash::isHash(const QString &stored)
{
    return parse(stored, nullptr);
}

bool PasswordHash::verify(const QString &password, const QString &stored, bool storedIsNull)
{
    if (storedIsNull)
        return false;
    Parsed p;
    if (parse(stored, &p))
        return sameBytes(derive(password, p.salt, p.iterations), p.key);
    // An older row holding the password itself.
    return sameBytes(password.toUtf8(), stored.toUtf8());
}

QByteArray PasswordHash::pbkdf2(QCryptographicHash::Algorithm algorithm, const QByteArray &password,
                                const QByteArray &salt, int iterations, int length)
{
    if (iterations < 1 || length < 1)
        return {};
    QMessageAuthenticationCode hmac(algorithm, password);
    QByteArray key;
    key.reserve(length);
    // Block i is U1 ^ U2 ^ … ^ Uc, U1 = HMAC(salt || INT(i)), Uj = HMAC(Uj-1).
    for (quint32 block = 1; key.size() < length; ++block) {
        char index[4];
        // The block's number enters the HMAC as four bytes, highest first, counted from 1: block 1
        // is 00 00 00 01.
        qToBigEndian(block, index);
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(index, 4);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            // reset drops the message but keeps the password as the key, so one object serves
            // every round.
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype b = 0; b < t.size(); ++b)
                t[b] = char(t.at(b) ^ u.at(b));
        }
        key += t;
    }
    // Whole blocks were appended, so the key may be too long: 40 bytes over SHA-256 take two
    // blocks of 32, and 64 are cut to 40.
    key.truncate(length);
    return key;
}
