#include "library/core/DbMaintenance.h"

#include "library/core/DataSource.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/SafeWrite.h"
#include "library/core/Schema.h"
#include "library/core/SchemaCheck.h"
#include "library/core/SqliteFileCopy.h"
#include "library/core/ValueCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace SqliteFileCopy;

namespace {
void requireDatabaseName(const QString &database)
{
    if (database.trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Lokasi database belum ditentukan (nilai DBQ data source dbRArIvad kosong)"),
                           4210);
}

void requireDatabase(const QString &database)
{
    requireDatabaseName(database);
    if (!QFileInfo(database).isFile())
        throw LibraryError(QStringLiteral("File database [%1] tidak ditemukan").arg(database), 4211);
}

QString folderOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

// A database file keeps its access rights when a new file takes its name; a
// new database gets the owner-only rights the program gives its databases.
void takeRights(const QString &file, const QString &from)
{
    const QFileDevice::Permissions rights =
        QFileInfo(from).isFile() ? QFileInfo(from).permissions() : (QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(file, rights);
}

// A journal or write-ahead log beside the database, with every connection of
// this program closed, means someone else has it open or a crash left changes
// behind: the file must not be replaced under them.
void requireNoSideFiles(const QString &database)
{
    for (const char *suffix : {"-wal", "-journal"}) {
        const QFileInfo side(database + QString::fromLatin1(suffix));
        const bool inUse = QString::fromLatin1(suffix) == QLatin1String("-journal")
                               ? EngineFailure::unfinishedChange(database)
                               : side.exists() && side.size() > 0;
        if (inUse)
            throw LibraryError(QStringLiteral("Database sedang dipakai (ada file [%1]). Tutup program lain yang "
                                              "membuka database tersebut, lalu ulangi.")
                                   .arg(side.filePath()),
                               4212);
    }
}

// Closes the shared connection for the move of a file onto the database and
// opens it again afterwards when it was open.
class SharedConnectionPause
{
public:
    SharedConnectionPause() : m_wasOpen(DataSource::isOpen()) { DataSource::close(); }
    ~SharedConnectionPause()
    {
        if (!m_wasOpen || m_resumed)
            return;
        try {
            DataSource::connection();
        } catch (const LibraryError &) {
            // The failure that brought us here is the one to report.
        }
    }
    void resume()
    {
        m_resumed = true;
        if (!m_wasOpen)
            return;
        try {
            DataSource::connection();
        } catch (const LibraryError &e) {
            throw LibraryError(
                QStringLiteral("Database sudah diganti tetapi tidak dapat dibuka kembali: %1").arg(e.description()),
                DbMaintenance::ReplacedNotReopened);
        }
    }

private:
    bool m_wasOpen;
    bool m_resumed = false;
};

// Moves a finished, checked file onto the database; moved() lets go of it
// once it has the database's name.
void replaceDatabase(const QString &file, const QString &shownAs, const std::function<void()> &moved,
                     const QString &database)
{
    takeRights(file, database);
    syncFile(file, shownAs);
    SharedConnectionPause pause;
    requireNoSideFiles(database);
    // No other user may be amid a change while the file is replaced: that
    // change would go into the file replaced, and be lost. The lock is held
    // until the move is done. A file too damaged to be locked is no one's to
    // use either.
    Connection hold(database, false);
    QSqlQuery lock(hold.db());
    if (!lock.exec(QStringLiteral("BEGIN EXCLUSIVE")) &&
        EngineFailure::kindOf(lock.lastError()) == EngineFailure::Kind::Busy)
        throw LibraryError(QStringLiteral("Database [%1] sedang dipakai program lain, silahkan ulangi").arg(database),
                           4212);
    renameReplacing(file, database);
    moved();
    // The file under the name now is a checked one: it may be written again.
    EngineFailure::forget(database);
    syncFolder(folderOf(database));
    pause.resume();
}

void replaceDatabase(ScratchFile &file, const QString &database)
{
    replaceDatabase(
        file.path(), file.shownAs(), [&] { file.release(); }, database);
}

// The integrity check of a copy of source. A damaged copy of a source that is
// damaged itself names the source (DamagedSource), else the copy.
void checkCopy(const QString &copy, const QString &shownAs, const QString &source)
{
    try {
        checkIntegrity(copy, shownAs);
    } catch (const LibraryError &e) {
        if (e.number() != DamagedFile)
            throw;
        try {
            checkIntegrity(source);
        } catch (const LibraryError &s) {
            if (s.number() == DamagedFile)
                throw LibraryError(s.description(), DamagedSource);
        }
        throw;
    }
}
const QString BackupKind = QStringLiteral("backup");
const QString RestoreKind = QStringLiteral("restore");

bool isRegularFile(const QString &path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), ec));
}

