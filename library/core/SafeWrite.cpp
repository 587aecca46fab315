#include "library/core/SafeWrite.h"

#include "library/core/LibraryError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int ErrorNumber = 75;

const QString CannotCreate = QStringLiteral("File %1 tidak dapat dibuat");
const QString CannotWrite = QStringLiteral("File %1 tidak dapat ditulis");
const QString CannotReplace = QStringLiteral("File %1 tidak dapat diganti");

// The armed fault of the test seam; the count of its step so far.
std::mutex faultLock;
bool faultArmed = false;
SafeWrite::Fault fault;
int faultCount = 0;

// The error the seam gives the step, 0 when it goes on as usual.
int injected(SafeWrite::Step step)
{
    std::lock_guard<std::mutex> lock(faultLock);
    if (!faultArmed || fault.step != step || ++faultCount < fault.nth)
        return 0;
    faultArmed = false;
    return fault.error ? fault.error : EIO;
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// Every byte of `bytes` to fd; 0, or the error that stopped it.
int writeFully(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // nothing taken for a count that is not zero: no room left
        data += n;
        size -= n;
    }
    return 0;
}

// Flushes fd to the disk; a file system that cannot (EINVAL) has nothing to flush.
int syncFd(int fd)
{
    if (const int e = injected(SafeWrite::Step::Sync))
        return e;
    return ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

// Best effort: some file systems cannot flush a folder's entries.
void syncFolder(const QString &folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The description of the system error `error` on the file the user knows as
// `file`: a full disk or quota in the program's words, any other as `what`
// (with %1 for the file) and the system's name of the cause.
QString failureText(int error, const QString &file, const QString &what)
{
    if (SafeWrite::isDiskFull(error))
        return QStringLiteral("Ruang Disk Tidak Cukup Untuk File %1").arg(file);
    return what.arg(file) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error ? error : EIO));
}
} // namespace

bool SafeWrite::isHeld(const QString &path)
{
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

bool SafeWrite::hold(int fd)
{
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

namespace {
// What killed writers of `name` in `folder` left: their new files by the
// name the writer gives them, none that a running writer holds.
void removeLeftovers(const QString &folder, const QString &name)
{
    const QRegularExpression own(QStringLiteral("^\\.%1\\.[0-9a-f]{12}\\.tmp$").arg(QRegularExpression::escape(name)));
    const QDir dir(folder);
    for (const QString &entry : dir.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(entry);
        if (own.match(entry).hasMatch() && !SafeWrite::isHeld(path))
            ::unlink(nativePath(path).constData());
    }
}
} // namespace

bool SafeWrite::isDiskFull(int error)
{
    return error == ENOSPC
#ifdef EDQUOT
           || error == EDQUOT
#endif
        ;
}

SafeWrite::SafeWrite(const QString &target) : m_target(target), m_shown(target)
{
    const QFileInfo info(target);
    // A link stays a link: what it points to gets the new bytes.
    if (info.isSymLink())
        m_target = info.symLinkTarget();
    const QFileInfo real(m_target);
    if (real.isDir())
        throw LibraryError(failureText(EISDIR, m_shown, CannotCreate), ErrorNumber);
    removeLeftovers(real.absolutePath(), real.fileName());
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    m_temp = QDir(real.absolutePath()).filePath(QStringLiteral(".%1.%2.tmp").arg(real.fileName(), tag));
    m_fd = ::open(nativePath(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        const int e = errno;
        m_done = true; // nothing of ours to remove
        throw LibraryError(failureText(e, m_shown, CannotCreate), ErrorNumber);
    }
    hold(m_fd); // held while it is written: no other writer takes it for a leftover
    // An earlier file's access rights go on to the new one.
    struct stat st;
    if (::stat(nativePath(m_target).constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(m_fd, st.st_mode & 07777);
}

SafeWrite::~SafeWrite()
{
    if (!m_done)
        discard();
}

void SafeWrite::discard()
{
    m_done = true;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    ::unlink(nativePath(m_temp).constData());
}

void SafeWrite::fail(int error, const QString &what)
{
    discard();
    throw LibraryError(failureText(error, m_shown, what), ErrorNumber);
}

void SafeWrite::write(QByteArrayView bytes)
{
    if (m_done)
        throw LibraryError(CannotWrite.arg(m_shown) + QStringLiteral(": file sudah ditutup"), ErrorNumber);
    if (bytes.isEmpty())
        return;
    if (const int e = injected(Step::Write)) {
        writeFully(m_fd, bytes.data(), bytes.size() / 2);
        fail(e, CannotWrite);
    }
    if (const int e = writeFully(m_fd, bytes.data(), bytes.size()))
        fail(e, CannotWrite);
    m_written += bytes.size();
}

void SafeWrite::commit()
{
    if (m_done)
        throw LibraryError(CannotWrite.arg(m_shown) + QStringLiteral(": file sudah ditutup"), ErrorNumber);
    if (const int e = syncFd(m_fd))
        fail(e, CannotWrite);
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        fail(errno, CannotWrite);
    if (qint64(st.st_size) != m_written) {
        discard();
        throw LibraryError(QStringLiteral("File %1 tidak tertulis lengkap (%2 dari %3 byte)")
                               .arg(m_shown)
                               .arg(qint64(st.st_size))
                               .arg(m_written),
                           ErrorNumber);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno, CannotWrite);
    if (const int e = renameOnto(m_temp, m_target))
        fail(e, CannotReplace);
    m_done = true;
}

void SafeWrite::writeAll(const QString &target, QByteArrayView bytes)
{
    SafeWrite out(target);
    out.write(bytes);
    out.commit();
}

int SafeWrite::syncFile(const QString &file)
{
    const int fd = ::open(nativePath(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int e = syncFd(fd);
    ::close(fd);
    return e;
}

int SafeWrite::renameOnto(const QString &from, const QString &to, bool replace)
{
    if (const int e = injected(Step::Rename))
        return e;
    const QByteArray a = nativePath(from), b = nativePath(to);
    if (!replace) {
        // A hard link fails at once when the name is taken; where the file
        // system has no links, test and rename instead.
        if (::link(a.constData(), b.constData()) == 0) {
            ::unlink(a.constData());
            syncFolder(QFileInfo(to).absolutePath());
            return 0;
        }
        struct stat st;
        if (errno == EEXIST || ::lstat(b.constData(), &st) == 0)
            return EEXIST;
    }
    if (::rename(a.constData(), b.constData()) != 0)
        return errno;
    syncFolder(QFileInfo(to).absolutePath());
    return 0;
}

void SafeWrite::arm(const Fault &f)
{
    std::lock_guard<std::mutex> lock(faultLock);
    fault = f;
    faultCount = 0;
    faultArmed = true;
}

void SafeWrite::disarm()
{
    std::lock_guard<std::mutex> lock(faultLock);
    faultArmed = false;
}
