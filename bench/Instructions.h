#pragma once
// The instructions a measured step executes, counted apart from the rest of
// the run when the benchmark runs under callgrind with its collection off at
// the start:
//   valgrind --tool=callgrind --collect-atstart=no bench_print_paper 5000 ...
// Collection is on while a `Counted` lives, and `dumpCounted` writes what was
// counted since the last dump as a part of its own (callgrind.out.<pid>.<n>,
// its "desc: Trigger: Client Request: <name>" line naming it). Instructions
// do not move with the machine's load, as processor time does. Outside
// valgrind these do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZZ_COUNT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#define ZZ_COUNT_DUMP(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define ZZ_COUNT_TOGGLE()
#define ZZ_COUNT_DUMP(name) (void)(name)
#endif

class Counted
{
public:
    Counted() { ZZ_COUNT_TOGGLE(); }
    ~Counted() { ZZ_COUNT_TOGGLE(); }
    Counted(const Counted &) = delete;
    Counted &operator=(const Counted &) = delete;
};

inline void dumpCounted(const char *name)
{
    ZZ_COUNT_DUMP(name);
}
