#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The file-level building blocks of the database maintenance: private SQLite
// connections, copies taken through SQLite, their check, and atomic renames.
// Every failure throws LibraryError with a description a window can show.
namespace SqliteFileCopy {

// A connection of its own on one file, closed and removed when it goes.
// Read-only connections never create a file that is missing.
class Connection
{
public:
    // A failure to open names shownAs (the file itself when empty).
    Connection(const QString &file, bool readOnly, const QString &shownAs = QString());
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    QSqlDatabase db() const;

private:
    QString m_name;
};

// A work file: created empty and exclusively (never over an existing one),
// held by this run while it lives (see heldByRun), and removed again with its
// journal unless release() was called, e.g. after it was renamed. Failures name
// shownAs, the file the user knows, never a hidden work file.
class ScratchFile
{
public:
    ScratchFile(const QString &path, const QString &shownAs);
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;
    // A hidden, uniquely named file in folder, named after the file it becomes
    // and the kind of work it is for: ".<finalName>.<kind>-<tag>.tmp".
    static QString uniqueName(const QString &folder, const QString &finalName, const QString &kind);
    QString path() const { return m_path; }
    QString shownAs() const { return m_shownAs; }
    // Keeps the file and lets go of it.
    void release();

private:
    void unlock();
    QString m_path;
    QString m_shownAs;
    int m_lock = -1;
    bool m_released = false;
};

// True while a run of this program (in this process or another) holds the
// work file at path.
bool heldByRun(const QString &path);
// Removes what earlier runs left of the work files of kind in folder, with
// their journals: names that uniqueName gives (for finalName, or for any file
// when finalName is empty) that no run holds now. Never another file.
void removeLeftovers(const QString &folder, const QString &kind, const QString &finalName = QString());

// The description of a failure on the file the user knows as shownAs: a full
// disk in the program's words, anything else as what (with %1 for the file)
// followed by the system's own words.
QString failureText(const QSqlDatabase &db, const QSqlError &error, const QString &shownAs, const QString &what);
QString failureText(int systemError, const QString &shownAs, const QString &what);
// True when a description tells of a full disk.
bool isDiskFull(const QString &description);

// Error numbers of a damaged file: the one checked, or the source of a copy.
enum Error { DamagedFile = 4105, DamagedSource = 4109 };
// "File [<shownAs>] rusak atau bukan database program ini".
QString damagedText(const QString &shownAs);

// A consistent copy of source (opened read-only) written into the work file.
// A source the engine finds damaged is refused as DamagedSource, naming it.
void vacuumInto(const QString &source, const ScratchFile &target);
// The same into the empty file at target, failures naming shownAs.
void vacuumInto(const QString &source, const QString &target, const QString &shownAs);
// PRAGMA integrity_check on file; throws unless it answers "ok": DamagedFile
// naming shownAs (the file itself when empty), with the engine's findings left
// out. The damage is noted (EngineFailure::noteDamaged).
void checkIntegrity(const QString &file, const QString &shownAs = QString());
// The bytes of source as they are into the work file, under a read lock where
// the file still gives one: the copy of a damaged database for whoever can
// recover it.
void copyAsItIs(const QString &source, const ScratchFile &target);
// Flushes a file (or a folder's entries) to the disk.
void syncFile(const QString &file, const QString &shownAs = QString());
void syncFolder(const QString &folder);
// Moves from onto to in one step, replacing what is there.
void renameReplacing(const QString &from, const QString &to);
// Moves from onto to, refusing when to already exists.
void renameNoReplace(const QString &from, const QString &to);
// True when anything is at path: a file, a folder, even a dangling link.
bool pathTaken(const QString &path);

} // namespace SqliteFileCopy
