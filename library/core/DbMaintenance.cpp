#include "library/core/DbMaintenance.h"

#include "library/core/DataSource.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/SqliteFileCopy.h"
#include "library/core/ValueCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <cerrno>
#include <filesystem>
#include <system_error>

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

// A rollback journal the engine would play back: not empty, and its header not
// zeroed (a journal whose first byte is zero is ignored by the engine).
bool liveJournal(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path); // there, but unreadable: assume the worst
    char first = 0;
    return f.read(&first, 1) == 1 && first != 0;
}

// A journal or write-ahead log beside the database, with every connection of
// this program closed, means someone else has it open or a crash left changes
// behind: the file must not be replaced under them.
void requireNoSideFiles(const QString &database)
{
    for (const char *suffix : {"-wal", "-journal"}) {
        const QFileInfo side(database + QString::fromLatin1(suffix));
        const bool inUse = QString::fromLatin1(suffix) == QLatin1String("-journal") ? liveJournal(side.filePath())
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

// Moves a finished, checked file onto the database.
void replaceDatabase(ScratchFile &file, const QString &database)
{
    takeRights(file.path(), database);
    syncFile(file.path(), file.shownAs());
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
    renameReplacing(file.path(), database);
    file.release();
    // The file under the name now is a checked one: it may be written again.
    EngineFailure::forget(database);
    syncFolder(folderOf(database));
    pause.resume();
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

// A complete database of this program: intact and with the program's tables.
bool isCompleteProgramDatabase(const QString &file)
{
    try {
        checkIntegrity(file);
    } catch (const LibraryError &) {
        return false;
    }
    return Schema::isProgramDatabase(file);
}

[[noreturn]] void refuseLeftover(const QString &work)
{
    throw LibraryError(QStringLiteral("File kerja [%1] dari proses Compact sebelumnya masih ada dan mungkin berisi "
                                      "data. Periksa file tersebut, pindahkan atau hapus, lalu ulangi proses "
                                      "Compact. Database tidak diubah.")
                           .arg(work),
                       4217);
}

void removeFile(const QString &path)
{
    if (pathTaken(path) && !QFile::remove(path))
        throw LibraryError(QStringLiteral("File [%1] tidak dapat dihapus. Database tidak diubah.").arg(path), 4219);
}

// Clears the way for the compaction's work file. What an earlier compaction of
// this program left goes without a word; a "Backup.mdb" of unknown origin goes
// after notice has said so when it is no complete database of this program,
// and stops the compaction when it is one.
void clearCompactionLeftovers(const QString &database, const DbMaintenance::Notice &notice)
{
    const QString work = DbMaintenance::workFile(database);
    const QString mark = DbMaintenance::compactionMark(database);
    if (pathTaken(mark)) {
        if (heldByRun(mark))
            throw LibraryError(QStringLiteral("Proses Compact lain sedang memakai file kerja [%1]. Database tidak "
                                              "diubah.")
                                   .arg(work),
                               4217);
        if (isRegularFile(work))
            removeFile(work);
        removeFile(work + QStringLiteral("-journal"));
        removeFile(mark);
    }
    if (!pathTaken(work))
        return;
    if (!isRegularFile(work) || isCompleteProgramDatabase(work))
        refuseLeftover(work);
    if (notice)
        notice(QStringLiteral("File kerja [%1] sisa proses Compact sebelumnya bukan database program ini yang "
                              "lengkap; file tersebut dihapus.")
                   .arg(work));
    removeFile(work);
    removeFile(work + QStringLiteral("-journal"));
}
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

void compact(const QString &database, const Notice &notice)
{
    requireDatabase(database);
    const QString work = workFile(database);
    clearCompactionLeftovers(database, notice);
    ScratchFile mark(compactionMark(database), work); // goes last, once the work file is gone
    ScratchFile compacted(work, work);
    try {
        vacuumInto(database, compacted);
        checkCopy(work, work, database);
        replaceDatabase(compacted, database);
    } catch (const LibraryError &e) {
        if (e.number() == DbMaintenance::ReplacedNotReopened)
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
    }
    replaceDatabase(copy, database);
}

} // namespace DbMaintenance