bool isSameEntry(const QString &a, const QString &b)
{
    std::error_code ec;
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(), ec);
}

const QString JournalSuffix = QStringLiteral("-journal");

[[noreturn]] void refuseUnknown(const QString &path)
{
    throw LibraryError(QStringLiteral("File [%1] sudah ada di folder database dan bukan file kerja proses Compact. "
                                      "File tersebut tidak diubah: periksa, pindahkan atau ganti namanya, lalu ulangi "
                                      "proses Compact. Database tidak diubah.")
                           .arg(path),
                       4217);
}

[[noreturn]] void refuseRunning(const QString &work)
{
    throw LibraryError(
        QStringLiteral("Proses Compact lain sedang memakai file kerja [%1]. Database tidak diubah.").arg(work), 4217);
}

void removeFile(const QString &path)
{
    if (pathTaken(path) && !QFile::remove(path))
        throw LibraryError(QStringLiteral("File [%1] tidak dapat dihapus. Database tidak diubah.").arg(path), 4219);
}

// Clears the way for the compaction's work file. The work file of a
// compaction of this program carries the compaction's mark: a second name,
// beside it in the folder, of the same file. What a killed compaction left
// (its work file and mark, or the mark alone) goes without a word; any other
// "Backup.mdb" (or journal of that name) is nobody's to remove here: it stops
// the compaction, named, and stays as it is.
void clearCompactionLeftovers(const QString &database)
{
    const QString work = DbMaintenance::workFile(database);
    const QString mark = DbMaintenance::compactionMark(database);
    // Only a plain file is opened to ask whether a run holds it: a link could
    // lead to the database itself, a pipe would never answer.
    if (pathTaken(mark)) {
        if (isRegularFile(mark) && heldByRun(mark))
            refuseRunning(work);
        if (isRegularFile(mark) && isRegularFile(work) && isSameEntry(mark, work)) {
            removeFile(work);
            removeFile(work + JournalSuffix);
        }
        // Without its work file the mark names what that file became (the
        // database, after the move) or nothing: only the second name goes.
        removeFile(mark);
    }
    if (pathTaken(work)) {
        if (isRegularFile(work) && heldByRun(work))
            refuseRunning(work);
        refuseUnknown(work);
    }
    if (pathTaken(work + JournalSuffix))
        refuseUnknown(work + JournalSuffix);
}

// The compaction's work file, made with its mark: first the mark, a hidden
// file of this run, then the work file as its second name (refused when the
// name is taken). A file system that gives no second names gets the work file
// alone: a leftover of a killed run there stops the next compaction as a file
// of unknown origin. What is left when it goes (unless moved onto the
// database) is removed, the mark last.
class CompactionWork
{
public:
    explicit CompactionWork(const QString &database)
        : m_work(DbMaintenance::workFile(database)), m_mark(DbMaintenance::compactionMark(database))
    {
        const QString cannot = QStringLiteral("File [%1] tidak dapat dibuat");
#ifdef Q_OS_UNIX
        m_fd = createHeld(m_mark);
        if (m_fd < 0)
            throw LibraryError(failureText(errno, m_work, cannot), 4102);
        if (::link(QFile::encodeName(m_mark).constData(), QFile::encodeName(m_work).constData()) == 0) {
            m_marked = true;
            return;
        }
        const int e = errno;
        ::unlink(QFile::encodeName(m_mark).constData());
        ::close(m_fd);
        m_fd = -1;
        if (e == EEXIST)
            refuseUnknown(m_work);
        if (e != EPERM && e != EOPNOTSUPP && e != ENOSYS && e != EMLINK)
            throw LibraryError(failureText(e, m_work, cannot), 4102);
        m_fd = createHeld(m_work);
        if (m_fd < 0) {
            if (errno == EEXIST)
                refuseUnknown(m_work);
            throw LibraryError(failureText(errno, m_work, cannot), 4102);
        }
#else
        QFile f(m_work);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (pathTaken(m_work))
                refuseUnknown(m_work);
            throw LibraryError(cannot.arg(m_work) + QStringLiteral(": ") + f.errorString(), 4102);
        }
#endif
    }
    ~CompactionWork()
    {
        if (!m_moved) {
            QFile::remove(m_work);
            QFile::remove(m_work + JournalSuffix);
        }
        letGo();
    }
    CompactionWork(const CompactionWork &) = delete;
    CompactionWork &operator=(const CompactionWork &) = delete;
    // The work file took the database's name.
    void moved()
    {
        m_moved = true;
        letGo();
    }

