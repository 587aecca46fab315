/*
 * Writes each note as one timed line to a log beside the default database, making the folder
 * first. An overfull log is renamed before the opening, so the line that would pass the limit
 * begins the new one. A line that cannot be appended goes to stderr, and the caller is not told.
 */
#include "library/core/ProgramLog.h"

#include "library/core/DataSource.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 MaxBytes = 1 << 20;

// The note on one line: a line break or another control character in it
// becomes a blank.
QByteArray lineOf(const QString &text)
{
    QString t = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text;
    for (QChar &c : t)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            c = QLatin1Char(' ');
    return t.toUtf8() + '\n';
}

bool append(const QString &path, const QByteArray &line)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // lstat looks at the name itself, not at what a link leads to, so only a regular file is
    // renamed. The coming line counts too: 1048500 bytes and a line of 100 pass 1048576.
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size + line.size() > MaxBytes)
        ::rename(name.constData(), QFile::encodeName(path + QStringLiteral(".1")).constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // One write of the whole line: appended notes of two runs never interleave.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size());
    // close comes first in the condition, so the descriptor is given back even after a failed
    // write.
    return ::close(fd) == 0 && ok;
}
} // namespace

QString ProgramLog::path()
{
    return QFileInfo(DataSource::defaultDatabasePath()).dir().filePath(QStringLiteral("SPT Zuzo PPh.log"));
}

void ProgramLog::note(const QString &text)
{
    const QByteArray line = lineOf(text);
    const QString file = path();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!append(file, line))
        std::fprintf(stderr, "%s", line.constData());
}
