#include "tests/support/TestRegistry.h"

#include <QApplication>
#include <QTest>

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <unistd.h>
#include <vector>

namespace {
struct Entry
{
    const char *name;
    std::function<QObject *()> make;
};
std::vector<Entry> &entries()
{
    static std::vector<Entry> list;
    return list;
}

// The class being run, for the crash report; read from the signal handler.
const char *volatile runningClass = "";

const int FatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void say(const char *text)
{
    if (text && *text)
        (void)!write(STDERR_FILENO, text, std::strlen(text));
}

// Names the test that crashed, prints where and ends the program at once.
// Each run of a test class chains its own crash handler to the one found in
// place, so without a handler of ours at the bottom every class run before
// would report the same crash again, one stack dump after another.
void crashed(int signum)
{
    say("\nCRASHED: ");
    say(runningClass);
    say("::");
    say(QTest::currentTestFunction());
    say("() ended by ");
    say(strsignal(signum));
    say("\n");
    void *frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    _exit(128 + signum);
}

void guardAgainstCrashes()
{
    struct sigaction act = {};
    act.sa_handler = crashed;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int s : FatalSignals)
        sigaction(s, &act, nullptr);
}

// ZZ_TEST_SHARD=k/n runs every n-th class from the k-th (1-based), so that a
// large folder is run as several programs side by side.
bool inShard(std::size_t index)
{
    const QByteArray shard = qgetenv("ZZ_TEST_SHARD");
    const int slash = shard.indexOf('/');
    if (slash <= 0)
        return true;
    const int k = shard.left(slash).toInt();
    const int n = shard.mid(slash + 1).toInt();
    return n <= 1 || int(index % std::size_t(n)) == k - 1;
}
} // namespace

void TestRegistry::add(const char *name, std::function<QObject *()> make)
{
    entries().push_back({name, std::move(make)});
}

// ZZ_TEST_CLASS=Name runs that class only (in its own shard where the program
// is run as shards); the remaining arguments go to QTest. A name that is no
// class of this program is a failure, not a run with nothing in it.
int TestRegistry::runAll(int argc, char **argv)
{
    const QByteArray only = qgetenv("ZZ_TEST_CLASS");
    int failed = 0;
    bool named = false;
    for (std::size_t i = 0; i < entries().size(); ++i) {
        const Entry &e = entries()[i];
        if (!only.isEmpty() && only != e.name)
            continue;
        named = true;
        if (!inShard(i))
            continue;
        runningClass = e.name;
        guardAgainstCrashes();
        QObject *test = e.make();
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    if (!only.isEmpty() && !named) {
        say("ZZ_TEST_CLASS=");
        say(only.constData());
        say(": no test class of that name in this program\n");
        return 1;
    }
    return failed;
}
