#pragma once
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"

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
