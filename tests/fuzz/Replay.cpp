// Every target fed every file of its corpus (tests/fuzz/corpus/<target>/:
// the seeds and the inputs that once broke a property), as CI runs them.
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [target…]\n", argv[0]);
        return 2;
    }
    Fuzz::startApplication();
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    // Left empty when no target is named, which means all of them run.
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    int failures = 0;
    for (const Fuzz::Target &t : Fuzz::targets()) {
        const QString name = QString::fromLatin1(t.name);
        if (!only.isEmpty() && !only.contains(name))
            continue;
        const QDir dir(corpus.filePath(name));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        // A missing folder also lists no files. It counts as a failure, so a target without a
        // corpus cannot pass unnoticed, and the other targets still run.
        if (files.isEmpty()) {
            std::fprintf(stderr, "%s: no corpus in %s\n", t.name, qPrintable(dir.path()));
            ++failures;
            continue;
        }
        for (const QString &file : files) {
            QFile f(dir.filePath(file));
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read %s\n", t.name, qPrintable(f.fileName()));
                ++failures;
                continue;
            }
            const QByteArray bytes = f.readAll();
            // A broken property aborts the whole replay here, so failures counts only empty
            // corpora and unreadable files.
            Fuzz::run(t, bytes, f.fileName());
        }
        std::printf("%s: %lld inputs\n", t.name, static_cast<long long>(files.size()));
    }
    // Closed while main still runs, so the database and the application go before static objects
    // are destroyed.
    Fuzz::closeDatabase();
    return failures ? 1 : 0;
}
