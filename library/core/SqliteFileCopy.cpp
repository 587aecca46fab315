/*
 * Makes copies of database files, checks them and moves them into place. The usual path is a
 * ScratchFile made at a uniqueName(), filled by vacuumInto() or copyAsItIs(), then renamed and let
 * go with release(); until release() its destructor deletes the file at the work path. Database
 * work goes through a Connection, which is hardened on opening and has a name of its own, so it
 * never meets another connection of the program. Failures from the engine and from the system meet
 * in the two failureText() functions, which put them into words for the user.
 */
#include "library/core/SqliteFileCopy.h"

#include "library/core/DataSource.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/SafeWrite.h"
#include "library/core/SqliteEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace SqliteFileCopy {
namespace {
std::filesystem::path fsPath(const QString &p)
{
    return std::filesystem::path(QFile::encodeName(p).toStdString());
}

// The system error of the engine's last failed file operation on db.
int engineErrno(const QSqlDatabase &db)
{
    sqlite3 *engine = SqliteEngine::handle(db);
    return engine ? sqlite3_system_errno(engine) : 0;
}

// Whole names of the work files uniqueName gives, with their journals.
QRegularExpression leftoverPattern(const QString &kind, const QString &finalName)
{
    const QString name = finalName.isEmpty() ? QStringLiteral(".+") : QRegularExpression::escape(finalName);
    // Group 1 is the final name and group 2 the journal's ending, empty for the work file itself.
    // For the kind "copy" and the name "a.db" it matches ".a.db.copy-0123456789ab.tmp" and the
    // same name with "-journal". It has to follow uniqueName() in every part.
    return QRegularExpression(
        QStringLiteral("^\\.(%1)\\.%2-[0-9a-f]{12}\\.tmp(-journal)?$").arg(name, QRegularExpression::escape(kind)));
}

} // namespace

Connection::Connection(const QString &file, bool readOnly, const QString &shownAs)
    : m_name(QStringLiteral("zz_maint_") + QUuid::createUuid().toString(QUuid::Id128))
{
    // A constructor that throws gets no destructor call, so the connection has to be taken out of
    // Qt's list here. That happens after the block, once the local QSqlDatabase is gone.
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(DataSource::statementWait());
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") + wait : wait);
        if (!db.open())
            error = EngineFailure::cause(db.lastError());
        else if (!SqliteEngine::harden(db))
            error = QStringLiteral("mesin database tidak dapat membukanya dengan aman");
        if (!error.isEmpty())
            db.close();
    }
    if (!error.isEmpty()) {
        QSqlDatabase::removeDatabase(m_name);
        throw LibraryError(
            QStringLiteral("File [%1] tidak dapat dibuka: %2").arg(shownAs.isEmpty() ? file : shownAs, error), 4101);
    }
}

// Queries on db() must be gone before this runs. The functions here declare the Connection before
// the query, so that the query is destroyed first.
Connection::~Connection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

ScratchFile::ScratchFile(const QString &path, const QString &shownAs) : m_path(path), m_shownAs(shownAs)
{
    const QString cannot = QStringLiteral("File [%1] tidak dapat dibuat");
#ifdef Q_OS_UNIX
    // The lock on the file holds it for this run; it goes with the process, so
    // a run that was killed holds nothing and its file is a leftover.
    m_lock = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_lock < 0) {
        // errno is saved at once, since later calls may change it.
        const int e = errno;
        m_released = true; // not ours: never remove what was there before
        throw LibraryError(failureText(e, m_shownAs, cannot), 4102);
    }
    SafeWrite::hold(m_lock);
#else
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_released = true;
        throw LibraryError(cannot.arg(m_shownAs) + QStringLiteral(": ") + f.errorString(), 4102);
    }
#endif
}

ScratchFile::~ScratchFile()
{
    if (!m_released) {
        QFile::remove(m_path);
        QFile::remove(m_path + QStringLiteral("-journal"));
    }
    unlock(); // only once the file is gone, so that nobody takes it for a leftover
}

void ScratchFile::release()
{
    // After a rename the old path is no longer this object's to delete; the flag keeps the
    // destructor from touching it or its journal.
    m_released = true;
    unlock();
}

void ScratchFile::unlock()
{
#ifdef Q_OS_UNIX
    if (m_lock >= 0)
        ::close(m_lock);
#endif
    // Back to -1, so that the destructor's call after release() does not close the same number
    // again, which may by then belong to another open file.
    m_lock = -1;
}

QString ScratchFile::uniqueName(const QString &folder, const QString &finalName, const QString &kind)
{
    // The first twelve hexadecimal digits of the identifier, the length leftoverPattern() asks
    // for.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    return QDir(folder).filePath(QStringLiteral(".%1.%2-%3.tmp").arg(finalName, kind, tag));
}

