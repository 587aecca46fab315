/*
 * Turns period texts into numbers and answers header lookups for a list that must be open,
 * refusing with LibraryError a text that is no number, a closed list or an unknown field.
 */
#include "library/documents/ListRecord.h"

#include "library/core/LibraryError.h"

namespace {
int number(const QString &text, const char *what, const char *message)
{
    bool ok = false;
    // Blanks around the number are dropped, while an empty text fails the conversion and is
    // refused.
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw LibraryError(QString::fromLatin1(message).arg(QString::fromLatin1(what), text));
    return n;
}
} // namespace

ListRecord::ListRecord(QString notOpen, QString code) : m_notOpen(std::move(notOpen)), m_code(std::move(code)) {}

int ListRecord::periodNumber(const QString &text, const char *what)
{
    return number(text, what, "%1 %2 tidak valid");
}

int ListRecord::paymentPeriodNumber(const QString &text, const char *what)
{
    return number(text, what, "%1 tidak valid: %2");
}

void ListRecord::requireOpen() const
{
    if (!m_open)
        throw LibraryError(m_notOpen);
}

QVariant ListRecord::rsData(const QString &field) const
{
    requireOpen();
    // The hash's own lookup is case-sensitive, so every key is compared until one matches.
    for (auto it = m_header.cbegin(); it != m_header.cend(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    const QString missing = QStringLiteral("Kolom %1 tidak ada pada daftar").arg(field);
    throw LibraryError(m_code.isEmpty() ? missing : missing + QLatin1Char(' ') + m_code);
}
