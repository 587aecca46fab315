/*
 * Wraps SQLite's default file layer (VFS) in one that forwards file calls to it but refuses writes
 * under one folder. The constructor registers the wrapper as the default; shimOpen() then decides
 * for each file whether it lies in the folder, and shimWrite() acts on that mark. A connection
 * keeps the VFS it was opened with, so the object has to exist before the database is opened. The
 * tables and the folder are globals because the engine holds pointers to them and calls plain
 * functions.
 */
#include "tests/support/FullDisk.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace {
// The engine's own file, behind the one that it is handed.
struct ShimFile
{
    // Has to stay the first member: the engine passes a sqlite3_file pointer, which the shim
    // functions cast back to ShimFile.
    sqlite3_file base;
    // Points into the same block of memory, right behind this struct, so it is not freed
    // separately.
    sqlite3_file *real;
    // Settled once when the file is opened.
    bool full;
};

sqlite3_vfs g_vfs;
sqlite3_vfs *g_real = nullptr;
QByteArray g_folder;
sqlite3_io_methods g_methods;

sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<ShimFile *>(f)->real;
}

int shimClose(sqlite3_file *f)
{
    sqlite3_file *r = real(f);
    const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int shimRead(sqlite3_file *f, void *p, int n, sqlite3_int64 o)
{
    return real(f)->pMethods->xRead(real(f), p, n, o);
}
int shimWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 o)
{
    // Refused before anything reaches the real file, so its content stays as it was.
    if (reinterpret_cast<ShimFile *>(f)->full)
        return SQLITE_FULL;
    return real(f)->pMethods->xWrite(real(f), p, n, o);
}
int shimTruncate(sqlite3_file *f, sqlite3_int64 s)
{
    // Passed on even in the full folder: shortening a file needs no new space.
    return real(f)->pMethods->xTruncate(real(f), s);
}
int shimSync(sqlite3_file *f, int flags)
{
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file *f, sqlite3_int64 *s)
{
    return real(f)->pMethods->xFileSize(real(f), s);
}
int shimLock(sqlite3_file *f, int l)
{
    return real(f)->pMethods->xLock(real(f), l);
}
int shimUnlock(sqlite3_file *f, int l)
{
    return real(f)->pMethods->xUnlock(real(f), l);
}
int shimCheckReservedLock(sqlite3_file *f, int *out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int shimDeviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shimShmMap(sqlite3_file *f, int i, int s, int e, void volatile **p)
{
    return real(f)->pMethods->xShmMap(real(f), i, s, e, p);
}
int shimShmLock(sqlite3_file *f, int o, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), o, n, flags);
}
void shimShmBarrier(sqlite3_file *f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int shimShmUnmap(sqlite3_file *f, int d)
{
    return real(f)->pMethods->xShmUnmap(real(f), d);
}

int shimOpen(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *shim = reinterpret_cast<ShimFile *>(f);
    shim->real = reinterpret_cast<sqlite3_file *>(shim + 1);
    // Temporary files may come without a name; they do not count as lying in the folder.
    shim->full = name && QFileInfo(QString::fromUtf8(name)).absoluteFilePath().startsWith(QString::fromUtf8(g_folder));
    // Stays null unless the real open sets its methods; the engine calls xClose only on a file
    // that has them.
    f->pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    if (shim->real->pMethods)
        f->pMethods = &g_methods; // also on failure: the engine closes what it opened
    return rc;
}
} // namespace

FullDisk::FullDisk(const QString &folder)
{
    g_real = sqlite3_vfs_find(nullptr);
    m_previous = g_real;
    // The closing slash keeps neighbours out: for /t/a the prefix is "/t/a/", which matches
    // /t/a/x.db but not /t/ab/x.db.
    g_folder = (QFileInfo(folder).absoluteFilePath() + QLatin1Char('/')).toUtf8();
    g_methods = sqlite3_io_methods{1,
                                   shimClose,
                                   shimRead,
                                   shimWrite,
                                   shimTruncate,
                                   shimSync,
                                   shimFileSize,
                                   shimLock,
                                   shimUnlock,
                                   shimCheckReservedLock,
                                   shimFileControl,
                                   shimSectorSize,
                                   shimDeviceCharacteristics,
                                   shimShmMap,
                                   shimShmLock,
                                   shimShmBarrier,
                                   shimShmUnmap,
                                   nullptr,
                                   nullptr};
    // Version 2 covers the shared-memory calls that WAL mode needs. The two version 3 entries for
    // memory-mapped access are null, and at this version the engine does not call them.
    g_methods.iVersion = 2;
    // The copy keeps the real functions for deleting, finding and naming files; only what is set
    // below differs.
    std::memcpy(&g_vfs, g_real, sizeof g_vfs);
    g_vfs.zName = "zz_full_disk";
    // The engine allocates this many bytes per file, so both structs must fit. With a 24-byte
    // ShimFile and 120 bytes for the real file it is 144, the real one starting at byte 24.
    g_vfs.szOsFile = int(sizeof(ShimFile)) + g_real->szOsFile;
    g_vfs.xOpen = shimOpen;
    // The copied link belongs to the engine's list of VFSs; registering sets a new one.
    g_vfs.pNext = nullptr;
    // The 1 makes it the default, used by connections that name no VFS.
    sqlite3_vfs_register(&g_vfs, 1);
}

FullDisk::~FullDisk()
{
    sqlite3_vfs_unregister(&g_vfs);
    // The former VFS was still registered; registering it again makes it the default once more.
    sqlite3_vfs_register(m_previous, 1);
}
