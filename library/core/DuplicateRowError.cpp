#include "library/core/DuplicateRowError.h"

#include "library/core/DocumentCatalog.h"

#include <QSqlError>
#include <sqlite3.h>

const QString BusyError::Text = QStringLiteral("Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi");

BusyError::BusyError() : DatabaseError(Text) {}

QString DuplicateRowError::numberInUse(const QString &noBukti)
{
    return QStringLiteral("Nomor Bukti %1 Telah Dipakai, Silahkan Ganti Nomor Bukti")
        .arg(noBukti.isEmpty() ? QStringLiteral("Tersebut") : noBukti);
}

namespace {
// SQLite's result codes, primary or extended (the low byte is the primary).
bool busy(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool duplicate(int code)
{
    return code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY;
}

// "UNIQUE constraint failed: F113301.NPWP, F113301.KD_FORM, …": the table.
QString tableOf(const QString &databaseText)
{
    const qsizetype from = databaseText.indexOf(QLatin1String(": "));
    const qsizetype dot = from < 0 ? -1 : databaseText.indexOf(QLatin1Char('.'), from);
    return dot < 0 ? QString() : databaseText.mid(from + 2, dot - from - 2).trimmed();
}

// What a repeated key of the table means to the user.
QString duplicateText(const QString &databaseText, const QString &number)
{
    const DocumentTable *t = DocumentCatalog::table(tableOf(databaseText));
    if (!t || t->inUse.isEmpty())
        return QStringLiteral("Data Tersebut Telah Ada");
    if (!t->inUse.contains(QLatin1String("%1")))
        return t->inUse;
    return t->inUse.arg(number.isEmpty() ? QStringLiteral("Tersebut") : number);
}
} // namespace

bool isDuplicateKey(const QSqlError &error)
{
    // SQLite: 2067 (UNIQUE) and 1555 (PRIMARY KEY) as extended codes, 19 as the
    // primary one; other drivers name the violation in their text.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    if (numeric && duplicate(code))
        return true;
    const QString text = error.databaseText();
    return text.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("duplicate"), Qt::CaseInsensitive);
}

void throwSqlError(const QSqlError &error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    if ((numeric && busy(code)) || error.databaseText().contains(QLatin1String("database is locked")) ||
        error.databaseText().contains(QLatin1String("database table is locked")))
        throw BusyError();
    if (isDuplicateKey(error))
        throw DuplicateRowError(duplicateText(error.databaseText(), QString()), 3022);
    throw DatabaseError(error.text());
}

void throwSqliteError(sqlite3 *db, int rc, const QString &context, const QString &number)
{
    if (busy(rc))
        throw BusyError();
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (duplicate(rc) || (db && duplicate(sqlite3_extended_errcode(db))))
        throw DuplicateRowError(duplicateText(text, number), 3022);
    throw DatabaseError(context.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, context));
}
