#include "TestRegistry.h"

#include <QApplication>
#include <QTest>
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
} // namespace

void TestRegistry::add(const char *name, std::function<QObject *()> make)
{
    entries().push_back({name, std::move(make)});
}

// ZZ_TEST_CLASS=Name runs one class only; the remaining arguments go to QTest.
int TestRegistry::runAll(int argc, char **argv)
{
    const QByteArray only = qgetenv("ZZ_TEST_CLASS");
    int failed = 0;
    for (const Entry &e : entries()) {
        if (!only.isEmpty() && only != e.name)
            continue;
        QObject *test = e.make();
        failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed;
}
