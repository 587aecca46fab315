#include "tests/fuzz/FuzzEnvironment.h"

#include "tests/exchange/ImportDb.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QApplication> &application()
{
    static std::unique_ptr<QApplication> app;
    return app;
}
std::unique_ptr<TestDb> &database()
{
    static std::unique_ptr<TestDb> db;
    return db;
}
} // namespace

void Fuzz::startApplication()
{
    if (application())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZZ_UNATTENDED", "1"); // no message box waits for an answer
    // What a refused input makes the program say is no finding: only its
    // critical messages are shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
        if (type == QtFatalMsg)
            std::abort();
    });
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    application() = std::make_unique<QApplication>(argc, argv);
    // libFuzzer ends the process with exit(): what was made here goes before
    // the statics of Qt made after it.
    std::atexit([] { application().reset(); });
    QApplication::setApplicationName(QStringLiteral("SPT Zuzo PPh"));
    QApplication::setOrganizationName(QStringLiteral("SPTZuzoPPh"));
}

void Fuzz::ensureDatabase()
{
    if (database())
        return;
    database() = std::make_unique<TestDb>();
    std::atexit(closeDatabase); // the application with it, before the statics of Qt Sql
    ImportDb::all();
    ImportDb::paymentReturns();
}

void Fuzz::closeDatabase()
{
    database().reset();
    application().reset();
}

QString Fuzz::scratchFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString Fuzz::writeScratch(const QString &name, QByteArrayView bytes)
{
    const QString path = QDir(scratchFolder()).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("fuzz: cannot write the scratch file %s", qPrintable(path));
    return path;
}
