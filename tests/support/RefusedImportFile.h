#pragma once
// A name the import reader refuses before it reads a byte, for the tests of
// the import windows: a FIFO, a folder, or a file one byte past the size
// limit (lowered while the object lives). Holds the name and the refusal the
// window shows.
#include "library/core/ImportReader.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <sys/stat.h>

struct RefusedImportFile
{
    QString path;
    QString message;

    // `what`: "FIFO", "folder" or "too large" (then `file`, an existing file, is the one refused).
    RefusedImportFile(const QString &what, const QTemporaryDir &dir, const QString &file)
    {
        if (what == QLatin1String("too large")) {
            path = file;
            const qint64 size = QFileInfo(file).size();
            ImportLines::setSizeLimit(size - 1);
            message = QStringLiteral("File %1 Terlalu Besar Untuk Diimpor: %2 Byte (Paling Besar %3 Byte)")
                          .arg(path)
                          .arg(size)
                          .arg(size - 1);
            return;
        }
        path = what == QLatin1String("FIFO") ? dir.filePath(QStringLiteral("fifo.csv")) : dir.path();
        if (what == QLatin1String("FIFO"))
            mkfifo(QFile::encodeName(path).constData(), 0600);
        message = QStringLiteral("File %1 Bukan File Biasa").arg(path);
    }
    ~RefusedImportFile() { ImportLines::setSizeLimit(0); }
    RefusedImportFile(const RefusedImportFile &) = delete;
    RefusedImportFile &operator=(const RefusedImportFile &) = delete;

    static QStringList kinds()
    {
        return {QStringLiteral("FIFO"), QStringLiteral("folder"), QStringLiteral("too large")};
    }
};
