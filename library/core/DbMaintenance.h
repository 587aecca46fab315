#pragma once
#include <QString>

// Work on the database file itself: backup, compaction and restore.
// Every file is first written under a temporary name in its own folder as a
// consistent copy taken through SQLite, checked, and only then moved onto its
// name in one atomic rename: a failure at any step leaves every file the user
// relies on as it was. Failures throw LibraryError with a description to show.
namespace DbMaintenance {

// The compaction's work file, in the database's folder.
inline constexpr const char *WorkFileName = "Backup.mdb";
QString workFile(const QString &database);
// The mark of the compaction's work file: a second name of that same file,
// hidden beside it, held by the run that made it. A "Backup.mdb" is the
// program's own only while its mark names it.
QString compactionMark(const QString &database);

// Absolute path with links resolved; for a file that does not exist yet its
// folder is resolved.
QString canonicalPath(const QString &path);
// True when both names reach the same file.
bool isSameFile(const QString &a, const QString &b);

// Error numbers a window tells apart. ReplacedNotReopened: the new file is in
// place but the shared connection could not be opened on it again.
enum Error { SameFile = 4201, TargetExists = 4202, NotProgramDatabase = 4203, ReplacedNotReopened = 4204 };

// Copies database to target. With replaceExisting false an existing target is
// refused (TargetExists). The live database itself is refused (SameFile).
// The work files that earlier backups left in the target's folder go first;
// so do earlier restores' before a restore. A database the engine finds
// damaged is copied byte for byte as it is (DamagedAsItIs): the copy is
// damaged too, and damagedBackupText says so.
enum class BackupCopy { Checked, DamagedAsItIs };
BackupCopy backup(const QString &database, const QString &target, bool replaceExisting);
QString damagedBackupText(const QString &database, const QString &target);

// The full integrity check of database (read-only). A damaged file throws
// SqliteFileCopy::DamagedFile with the program's words for a damaged
// database and the way out, and takes no change for the rest of the run.
void check(const QString &database);

// Compacts database in place through the work file, checked before it takes
// the database's name. What a killed compaction of this program left (its
// work file with the mark, or the mark alone) is removed; any other
// "Backup.mdb" in the folder (a clerk's file, a copy, half a file; also a
// journal of that name) stops the compaction, named, and stays as it is, as
// does the database. The shared connection is closed for the move and opened
// again.
void compact(const QString &database);

// Throws when source may not replace database: the same file, no file, not a
// database of this program, or one of a newer program version. Opens source
// read-only.
void checkRestoreSource(const QString &source, const QString &database);
// Replaces database by a checked copy of source; the shared connection is
// closed for the move and opened again.
void restore(const QString &source, const QString &database);

} // namespace DbMaintenance
