#include "DuplicateRowError.h"

#include <QSqlError>

bool isDuplicateKey(const QSqlError &error)
{
    // SQLite: 2067 (UNIQUE) and 1555 (PRIMARY KEY) as extended codes, 19 as the
    // primary one; other drivers name the violation in their text.
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("2067") || code == QLatin1String("1555"))
        return true;
    const QString text = error.databaseText();
    return text.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("duplicate"), Qt::CaseInsensitive);
}

void throwSqlError(const QSqlError &error)
{
    const QString text = error.text();
    if (isDuplicateKey(error))
        throw DuplicateRowError(text, 3022);
    throw LibraryError(text);
}
