#pragma once
// The baseline of a benchmark: the same work done straight on the SQLite C API,
// on its own connection to the same database file, into plain structs.
#include "bench/BenchFigures.h"
#include "bench/RawSink.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sqlite3.h>
#include <string>
#include <vector>

class RawSqlite
{
public:
    explicit RawSqlite(const QString &file)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            die();
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~RawSqlite() { sqlite3_close(m_db); }
    RawSqlite(const RawSqlite &) = delete;
    RawSqlite &operator=(const RawSqlite &) = delete;

    sqlite3 *db() const { return m_db; }
    void exec(const char *sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            die();
    }
    sqlite3_stmt *prepare(const std::string &sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), int(sql.size()), &s, nullptr) != SQLITE_OK)
            die();
        return s;
    }
    // Every row of the statement into structs of its text and integer columns.
    struct Row
    {
        std::vector<std::string> text;
        std::vector<long long> number;
    };
    std::vector<Row> read(const std::string &sql, int texts, int numbers)
    {
        std::vector<Row> out;
        sqlite3_stmt *s = prepare(sql);
        while (sqlite3_step(s) == SQLITE_ROW) {
            Row r;
            for (int i = 0; i < texts; ++i) {
                const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
                r.text.emplace_back(p ? p : "");
            }
            for (int i = 0; i < numbers; ++i)
                r.number.push_back(sqlite3_column_int64(s, texts + i));
            out.push_back(std::move(r));
        }
        sqlite3_finalize(s);
        return out;
    }

private:
    [[noreturn]] void die()
    {
        std::fprintf(stderr, "raw SQLite: %s\n", sqlite3_errmsg(m_db));
        std::exit(2);
    }
    sqlite3 *m_db = nullptr;
};

// The rows of a statement kept as SQLite values, to be written again as they
// were into a table of the same columns: the raw form of saves one by one.
class RowsAgain
{
public:
    RowsAgain(sqlite3 *db, const std::string &select, const std::string &table) : m_db(db)
    {
        sqlite3_stmt *read = nullptr;
        if (sqlite3_prepare_v2(db, select.c_str(), -1, &read, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw SQLite: %s\n", sqlite3_errmsg(db));
        m_columns = sqlite3_column_count(read);
        std::string insert = "INSERT INTO " + table + " VALUES (";
        for (int c = 0; c < m_columns; ++c)
            insert += c ? ",?" : "?";
        if (sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &m_write, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw SQLite: %s\n", sqlite3_errmsg(db));
        while (sqlite3_step(read) == SQLITE_ROW) {
            std::vector<sqlite3_value *> row;
            for (int c = 0; c < m_columns; ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(read, c)));
            m_rows.push_back(std::move(row));
        }
        sqlite3_finalize(read);
    }
    ~RowsAgain()
    {
        sqlite3_finalize(m_write);
        for (auto &row : m_rows)
            for (sqlite3_value *v : row)
                sqlite3_value_free(v);
    }
    RowsAgain(const RowsAgain &) = delete;
    RowsAgain &operator=(const RowsAgain &) = delete;

    size_t size() const { return m_rows.size(); }
    // Each row written in a transaction of its own.
    void writeEach() const
    {
        for (const auto &row : m_rows) {
            exec("BEGIN");
            for (int c = 0; c < m_columns; ++c)
                sqlite3_bind_value(m_write, c + 1, row[size_t(c)]);
            sqlite3_step(m_write);
            sqlite3_reset(m_write);
            exec("COMMIT");
        }
    }

private:
    void exec(const char *sql) const
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw SQLite: %s\n", sqlite3_errmsg(m_db));
    }
    sqlite3 *m_db;
    sqlite3_stmt *m_write = nullptr;
    int m_columns = 0;
    std::vector<std::vector<sqlite3_value *>> m_rows;
};

// The figures are the thread's processor time, which a machine shared with
// other work disturbs far less than the time on the clock (the data is in the
// page cache: the work is computation). QElapsedTimer only marks the start.
inline double threadMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
class CpuTimer
{
public:
    void start() { m_start = threadMs(); }
    void restart() { start(); }
    double take()
    {
        const double now = threadMs(), v = now - m_start;
        m_start = now;
        return v;
    }

private:
    double m_start = threadMs();
};
inline double elapsedMs(CpuTimer &t)
{
    return t.take();
}

// One figure beside its baseline: "what: 12.3 ms | raw 10.1 ms | ×1.22"; kept
// for the comparison of the runs on the empty and the old database.
inline void report(const char *what, double ms, double rawMs, const char *note = "")
{
    BenchFigures::record(what, ms, rawMs);
    if (rawMs <= 0) { // a figure without a baseline
        std::printf("%-44s %10.1f ms %s\n", what, ms, note);
        std::fflush(stdout);
        return;
    }
    std::printf("%-44s %10.1f ms | raw %9.1f ms | x%5.2f %s\n", what, ms, rawMs, rawMs > 0 ? ms / rawMs : 0.0, note);
    std::fflush(stdout);
}
