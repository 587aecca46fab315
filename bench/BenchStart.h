#pragma once
// The start every benchmark program makes: the offscreen platform, the
// application object, the command line (BenchYears::Options) with the first
// size, and, for most, a fresh database in a temporary folder.
#include "bench/BenchDatabase.h"
#include "bench/BenchYears.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace BenchYears {
// The platform is named before the application object reads it.
inline int &offscreen(int &argc)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

// The application (App: QCoreApplication, QGuiApplication or QApplication),
// the options and the count: positional argument 0, else `defaultCount` (a
// tenth with --small).
template <class App> struct Program
{
    Program(int &argc, char **argv, int defaultCount)
        : app(offscreen(argc), argv), o(options(argc, argv)), count(o.number(0, defaultCount))
    {
    }
    App app;
    const Options o;
    const int count;
};

// The same with the benchmark's database: empty, upkept, named by the
// data-source entry in a temporary folder.
template <class App> struct Start : Program<App>
{
    Start(int &argc, char **argv, int defaultCount)
        : Program<App>(argc, argv, defaultCount), file(prepareBenchDatabase(dir))
    {
    }
    QTemporaryDir dir;
    const QString file;
};
} // namespace BenchYears
