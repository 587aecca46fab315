#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

// A record of the return operations called, with their arguments, for tests
// that check what a window asked of the library. Nothing is recorded while no
// log is installed; an installed log records until it is destroyed.
class LibraryCallLog
{
public:
    LibraryCallLog();
    ~LibraryCallLog();
    LibraryCallLog(const LibraryCallLog &) = delete;
    LibraryCallLog &operator=(const LibraryCallLog &) = delete;

    // "cF113204.AddNew(0123..., F113204, 01, 5, 2007, 0, -, 113, NAMA, ALAMAT, 2007-06-01, 2007-05-20)"
    const QStringList &calls() const { return m_calls; }
    // The calls without their arguments: "cF113204.AddNew", …
    QStringList names() const;
    void clear() { m_calls.clear(); }

    static void note(const char *className, const char *operation, const QVariantList &args);

    // While one lives nothing is recorded: the operations the library calls
    // on its own inside another (a save checking its period's sums on the
    // return) are no call of the window's.
    class Quiet
    {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        LibraryCallLog *m_log;
    };

private:
    QStringList m_calls;
    LibraryCallLog *m_previous = nullptr;
};
