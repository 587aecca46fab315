/*
 * Takes the write bits off a path in the constructor, adds the immutable attribute when the
 * process is root, and puts both back in the destructor. A path that stat cannot reach is left
 * alone: ok() stays false and m_mode stays 0, so the destructor changes nothing.
 */
#include "tests/support/ReadOnlyPath.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

ReadOnlyPath::ReadOnlyPath(const QString &path) : m_path(path)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::stat(p.constData(), &st) != 0)
        return;
    m_mode = st.st_mode & 07777;
    ::chmod(p.constData(), S_ISDIR(st.st_mode) ? 0555 : 0444);
    if (::geteuid() == 0)
        m_immutable = setImmutable(true);
    m_ok = ::geteuid() != 0 || m_immutable;
}

ReadOnlyPath::~ReadOnlyPath()
{
    // The attribute goes first, as chmod fails on an immutable file.
    if (m_immutable)
        setImmutable(false);
    if (m_mode)
        ::chmod(QFile::encodeName(m_path).constData(), m_mode);
}

bool ReadOnlyPath::setImmutable(bool on) const
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
