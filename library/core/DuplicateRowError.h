#pragma once
#include "library/core/LibraryError.h"

class QSqlError;
struct sqlite3;

// The database refused a row because it would repeat another row's key (a unique
// index or primary key). Its description names what is repeated in the words of
// the document table (a certificate's number in use, an NTPP, a PBK number).
// Windows that rely on the database's own refusal catch this type apart from
// every other failure.
class DuplicateRowError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
    // "Nomor Bukti <number> Telah Dipakai, Silahkan Ganti Nomor Bukti"; an
    // empty number reads "Tersebut", as a certificate window's save says it.
    static QString numberInUse(const QString &noBukti = QString());
};

// Another user's change held the database longer than a statement waits for it
// (the database busy or locked): the statement did nothing, and the same
// action may be tried again.
class BusyError : public DatabaseError
{
public:
    BusyError();
    static const QString Text; // "Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi"
};

// Throws BusyError for a busy or locked database, DuplicateRowError for a key
// violation, DatabaseError for anything else.
[[noreturn]] void throwSqlError(const QSqlError &error);
// The same from the engine's result code `rc` on `db`; `number` is the number
// of the row a duplicate refused, when the caller knows it; `context` follows
// any other failure's text.
[[noreturn]] void throwSqliteError(sqlite3 *db, int rc, const QString &context = QString(),
                                   const QString &number = QString());
bool isDuplicateKey(const QSqlError &error);
