#pragma once
#include "LibraryError.h"

class QSqlError;

// The database refused a row because it would repeat another row's key (a unique
// index or primary key). Windows that rely on the database's own refusal catch
// this type apart from every other failure.
class DuplicateRowError : public LibraryError
{
public:
    using LibraryError::LibraryError;
};

// Throws DuplicateRowError for a key violation, LibraryError for anything else.
[[noreturn]] void throwSqlError(const QSqlError &error);
bool isDuplicateKey(const QSqlError &error);
