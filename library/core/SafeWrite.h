#pragma once
#include <QByteArrayView>
#include <QString>

// The one way the program writes a file. The bytes go to a new file beside
// the target, straight to the system with every write's count checked (no
// buffer of ours that could fail later); commit() flushes them to the disk,
// checks that the file on disk holds them all and only then gives it the
// target's name in one atomic rename. A failure at any step removes the new
// file, leaves an earlier file under the name byte-identical and throws
// LibraryError naming the target and the cause: "Ruang Disk Tidak Cukup Untuk
// File <target>" for a full disk or quota, the system's own name of any other.
// A writer that goes without commit() (an exception on the way) removes its
// new file the same way. A writer killed on its way leaves its new file
// (".<target>.<tag>.tmp"); the next writer of the same target removes those
// that no running writer holds, and no other file.
class SafeWrite
{
public:
    explicit SafeWrite(const QString &target);
    ~SafeWrite();
    SafeWrite(const SafeWrite &) = delete;
    SafeWrite &operator=(const SafeWrite &) = delete;

    void write(QByteArrayView bytes);
    void commit();

    // The whole file at once.
    static void writeAll(const QString &target, QByteArrayView bytes);

    // The last steps for a file another writer made beside its target (the
    // database engine's copies), through the same calls and the same test
    // seam: its bytes flushed to the disk; the file moved onto the target in
    // one step (the folder's entries flushed too), replacing what is there or,
    // with replace false, refused with EEXIST when anything is. Each gives 0
    // or the system error.
    static int syncFile(const QString &file);
    static int renameOnto(const QString &from, const QString &to, bool replace = true);

    // True for the system errors of a full disk or quota.
    static bool isDiskFull(int error);

    // True while a running writer (in this process or another) holds the file
    // at path under its lock; the lock goes with the process.
    static bool isHeld(const QString &path);
    // Holds the open file fd under that lock; false where the system has none.
    static bool hold(int fd);

    // A test's way to make a step fail as the system would: the nth write
    // (counted over every writer from the arming on; the failing one writes
    // half its bytes first, as a filling disk does), the nth flush to the disk
    // or the nth rename fails with `error`. It fires once.
    enum class Step { Write, Sync, Rename };
    struct Fault
    {
        Step step = Step::Write;
        int nth = 1;
        int error = 0;
    };
    static void arm(const Fault &fault);
    static void disarm();

private:
    void fail(int error, const QString &what);
    void discard();

    QString m_target; // the file the bytes are for, links followed
    QString m_shown;  // the name the user gave
    QString m_temp;
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_done = false;
};
