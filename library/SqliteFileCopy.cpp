/*
 * Opens SQLite files on private connections, copies and checks them, and moves finished files into
 * place. Together the pieces let a caller replace a database without exposing a half-written one:
 * reserve a scratch file, fill it with vacuumInto(), check and sync it, rename it, then sync the
 * folder. The ScratchFile has to be released after the rename, or its destructor still removes
 * whatever is at the old path.
 */
#include "SqliteFileCopy.h"

#include "LibraryError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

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

QString systemText(const std::error_code &ec)
{
    return QString::fromLocal8Bit(ec.message().c_str());
}
} // namespace

Connection::Connection(const QString &file, bool readOnly)
    : m_name(QStringLiteral("zz_maint_") + QUuid::createUuid().toString(QUuid::Id128))
{
    // The error text lives outside the inner block because db and q must be destroyed before
    // removeDatabase(), which expects no handle or query to be using the connection.
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            error = db.lastError().text();
        else {
            QSqlQuery q(db);
            // Waits up to 5 seconds for another connection's lock instead of failing at once.
            q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        }
    }
    if (!error.isEmpty()) {
        // The destructor does not run for a constructor that throws, so the name is removed here.
        QSqlDatabase::removeDatabase(m_name);
        throw LibraryError(QStringLiteral("File [%1] tidak dapat dibuka: %2").arg(file, error), 4101);
    }
}

Connection::~Connection()
{
    {
        // Passing false fetches the connection without reopening it. Queries made on db() must be
        // gone by now; in vacuumInto() the query is declared after the connection and so is
        // destroyed first.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

ScratchFile::ScratchFile(const QString &path) : m_path(path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_released = true; // not ours: never remove what was there before
        throw LibraryError(QStringLiteral("File [%1] tidak dapat dibuat: %2").arg(path, f.errorString()), 4102);
    }
    f.close();
}

ScratchFile::~ScratchFile()
{
    if (m_released)
        return;
    QFile::remove(m_path);
    // SQLite's rollback journal can stay beside the file when a write is cut short.
    QFile::remove(m_path + QStringLiteral("-journal"));
}

QString ScratchFile::uniqueName(const QString &folder, const QString &finalName)
{
    // Twelve hex digits of a random id, so data.db gives a name like .data.db.3f9a0c41d27e.tmp. In
    // the final file's own folder, the later rename stays within one file system.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    return QDir(folder).filePath(QStringLiteral(".%1.%2.tmp").arg(finalName, tag));
}

void vacuumInto(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        throw LibraryError(QStringLiteral("File database [%1] tidak ditemukan").arg(source), 4103);
    Connection c(source, true);
    QSqlQuery q(c.db());
    // The target is bound as a value, so quotes in a path need no escaping.
    q.prepare(QStringLiteral("VACUUM INTO ?"));
    q.addBindValue(target);
    if (!q.exec())
        throw LibraryError(
            QStringLiteral("Salinan database ke [%1] gagal dibuat: %2").arg(target, q.lastError().text()), 4104);
}

void checkIntegrity(const QString &file)
{
    Connection c(file, true);
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        throw LibraryError(QStringLiteral("Pemeriksaan file [%1] gagal: %2").arg(file, q.lastError().text()), 4105);
    QStringList findings;
    while (q.next())
        findings << q.value(0).toString();
    // A sound file answers with the single row "ok". Anything else throws, an empty answer
    // included, and the message quotes at most three findings.
    if (findings != QStringList{QStringLiteral("ok")})
        throw LibraryError(
            QStringLiteral("File [%1] rusak: %2").arg(file, findings.mid(0, 3).join(QStringLiteral("; "))), 4105);
}

void syncFile(const QString &file)
{
#ifdef Q_OS_UNIX
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw LibraryError(QStringLiteral("File [%1] tidak dapat dibuka: %2").arg(file, f.errorString()), 4106);
    // EINVAL says that this kind of file cannot be synced, which is let pass.
    if (::fsync(f.handle()) != 0 && errno != EINVAL)
        throw LibraryError(QStringLiteral("File [%1] tidak dapat disimpan ke disk: %2")
                               .arg(file, QString::fromLocal8Bit(std::strerror(errno))),
                           4106);
#else
    Q_UNUSED(file);
#endif
}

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
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec)
        throw LibraryError(QStringLiteral("File [%1] tidak dapat diganti: %2").arg(to, systemText(ec)), 4107);
}

void renameNoReplace(const QString &from, const QString &to)
{
    // A hard link fails at once when the name is taken; where the file system
    // has no links, test and rename instead.
    std::error_code ec;
    std::filesystem::create_hard_link(fsPath(from), fsPath(to), ec);
    if (!ec) {
        // Both names now lead to the same file; dropping the old one completes the move.
        std::filesystem::remove(fsPath(from), ec);
        return;
    }
    // A file system without links reports some other error even when the name is taken, and on
    // Unix the rename below would replace that file.
    if (ec == std::errc::file_exists || pathTaken(to))
        throw LibraryError(QStringLiteral("File [%1] sudah ada").arg(to), 4108);
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec)
        throw LibraryError(QStringLiteral("File [%1] tidak dapat dibuat: %2").arg(to, systemText(ec)), 4107);
}

bool pathTaken(const QString &path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(fsPath(path), ec));
}

} // namespace SqliteFileCopy
