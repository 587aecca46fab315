#pragma once
#include <QSqlDatabase>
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
    Connection(const QString &file, bool readOnly);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    QSqlDatabase db() const;

private:
    QString m_name;
};

// A file created empty and exclusively (never over an existing one) that is
// removed again unless release() was called, e.g. after it was renamed.
class ScratchFile
{
public:
    explicit ScratchFile(const QString &path);
    ~ScratchFile();
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;
    // A hidden, uniquely named file in folder, named after the file it becomes.
    static QString uniqueName(const QString &folder, const QString &finalName);
    QString path() const { return m_path; }
    void release() { m_released = true; }

private:
    QString m_path;
    bool m_released = false;
};

// A consistent copy of source (opened read-only) written into target, which
// must be missing or empty.
void vacuumInto(const QString &source, const QString &target);
// PRAGMA integrity_check on file; throws unless it answers "ok".
void checkIntegrity(const QString &file);
// Flushes a file (or a folder's entries) to the disk.
void syncFile(const QString &file);
void syncFolder(const QString &folder);
// Moves from onto to in one step, replacing what is there.
void renameReplacing(const QString &from, const QString &to);
// Moves from onto to, refusing when to already exists.
void renameNoReplace(const QString &from, const QString &to);
// True when anything is at path: a file, a folder, even a dangling link.
bool pathTaken(const QString &path);

} // namespace SqliteFileCopy
