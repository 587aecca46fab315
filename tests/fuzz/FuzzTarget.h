#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

// A fuzz target: one reader of outside input fed arbitrary bytes, asserting
// what must hold of whatever it accepts. Built with clang's libFuzzer each
// target is a program of its own (FuzzMain.cpp); otherwise one program
// replays every target's corpus (Replay.cpp).
namespace Fuzz {
using Body = void (*)(QByteArrayView input);
struct Target
{
    const char *name; // also the folder of its corpus: corpus/<name>/
    Body body;
};
std::vector<Target> &targets();
bool add(const char *name, Body body);

// Stops the run with the target's name, the broken property and the input
// (escaped), so that libFuzzer keeps the input and the replay names its file.
[[noreturn]] void fail(const QString &what);
// Runs the target on the input; an exception it lets out breaks it too.
void run(const Target &target, QByteArrayView input, const QString &file = QString());

// A control character as the import reader refuses it: C0 but the tab, DEL, C1.
bool isControl(char16_t u);
bool hasControl(const QString &text);
// The first field of `fields` that holds a control character, or -1.
int controlField(const QStringList &fields);
} // namespace Fuzz

#define ZZ_FUZZ_CHECK(condition, what)                                                                                 \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::Fuzz::fail(what);                                                                                        \
    } while (0)

// ZZ_FUZZ_TARGET(name) { ... input ... }: the body of target `name`.
#define ZZ_FUZZ_TARGET(name)                                                                                           \
    static void zzFuzz_##name(QByteArrayView input);                                                                   \
    [[maybe_unused]] static const bool zzFuzzAdded_##name = ::Fuzz::add(#name, zzFuzz_##name);                         \
    static void zzFuzz_##name(QByteArrayView input)
