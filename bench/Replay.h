#pragma once
// A step's reads on the program's connection, kept as their statements with
// the values bound, run again by raw SQLite: the same reads, the same rows
// (counted on both sides), without the program's work around them. The raw
// side prepares each distinct statement once per run and binds each
// execution's values, and reads every column by the type its value has.
// Recording traces the program's connection: it is never inside a timed run
// of the program's side.
#include "bench/RawSqlite.h"
#include "library/core/DataSource.h"

#include <QSqlDriver>
#include <QVariant>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace BenchList {
class Replay
{
public:
    // Runs `work` with the reads of the program's connection recorded (not
    // to be timed: the trace costs the program's side time of its own).
    void record(const std::function<void()> &work)
    {
        m_statements.clear();
        m_texts.clear();
        m_runs.clear();
        m_rows = 0;
        sqlite3 *db = programDatabase();
        if (db)
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, &Replay::traced, this);
        work();
        if (db)
            sqlite3_trace_v2(db, 0, nullptr, nullptr);
    }
    // Its reads recorded on a first run of `work` (record), then the
    // processor time of a second run without any trace: each side is timed
    // on its second run (see run), both past what a first run does once.
    double recordThenTime(const std::function<void()> &work)
    {
        record(work);
        CpuTimer t;
        t.start();
        work();
        return t.take();
    }
    // The processor time of the recorded reads; run twice, the second timed
    // (the first pays for the raw connection's look at what the program wrote).
    double run(RawSqlite &raw)
    {
        once(raw);
        CpuTimer t;
        t.start();
        once(raw);
        return t.take();
    }
    // Both read as many rows; else a MISMATCH line.
    bool sameRows(const char *step) const
    {
        if (m_rows == m_rawRows)
            return true;
        BenchFigures::mismatch(step, "ours read " + std::to_string(m_rows) + " rows, raw " + std::to_string(m_rawRows));
        return false;
    }
    size_t statements() const { return m_runs.size(); }

