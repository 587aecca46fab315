#pragma once
#include "library/core/LibraryError.h"

#include <QString>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;
struct sqlite3;

// What the database engine's refusals mean to the person at the keyboard. Every
// statement's failure and the opening of a connection pass through here: what
// happened and what to do, in the program's words, with the database file
// named where it is about the file. The engine's own text never becomes a
// description.
namespace EngineFailure {

enum class Kind {
    Busy,       // another user's change holds the database
    Duplicate,  // a row would repeat another row's key
    DiskFull,   // no room left on the disk (or the quota)
    Damaged,    // the file is damaged or no database at all
    ReadOnly,   // the file or its folder may not be written
    CannotOpen, // the file (or its journal) cannot be opened
    DiskError,  // the disk failed a read or a write
    NoMemory,
    TooLarge, // a running total would pass what a total holds (PeriodTotals' guard)
    Refused,  // anything else the engine refused
};

// The kind of an engine result code (primary or extended), with the system
// error that came with it (0 when none).
Kind kindOf(int code, int systemError = 0);
// The kind of a failure known by its driver's error alone.
Kind kindOf(const QSqlError &error);

// The description a statement's failure of that kind gives on the database
// `file`; `code` is the engine's result code, named only for a refusal.
QString text(Kind kind, const QString &file, int code = 0);
// The description when opening the database `file` fails that way.
QString openingText(Kind kind, const QString &file, int code = 0);
// A short cause for the maintenance's file messages ("file rusak atau bukan
// database program ini"), in lower case to follow "<what>: ".
QString cause(Kind kind, int code = 0);
// The same for a failure known by its error alone.
QString cause(const QSqlError &error);

// A database file beside which the engine finds a change left unfinished:
// its rollback journal is there, not empty and not zeroed (a journal whose
// first byte is zero the engine ignores). One that cannot be read counts.
bool unfinishedChange(const QString &file);
// A database file whose header says it keeps its changes in a write-ahead
// log, which the engine cannot read without writing beside it.
bool writeAheadLog(const QString &file);
// Why the engine on `db` could not read the database `file`, in the words
// that follow "File [<file>] ": another program's lock, a change left
// unfinished that a connection may not finish, a write-ahead log on a medium
// that cannot be written, damage, or the cause() of anything else. Never
// that a readable file is not the program's.
QString unreadableCause(const QSqlDatabase &db, const QSqlError &error, const QString &file);
// openingText() for the first read on `db` failing so: the same two
// obstacles a connection cannot get past named as what they are.
QString openingText(const QSqlDatabase &db, const QSqlError &error, const QString &file);

// Damage the engine has reported. From the first report on, nothing more is
// written to that file in this run: the shared connection on it takes no
// change (the refusal says the file is damaged), and a connection opened on it
// again takes none either. forget() is for a sound file that took its name (a
// restore, a compaction).
void noteDamaged(const QString &file);
bool isDamaged(const QString &file);
void forget(const QString &file);
// The file the engine's connection `db` has open ("main"), empty for none.
QString fileOf(sqlite3 *db);

} // namespace EngineFailure

// A write the running totals' guard refused (Kind::TooLarge): some total of
// a period would have passed what a total holds. Its description names no
// sum; a store that knows its periods names the sum itself (PeriodSums,
// PaymentTotals) while its transaction is still open.
class TotalsGuardError : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

// Throws for the failure of the last statement of `query`: BusyError for a
// busy or locked database, DuplicateRowError for a key violation,
// TotalsGuardError for the totals' guard, DatabaseError in the program's
// words for anything else.
[[noreturn]] void throwSqlError(const QSqlQuery &query);
// The same for a failure on the shared connection known only by its error.
[[noreturn]] void throwSqlError(const QSqlError &error);
// The same from the engine's result code `rc` on `db`; `number` is the number
// of the row a duplicate refused, when the caller knows it.
[[noreturn]] void throwSqliteError(sqlite3 *db, int rc, const QString &number = QString());
bool isDuplicateKey(const QSqlError &error);
