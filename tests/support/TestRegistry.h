#pragma once
#include <QObject>
#include <functional>

// Test classes register themselves here; the shared main runs every one.
class TestRegistry
{
public:
    static void add(const char *name, std::function<QObject *()> make);
    static int runAll(int argc, char **argv);
};

#define ZZ_TEST(Class)                                                                                                 \
    static const bool zz_registered_##Class = (TestRegistry::add(#Class, [] { return new Class; }), true);