private:
    // A value bound to a statement as the expanded text shows it.
    struct Value
    {
        int type = SQLITE_NULL;
        long long integer = 0;
        double real = 0;
        std::string bytes; // a text's or a blob's
    };
    struct Run
    {
        size_t statement;
        std::vector<std::pair<int, Value>> values; // by parameter index
    };

    static sqlite3 *programDatabase()
    {
        const QVariant h = DataSource::connection().driver()->handle();
        return h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(h.constData())
                                                                     : nullptr;
    }

    void once(RawSqlite &raw)
    {
        m_rawRows = 0;
        std::vector<sqlite3_stmt *> prepared(m_statements.size(), nullptr);
        long long sink = 0;
        for (const Run &r : m_runs) {
            sqlite3_stmt *&s = prepared[r.statement];
            if (!s)
                s = raw.prepare(m_statements[r.statement]);
            for (const auto &[at, v] : r.values)
                bind(s, at, v);
            const int columns = sqlite3_column_count(s);
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c)
                    sink += read(s, c);
                ++m_rawRows;
            }
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
        for (sqlite3_stmt *s : prepared)
            sqlite3_finalize(s);
        rawSink = sink;
    }
    static void bind(sqlite3_stmt *s, int at, const Value &v)
    {
        switch (v.type) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(s, at, v.integer);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(s, at, v.real);
            break;
        case SQLITE_TEXT:
            sqlite3_bind_text(s, at, v.bytes.data(), int(v.bytes.size()), SQLITE_STATIC);
            break;
        case SQLITE_BLOB:
            sqlite3_bind_blob(s, at, v.bytes.data(), int(v.bytes.size()), SQLITE_STATIC);
            break;
        default:
            sqlite3_bind_null(s, at);
        }
    }
    // A column read as what its value is: a number as a number, a text or a
    // blob where it lies (its length taken, nothing copied).
    static long long read(sqlite3_stmt *s, int c)
    {
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(s, c);
        case SQLITE_FLOAT:
            return (long long)sqlite3_column_double(s, c);
        case SQLITE_TEXT:
            return (long long)(size_t)sqlite3_column_text(s, c) + sqlite3_column_bytes(s, c);
        case SQLITE_BLOB:
            return (long long)(size_t)sqlite3_column_blob(s, c) + sqlite3_column_bytes(s, c);
        default:
            return 0;
        }
    }

    static bool isRead(sqlite3_stmt *s)
    {
        const char *sql = sqlite3_sql(s);
        while (sql && std::isspace(static_cast<unsigned char>(*sql)))
            ++sql;
        return sql && sqlite3_stmt_readonly(s) && (qstrnicmp(sql, "SELECT", 6) == 0 || qstrnicmp(sql, "WITH", 4) == 0);
    }
    static int traced(unsigned type, void *self, void *p, void *x)
    {
        auto *r = static_cast<Replay *>(self);
        auto *s = static_cast<sqlite3_stmt *>(p);
        if (!isRead(s))
            return 0;
        if (type == SQLITE_TRACE_ROW)
            ++r->m_rows;
        else if (type == SQLITE_TRACE_STMT && !(x && std::strncmp(static_cast<const char *>(x), "--", 2) == 0))
            r->add(s);
        return 0;
    }
    void add(sqlite3_stmt *s)
    {
        const std::string sql = sqlite3_sql(s);
        auto [it, made] = m_texts.emplace(sql, m_statements.size());
        if (made)
            m_statements.push_back(sql);
        Run run{it->second, {}};
        char *expanded = sqlite3_expanded_sql(s);
        if (expanded && !valuesOf(s, sql, expanded, run.values))
            std::fprintf(stderr, "replay: the values of \"%.120s\" not read back\n", sql.c_str());
        sqlite3_free(expanded);
        m_runs.push_back(std::move(run));
    }

    // The values of the statement's parameters, read from its expanded text
    // (the statement's text with each parameter written as a literal).
    static bool valuesOf(sqlite3_stmt *s, const std::string &sql, const char *expanded,
                         std::vector<std::pair<int, Value>> &out)
    {
        size_t i = 0;
        const char *e = expanded;
        int last = 0; // the highest index taken so far: a bare "?" takes the next
        while (i < sql.size()) {
            const char c = sql[i];
            if (c == '\'' || c == '"' || c == '`' || c == '[') { // a literal or a quoted name, as it stands
                const char close = c == '[' ? ']' : c;
                size_t j = i + 1;
                while (j < sql.size()) {
                    if (sql[j] != close) {
                        ++j;
                    } else if (close != ']' && j + 1 < sql.size() && sql[j + 1] == close) {
                        j += 2; // a doubled quote inside
                    } else {
                        ++j;
                        break;
                    }
                }
                if (std::strncmp(e, sql.data() + i, j - i) != 0)
                    return false;
                e += j - i;
                i = j;
                continue;
            }
            const bool named = (c == ':' || c == '@' || c == '$') && i + 1 < sql.size() &&
                               (std::isalnum(static_cast<unsigned char>(sql[i + 1])) || sql[i + 1] == '_');
            if (c != '?' && !named) {
                if (*e != c)
                    return false;
                ++e;
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_'))
                ++j;
            const std::string token = sql.substr(i, j - i);
            int at = token.size() > 1 ? sqlite3_bind_parameter_index(s, token.c_str()) : last + 1;
            if (at <= 0)
                return false;
            last = std::max(last, at);
            Value v;
            if (!literal(e, v))
                return false;
            out.push_back({at, std::move(v)});
            i = j;
        }
        return *e == '\0';
    }
    // The literal at `e` (NULL, a number, 'text' or x'blob'); `e` moves past it.
    static bool literal(const char *&e, Value &v)
    {
        if (std::strncmp(e, "NULL", 4) == 0) {
            e += 4;
            return true;
        }
        if (*e == '\'') {
            v.type = SQLITE_TEXT;
            for (++e; *e; ++e) {
                if (*e == '\'' && e[1] != '\'')
                    break;
                if (*e == '\'')
                    ++e;
                v.bytes += *e;
            }
            return *e++ == '\'';
        }
        if ((*e == 'x' || *e == 'X') && e[1] == '\'') {
            v.type = SQLITE_BLOB;
            for (e += 2;
                 std::isxdigit(static_cast<unsigned char>(e[0])) && std::isxdigit(static_cast<unsigned char>(e[1]));
                 e += 2)
                v.bytes += char(std::strtol(std::string(e, 2).c_str(), nullptr, 16));
            return *e++ == '\'';
        }
        char *end = nullptr;
        const long long n = std::strtoll(e, &end, 10);
        if (end != e && *end != '.' && *end != 'e' && *end != 'E') {
            v.type = SQLITE_INTEGER;
            v.integer = n;
            e = end;
            return true;
        }
        const double d = std::strtod(e, &end);
        if (end == e)
            return false;
        v.type = SQLITE_FLOAT;
        v.real = d;
        e = end;
        return true;
    }

    std::vector<std::string> m_statements; // each distinct text once
    std::map<std::string, size_t> m_texts;
    std::vector<Run> m_runs;
    long long m_rows = 0, m_rawRows = 0;
};
} // namespace BenchList