private:
#ifdef Q_OS_UNIX
    // A new file, held by this run (see heldByRun) while it lives.
    static int createHeld(const QString &path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            SafeWrite::hold(fd);
        return fd;
    }
#endif
    void letGo()
    {
        if (m_marked)
            QFile::remove(m_mark);
        m_marked = false;
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
        m_fd = -1;
    }
    QString m_work;
    QString m_mark;
    int m_fd = -1;
    bool m_marked = false;
    bool m_moved = false;
};
} // namespace

namespace DbMaintenance {

QString workFile(const QString &database)
{
    return QDir(folderOf(database)).filePath(QString::fromLatin1(WorkFileName));
}

QString compactionMark(const QString &database)
{
    return QDir(folderOf(database)).filePath(QStringLiteral(".%1.compact.lock").arg(QString::fromLatin1(WorkFileName)));
}

QString canonicalPath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return QString();
    const QFileInfo fi(path);
    if (fi.exists())
        return fi.canonicalFilePath();
    const QFileInfo folder(fi.absolutePath());
    if (folder.exists())
        return QDir(folder.canonicalFilePath()).filePath(fi.fileName());
    return QDir::cleanPath(fi.absoluteFilePath());
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString ca = canonicalPath(a), cb = canonicalPath(b);
    if (ca.isEmpty() || cb.isEmpty())
        return false;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    if (ca.compare(cb, cs) == 0)
        return true;
    // One file under two names (a hard link, another mount of the folder).
    std::error_code ec;
    return std::filesystem::equivalent(QFile::encodeName(ca).toStdString(), QFile::encodeName(cb).toStdString(), ec);
}