bool heldByRun(const QString &path)
{
    return SafeWrite::isHeld(path);
}

void removeLeftovers(const QString &folder, const QString &kind, const QString &finalName)
{
    const QRegularExpression pattern = leftoverPattern(kind, finalName);
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        // A journal is judged by its work file, which is the one that carries the lock: for
        // ".a.db.copy-0123456789ab.tmp-journal" the last eight characters are cut off before
        // asking heldByRun().
        const QString work = dir.filePath(m.captured(0).chopped(m.captured(2).size()));
        if (heldByRun(work))
            continue;
        QFile::remove(dir.filePath(name));
    }
}

// The words must stay the same as the opening of the full-disk text in failureText() below;
// changing one alone would break the recognition.
bool isDiskFull(const QString &description)
{
    // The program's words for a full disk, where only the text is left.
    return description.startsWith(QLatin1String("Ruang Disk Tidak Cukup"));
}

QString failureText(int systemError, const QString &shownAs, const QString &what)
{
    if (SafeWrite::isDiskFull(systemError))
        return QStringLiteral("Ruang Disk Tidak Cukup Untuk File [%1]").arg(shownAs);
    return what.arg(shownAs) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError));
}

namespace {
EngineFailure::Kind kindOf(const QSqlDatabase &db, const QSqlError &error)
{
    bool numeric = false;
    // The driver gives the engine's code as text. When it is a number, it is weighed together with
    // the system error of the last file operation; otherwise the QSqlError alone decides.
    const int code = error.nativeErrorCode().toInt(&numeric);
    return numeric ? EngineFailure::kindOf(code, engineErrno(db)) : EngineFailure::kindOf(error);
}

// Notes the damage under the real path but names shownAs to the user, so a hidden work file does
// not turn up in the message.
[[noreturn]] void refuseDamaged(const QString &file, const QString &shownAs, int number)
{
    EngineFailure::noteDamaged(file);
    throw LibraryError(damagedText(shownAs.isEmpty() ? file : shownAs), number);
}
} // namespace

QString failureText(const QSqlDatabase &db, const QSqlError &error, const QString &shownAs, const QString &what)
{
    const EngineFailure::Kind kind = kindOf(db, error);
    // Passed on as ENOSPC, so that the full-disk sentence is written in one place only.
    if (kind == EngineFailure::Kind::DiskFull)
        return failureText(ENOSPC, shownAs, what);
    return what.arg(shownAs) + QStringLiteral(": ") + EngineFailure::cause(kind, error.nativeErrorCode().toInt());
}

QString damagedText(const QString &shownAs)
{
    return QStringLiteral("File [%1] rusak atau bukan database program ini").arg(shownAs);
}

void vacuumInto(const QString &source, const ScratchFile &target)
{
    vacuumInto(source, target.path(), target.shownAs());
}

void vacuumInto(const QString &source, const QString &target, const QString &shownAs)
{
    // Asked before opening, so that a missing source gets its own message and number 4103 instead
    // of the general failure to open, 4101.
    if (!QFileInfo(source).isFile())
        throw LibraryError(QStringLiteral("File database [%1] tidak ditemukan").arg(source), 4103);
    Connection c(source, true);
    QSqlQuery q(c.db());
    // VACUUM INTO accepts a target that is missing or empty and refuses any other, which is why an
    // untouched ScratchFile will do. Binding the path spares quoting the marks it may contain.
    q.prepare(QStringLiteral("VACUUM INTO ?"));
    q.addBindValue(target);
    if (q.exec())
        return;
    // The engine reads the source and writes the copy: damage and another
    // program's lock are the source's, anything else the copy's.
    const EngineFailure::Kind kind = kindOf(c.db(), q.lastError());
    if (kind == EngineFailure::Kind::Damaged)
        refuseDamaged(source, QString(), DamagedSource);
    if (kind == EngineFailure::Kind::Busy)
        throw LibraryError(QStringLiteral("Database [%1] sedang dipakai program lain, silahkan ulangi").arg(source),
                           4111);
    throw LibraryError(
        failureText(c.db(), q.lastError(), shownAs, QStringLiteral("Salinan database ke [%1] gagal dibuat")), 4104);
}

