#pragma once
// Every figure a benchmark reports (ours beside raw SQLite), kept by caption
// for each run of its steps: the run on the empty database and those on old
// ones, so that the end of the benchmark can set each old figure beside its
// empty one with both ratios old/empty.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace BenchFigures {
struct Figure
{
    std::string what;
    int occurrence = 0; // the how-manieth figure of that caption in its run
    double ours = 0, raw = 0;
    bool rawReadsDatabase = true; // see rawReadsNoDatabase
};
struct Run
{
    std::string name;
    std::vector<Figure> figures;
};
inline std::vector<Run> &runs()
{
    static std::vector<Run> r;
    return r;
}

// The figures reported from now on belong to a run of this name.
inline void begin(const std::string &name)
{
    runs().push_back({name, {}});
    std::printf("\n==== %s\n", name.c_str());
    std::fflush(stdout);
}

// Every goal's verdict and every comparison with raw's results: a missed
// goal or a mismatch is counted, and the benchmark's exit code says so.
struct Verdicts
{
    int missed = 0, mismatched = 0;
};
inline Verdicts &verdicts()
{
    static Verdicts v;
    return v;
}
// A run whose program connection is traced (--trace): the trace's time is in
// every step of ours, so no goal of it is judged.
inline bool &traced()
{
    static bool t = false;
    return t;
}
// "met", or "MISSED" (counted).
inline const char *verdict(bool met)
{
    if (traced())
        return "not judged (traced)";
    if (!met)
        ++verdicts().missed;
    return met ? "met" : "MISSED";
}
// A result that differs from raw's: "MISMATCH in <step>: <what>" (counted).
inline void mismatch(const char *step, const std::string &what)
{
    ++verdicts().mismatched;
    std::printf("  MISMATCH in %s: %s\n", step, what.c_str());
    std::fflush(stdout);
}
// The exit code of a benchmark: `rc` when it is not 0 (the run could not be
// made), else 1 when a goal was missed or a result differed from raw's; the
// closing line counts both.
inline int exitCode(int rc = 0)
{
    const Verdicts &v = verdicts();
    std::printf("\n==== goals missed: %d, results unlike raw's: %d%s\n", v.missed, v.mismatched,
                rc ? " (the run stopped)" : "");
    std::fflush(stdout);
    return rc ? rc : v.missed || v.mismatched ? 1 : 0;
}

// A fixed allowance beside a ratio to raw: the time of what the program's side
// does that raw has no part in (a window's painting), stated by the benchmark.
struct Allowance
{
    double ms = 0;
};

// The note of a figure with its goal: below `maxMs` (none when 0), and
// (`maxRatio` > 0) at most that many times raw's where it takes a
// millisecond or more (below, a ratio is the clock's noise); or, given an
// allowance, at most that many times raw's plus the allowance, whatever
// either takes; its verdict.
class Goal
{
public:
    Goal(double ms, double rawMs, double maxMs, double maxRatio, const char *more = "")
    {
        const bool tooSlow = maxRatio > 0 && rawMs > 0 && ms >= 1 && ms > maxRatio * rawMs;
        char goal[64] = {};
        if (maxMs > 0 && maxRatio > 0)
            std::snprintf(goal, sizeof goal, "goal < %.0f ms, <= x%g raw", maxMs, maxRatio);
        else if (maxMs > 0)
            std::snprintf(goal, sizeof goal, "goal < %.0f ms", maxMs);
        else
            std::snprintf(goal, sizeof goal, "goal <= x%g raw", maxRatio);
        note(goal, maxMs > 0 && ms >= maxMs, tooSlow, more);
    }
    Goal(double ms, double rawMs, double maxMs, double maxRatio, Allowance allowance, const char *more = "")
    {
        const bool tooSlow = ms > maxRatio * rawMs + allowance.ms;
        char goal[80] = {};
        std::snprintf(goal, sizeof goal, "goal < %.0f ms, <= x%g raw + %g ms", maxMs, maxRatio, allowance.ms);
        note(goal, maxMs > 0 && ms >= maxMs, tooSlow, more);
    }
    operator const char *() const { return m_note; }

private:
    void note(const char *goal, bool tooLong, bool tooSlow, const char *more)
    {
        std::snprintf(m_note, sizeof m_note, "(%s: %s)%s%s", goal, verdict(!tooLong && !tooSlow), *more ? " " : "",
                      more);
    }
    char m_note[240] = {};
};