BackupCopy backup(const QString &database, const QString &target, bool replaceExisting)
{
    requireDatabase(database);
    if (target.trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Nama File Masih Kosong"), 4214);
    if (isSameFile(database, target))
        throw LibraryError(QStringLiteral("File backup [%1] adalah file database yang sedang dipakai. "
                                          "Pilih nama file lain.")
                               .arg(target),
                           SameFile);
    const QFileInfo t(target);
    if (!QFileInfo(t.absolutePath()).isDir())
        throw LibraryError(QStringLiteral("Folder [%1] tidak ditemukan").arg(t.absolutePath()), 4215);
    if (t.isDir())
        throw LibraryError(QStringLiteral("[%1] adalah sebuah folder, bukan file").arg(target), 4216);
    if (!replaceExisting && pathTaken(target))
        throw LibraryError(QStringLiteral("File [%1] sudah ada").arg(target), TargetExists);

    removeLeftovers(t.absolutePath(), BackupKind);
    ScratchFile copy(ScratchFile::uniqueName(t.absolutePath(), t.fileName(), BackupKind), t.absoluteFilePath());
    BackupCopy made = BackupCopy::Checked;
    try {
        vacuumInto(database, copy);
        checkCopy(copy.path(), copy.shownAs(), database);
    } catch (const LibraryError &e) {
        if (e.number() != DamagedSource)
            throw;
        // The only way to hand a damaged database to someone who can recover it.
        copyAsItIs(database, copy);
        made = BackupCopy::DamagedAsItIs;
    }
    takeRights(copy.path(), database);
    syncFile(copy.path(), copy.shownAs());
    if (replaceExisting)
        renameReplacing(copy.path(), t.absoluteFilePath());
    else
        renameNoReplace(copy.path(), t.absoluteFilePath());
    copy.release();
    syncFolder(t.absolutePath());
    return made;
}

QString damagedBackupText(const QString &database, const QString &target)
{
    return QStringLiteral("DataBase [%1] Rusak, Sehingga File Backup [%2] Adalah Salinan Apa Adanya Yang Juga Rusak.\n"
                          "Serahkan File Backup Tersebut Kepada Admin Anda Untuk Diperbaiki, Atau Restore Backup "
                          "Sebelumnya.")
        .arg(database, target);
}

void check(const QString &database)
{
    requireDatabase(database);
    try {
        checkIntegrity(database);
    } catch (const LibraryError &e) {
        if (e.number() != DamagedFile)
            throw;
        throw LibraryError(EngineFailure::text(EngineFailure::Kind::Damaged, database), DamagedFile);
    }
}

void compact(const QString &database)
{
    requireDatabase(database);
    const QString work = workFile(database);
    try {
        clearCompactionLeftovers(database);
        CompactionWork compacted(database);
        vacuumInto(database, work, work);
        checkCopy(work, work, database);
        replaceDatabase(
            work, work, [&] { compacted.moved(); }, database);
    } catch (const LibraryError &e) {
        if (e.number() == DbMaintenance::ReplacedNotReopened || e.number() == 4217 || e.number() == 4219)
            throw;
        throw LibraryError(e.description() + QStringLiteral("\nDatabase tidak diubah."), e.number());
    }
}

void checkRestoreSource(const QString &source, const QString &database)
{
    if (source.trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Nama File Masih Kosong"), 4214);
    if (isSameFile(source, database))
        throw LibraryError(QStringLiteral("Proses Restore DataBase Tidak Dapat Dilakukan\n"
                                          "(File Yang Akan Di Restore Sama Dengan File Asli)"),
                           SameFile);
    if (!QFileInfo(source).isFile())
        throw LibraryError(QStringLiteral("File [%1] tidak ditemukan").arg(source), 4218);
    QString why;
    if (!Schema::isProgramDatabase(source, &why))
        throw LibraryError(QStringLiteral("File [%1] bukan database program ini (%2)").arg(source, why),
                           NotProgramDatabase);
    int version = 0;
    {
        Connection c(source, true);
        version = Schema::currentVersion(c.db());
    }
    if (version < 1)
        throw LibraryError(QStringLiteral("File [%1] bukan database program ini (versi skema tidak ada)").arg(source),
                           NotProgramDatabase);
    if (version > Schema::latestVersion())
        throw LibraryError(QStringLiteral("File [%1] dibuat oleh versi program yang lebih baru (versi skema %2)")
                               .arg(source)
                               .arg(version),
                           NotProgramDatabase);
}

void restore(const QString &source, const QString &database)
{
    requireDatabaseName(database);
    checkRestoreSource(source, database);
    const QString folder = folderOf(database);
    if (!QFileInfo(folder).isDir())
        throw LibraryError(QStringLiteral("Folder database [%1] tidak ditemukan").arg(folder), 4215);

    const QString name = QFileInfo(database).fileName();
    removeLeftovers(folder, RestoreKind, name);
    ScratchFile copy(ScratchFile::uniqueName(folder, name, RestoreKind), database);
    vacuumInto(source, copy);
    checkCopy(copy.path(), copy.shownAs(), source);
    {
        // A copy from an older program version is brought up to date before it
        // takes the database's place, as the start-up would do (also a step
        // numbered below the copy's newest one that it lacks). A value no
        // writer of the program leaves refuses it first; its running totals
        // are made again from its documents, never taken as they came.
        Connection c(copy.path(), false, copy.shownAs());
        // The copy holds the source's schema as it was: the program's own
        // triggers, indexes and views come from the program before anything
        // runs on it (the source, read before, holds nothing else).
        try {
            SchemaCheck::hold(c.db(), source);
        } catch (const LibraryError &e) {
            throw LibraryError(e.description(),
                               e.number() == SchemaCheck::NotOwnSchema ? int(NotProgramDatabase) : e.number());
        }
        ValueCheck::requireWritten(c.db(), source);
        try {
            Schema::upkeep(c.db());
            ValueCheck::recomputeTotals(c.db());
        } catch (const LibraryError &e) {
            throw LibraryError(isDiskFull(e.description())
                                   ? failureText(ENOSPC, copy.shownAs(), QString())
                                   : QStringLiteral("File [%1] tidak dapat disesuaikan dengan versi program ini: %2")
                                         .arg(source, e.description()),
                               4220);
        }
        // Documents each within fifteen digits whose sums pass them: no save
        // of the program lets a period come to that.
        ValueCheck::requireTotalsWithin(c.db(), source);
    }
    replaceDatabase(copy, database);
}

} // namespace DbMaintenance
