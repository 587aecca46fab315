#pragma once
#include "library/core/SafeWrite.h"

#include <QDir>
#include <QStringList>
#include <cerrno>

// While it lives, the safe write fails at the step given as the system would
// (see SafeWrite::arm): the nth write, flush or rename, with `error`.
class WriteFault
{
public:
    explicit WriteFault(SafeWrite::Step step, int nth = 1, int error = ENOSPC) { SafeWrite::arm({step, nth, error}); }
    ~WriteFault() { SafeWrite::disarm(); }
    WriteFault(const WriteFault &) = delete;
    WriteFault &operator=(const WriteFault &) = delete;

    // Every file in the folder, hidden ones too: a new file left behind shows.
    static QStringList filesIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};