inline void record(const char *what, double ours, double raw)
{
    if (runs().empty())
        return;
    Run &run = runs().back();
    int n = 0;
    for (const Figure &f : run.figures)
        n += f.what == what ? 1 : 0;
    run.figures.push_back({what, n, ours, raw});
}

// The figure recorded last stands beside a raw side that reads no database
// (a drawing of pages captured beforehand): the old database leaves that
// side's work as it is, so its ratio old/empty is the machine's noise and no
// baseline of what an old database costs.
inline void rawReadsNoDatabase()
{
    if (!runs().empty() && !runs().back().figures.empty())
        runs().back().figures.back().rawReadsDatabase = false;
}

// The goal of a figure on an old database: at most 1.3 times its figure on
// the empty one, and at most 0.2 above raw SQLite's own ratio.
// A figure without a raw baseline, or whose raw side reads no database, is
// held to the first part only; one under a millisecond on both databases to
// none (its ratio is the clock's noise).
inline bool meetsGoal(double ratio, double rawRatio, bool hasRaw)
{
    return ratio <= 1.3 && (!hasRaw || ratio <= rawRatio + 0.2);
}
inline bool meetsGoal(const Figure &empty, const Figure &old)
{
    if (empty.ours < 1 && old.ours < 1)
        return true;
    const double ratio = empty.ours > 0 ? old.ours / empty.ours : 0, rawRatio = empty.raw > 0 ? old.raw / empty.raw : 0;
    return meetsGoal(ratio, rawRatio, empty.raw > 0 && empty.rawReadsDatabase);
}

// Each later run's figures beside the first run's of the same caption; gives
// how many figures missed their goal.
inline int printComparison()
{
    if (runs().size() < 2)
        return 0;
    const Run &empty = runs().front();
    int missed = 0;
    for (size_t r = 1; r < runs().size(); ++r) {
        const Run &old = runs()[r];
        std::map<std::pair<std::string, int>, const Figure *> before;
        for (const Figure &f : empty.figures)
            before[{f.what, f.occurrence}] = &f;
        std::printf("\n==== %s beside %s (ms of processor time; goal: old/empty <= 1.3 and <= raw's + 0.2)\n",
                    old.name.c_str(), empty.name.c_str());
        std::printf("%-44s %10s %10s %7s | %10s %10s %7s\n", "", "empty", "old", "old/emp", "raw empty", "raw old",
                    "old/emp");
        for (const Figure &f : old.figures) {
            const auto it = before.find({f.what, f.occurrence});
            if (it == before.end())
                continue;
            const Figure &e = *it->second;
            const double ratio = e.ours > 0 ? f.ours / e.ours : 0, rawRatio = e.raw > 0 ? f.raw / e.raw : 0;
            const bool ok = traced() || meetsGoal(e, f);
            missed += ok ? 0 : 1;
            verdict(ok);
            const bool heldToRaw = e.raw > 0 && e.rawReadsDatabase;
            const char *why = traced()                        ? verdict(true)
                              : ok && e.raw > 0 && !heldToRaw ? "met (<= 1.3 only: raw reads no database)"
                              : ok                            ? "met"
                              : ratio > 1.3 && heldToRaw && ratio > rawRatio + 0.2 ? "MISSED (> 1.3, > raw + 0.2)"
                              : ratio > 1.3                                        ? "MISSED (> 1.3)"
                                                                                   : "MISSED (> raw + 0.2)";
            std::printf("%-44s %10.1f %10.1f %7.2f | %10.1f %10.1f %7.2f %s\n", f.what.c_str(), e.ours, f.ours, ratio,
                        e.raw, f.raw, rawRatio, why);
        }
    }
    std::fflush(stdout);
    return missed;
}
} // namespace BenchFigures