void checkIntegrity(const QString &file, const QString &shownAs)
{
    const QString named = shownAs.isEmpty() ? file : shownAs;
    Connection c(file, true, named);
    QSqlQuery q(c.db());
    bool ok = q.exec(QStringLiteral("PRAGMA integrity_check"));
    QStringList findings;
    while (ok && q.next())
        findings << q.value(0).toString();
    // next() gives false at the end of the rows and on an error alike; only lastError() tells a
    // check that broke off from one that finished.
    if (ok && q.lastError().isValid())
        ok = false;
    // A check that could not run for another reason, such as a lock, is reported as failed without
    // noting the file as damaged, though the error number is the same.
    if (!ok && kindOf(c.db(), q.lastError()) != EngineFailure::Kind::Damaged)
        throw LibraryError(failureText(c.db(), q.lastError(), named, QStringLiteral("Pemeriksaan file [%1] gagal")),
                           DamagedFile);
    // The engine's findings ("Rowid … out of order") are for whoever repairs
    // the file, not for its owner.
    if (!ok || findings != QStringList{QStringLiteral("ok")})
        refuseDamaged(file, named, DamagedFile);
}

void copyAsItIs(const QString &source, const ScratchFile &target)
{
    const QString cannot = QStringLiteral("File [%1] tidak dapat dibuat");
    // A read lock for the copy, so that no other user's change lands halfway;
    // a header too damaged to be read takes none, and nobody else can use
    // such a file either.
    Connection c(source, true);
    QSqlQuery lock(c.db());
    // BEGIN alone takes no lock in SQLite; the first read does, and the open transaction then
    // keeps it until the connection closes at the end of the function.
    if (lock.exec(QStringLiteral("BEGIN")))
        lock.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
#ifdef Q_OS_UNIX
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw LibraryError(failureText(errno, source, QStringLiteral("File [%1] tidak dapat dibaca")), 4110);
    // Opened without O_CREAT, because the ScratchFile has already made the file and holds it.
    const int out = ::open(QFile::encodeName(target.path()).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    int error = out < 0 ? errno : 0;
    bool readFailed = false;
    std::vector<char> buffer(1 << 20);
    while (!error) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        // A call interrupted by a signal has read nothing and is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            readFailed = n < 0;
            break;
        }
        // write() may take less than it was given: of 1000 bytes it may take 600, and the next
        // round offers the 400 from done = 600 on. An interrupted write matches none of the
        // branches and is tried again; one that takes nothing counts as a full disk, or the loop
        // would never end.
        for (ssize_t done = 0; done < n && !error;) {
            const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
            if (w < 0 && errno != EINTR)
                error = errno;
            else if (w == 0)
                error = ENOSPC;
            else if (w > 0)
                done += w;
        }
    }
    ::close(in);
    // Some file systems report a failed write only on closing, so the result counts, but it does
    // not replace an earlier error.
    if (out >= 0 && ::close(out) != 0 && !error)
        error = errno;
    // The flag settles which file is to blame, since `error` alone does not tell reading from
    // writing.
    if (readFailed)
        throw LibraryError(failureText(error, source, QStringLiteral("File [%1] tidak dapat dibaca")), 4110);
    if (error)
        throw LibraryError(failureText(error, target.shownAs(), cannot), 4102);
#else
    // QFile::copy() does not overwrite, so the empty work file has to go first.
    if (!QFile::remove(target.path()) || !QFile::copy(source, target.path()))
        throw LibraryError(cannot.arg(target.shownAs()), 4102);
#endif
}

void syncFile(const QString &file, const QString &shownAs)
{
    const QString named = shownAs.isEmpty() ? file : shownAs;
    if (const int e = SafeWrite::syncFile(file))
        throw LibraryError(failureText(e, named, QStringLiteral("File [%1] tidak dapat disimpan ke disk")), 4106);
}

// A rename changes the folder's entries, not the file, so it is sure to outlast a power cut only
// once the folder is flushed too: syncFile() belongs before the rename, this after it.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    // Best effort: some file systems cannot flush a folder.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

void renameReplacing(const QString &from, const QString &to)
{
    if (const int e = SafeWrite::renameOnto(from, to))
        throw LibraryError(failureText(e, to, QStringLiteral("File [%1] tidak dapat diganti")), 4107);
}

void renameNoReplace(const QString &from, const QString &to)
{
    const int e = SafeWrite::renameOnto(from, to, false);
    // A name already taken has its own number, 4108, so that a caller can tell it from a rename
    // that failed, 4107.
    if (e == EEXIST)
        throw LibraryError(QStringLiteral("File [%1] sudah ada").arg(to), 4108);
    if (e)
        throw LibraryError(failureText(e, to, QStringLiteral("File [%1] tidak dapat dibuat")), 4107);
}

bool pathTaken(const QString &path)
{
    std::error_code ec;
    // symlink_status() looks at the link itself rather than at what it points to, which is how a
    // dangling link counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(fsPath(path), ec));
}

} // namespace SqliteFileCopy
