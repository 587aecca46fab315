#pragma once
// What the window benchmarks share: raw statements on their own SQLite
// handle (integer and text parameters, every row walked, every column read),
// the allowance for a window's painting, the median of rounds, and the
// events a shown window waits on.
#include "bench/BenchFigures.h"
#include "bench/RawSink.h"

#include <QApplication>
#include <QByteArray>
#include <QVariant>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

inline void rawExec(sqlite3 *db, const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", err);
        sqlite3_free(err);
    }
}

// The parameters bound in order, text as text, the rest as integers; `keep`
// holds the bytes of the texts while the statement runs.
inline void rawBind(sqlite3_stmt *st, const std::vector<QVariant> &params, std::vector<QByteArray> &keep)
{
    keep.reserve(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].typeId() == QMetaType::QString) {
            keep.push_back(params[i].toString().toUtf8());
            sqlite3_bind_text(st, int(i + 1), keep.back().constData(), -1, SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, int(i + 1), params[i].toLongLong());
        }
    }
}

// Runs a statement with integer/text parameters and walks every row, reading
// each column as what its value is (a number as a number, a text where it lies).
inline void rawRun(sqlite3 *db, const char *sql, const std::vector<QVariant> &params = {})
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        return;
    }
    std::vector<QByteArray> keep;
    rawBind(st, params, keep);
    const int columns = sqlite3_column_count(st);
    long long sink = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            sink += sqlite3_column_type(st, c) == SQLITE_INTEGER ? sqlite3_column_int64(st, c)
                                                                 : sqlite3_column_bytes(st, c);
    sqlite3_finalize(st);
    rawSink = sink;
}

// What a step of a shown window does that raw has no part in: the grid
// painting its page, the captions, the header and the boxes. A step that
// reads next to nothing is this alone (2 to 4 ms of processor time at the
// time of writing); a window's goal is at most twice raw's time plus this.
constexpr BenchFigures::Allowance Painting{5};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The posted events handled and the closed windows deleted.
inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}
