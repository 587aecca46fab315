/*
 * Keeps one override of the folder for the whole process; while it is empty the executable's own
 * folder counts, so setting an empty one undoes it.
 */
#include "library/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder)
{
    overrideFolder() = folder;
}

QString programFile(const QString &name)
{
    return QDir(programFolder()).filePath(name);
}
