#pragma once
// The "years" mode of the benchmarks: a benchmark's steps run on its database
// as prepared (no other month stored), then again on an old database: the
// same start holding years of other months besides, each a copy of the
// measured month as the first run left it. Every table with a period is
// copied (certificates, returns, payments and their running totals), each
// row's number and dates moved into its own month. At the end every figure of the old run stands beside its figure
// on the empty database, with the ratios old/empty of ours and of raw SQLite.
//
// Command line of a benchmark that runs in this mode:
//   --years=N  N years of other months, 12 a year (default 2; 0: the empty
//              database only)
//   --small    the benchmark's default sizes divided by ten
//   --trace    after each run, the program's statements that took the most
//              time on its connection, with their counts; the trace runs
//              inside every step of ours, so no goal is judged
#include "bench/BenchFigures.h"
#include "library/core/DataSource.h"
#include "library/documents/CertificateTables.h"

#include <QFile>
#include <QSet>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace BenchYears {
struct Options
{
    int years = 2;
    bool small = false;
    bool trace = false;
    QStringList args; // the positional arguments
    // Positional argument i as a number, else the default (a tenth with --small).
    int number(int i, int fallback) const
    {
        if (i < args.size() && args.at(i).toInt() > 0)
            return args.at(i).toInt();
        return small ? std::max(1, fallback / 10) : fallback;
    }
    // Positional argument i as a number, else the default (a count of
    // rounds or runs, which --small leaves as it is).
    int whole(int i, int fallback) const { return args.value(i).toInt() > 0 ? args.value(i).toInt() : fallback; }
    bool has(const char *word) const { return args.contains(QString::fromLatin1(word)); }
};

inline Options options(int argc, char **argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--small"))
            o.small = true;
        else if (a == QLatin1String("--trace"))
            o.trace = true;
        else if (a.startsWith(QLatin1String("--years=")))
            o.years = std::max(0, a.mid(8).toInt());
        else
            o.args << a;
    }
    return o;
}

struct Month
{
    int masa = 0, tahun = 0;
    bool operator==(const Month &o) const { return masa == o.masa && tahun == o.tahun; }
};

// `count` months other than the measured one and those the steps use: the
// measured year's first (latest first), then the years before, December down.
inline std::vector<Month> otherMonths(int count, Month measured, const std::vector<Month> &used = {})
{
    std::vector<Month> out;
    for (int y = measured.tahun; int(out.size()) < count; --y)
        for (int m = 12; m >= 1 && int(out.size()) < count; --m) {
            const Month candidate{m, y};
            bool taken = candidate == measured;
            for (const Month &u : used)
                taken = taken || candidate == u;
            if (!taken)
                out.push_back(candidate);
        }
    return out;
}

namespace detail {
[[noreturn]] inline void die(sqlite3 *db, const std::string &what)
{
    std::fprintf(stderr, "old database: %s: %s\n", what.c_str(), db ? sqlite3_errmsg(db) : "");
    std::exit(2);
}

inline sqlite3 *open(const QString &file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        die(db, "open " + file.toStdString());
    sqlite3_busy_timeout(db, 5000);
    return db;
}

inline void exec(sqlite3 *db, const std::string &sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        die(db, sql.substr(0, 120));
}

inline std::vector<std::vector<std::string>> rows(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        die(db, sql.substr(0, 120));
    std::vector<std::vector<std::string>> out;
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<std::string> r;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
            r.emplace_back(t ? t : "");
        }
        out.push_back(std::move(r));
    }
    sqlite3_finalize(s);
    return out;
}

inline std::string quoted(const std::string &name)
{
    return '"' + name + '"';
}

inline QSet<QString> certificateTables()
{
    QSet<QString> out;
    for (int pasal : {21, 22, 23, 4, 15}) {
        for (const CertificateForm *f : CertificateTables::family(pasal))
            out << f->table.toUpper();
        for (const CertificateForm *f : CertificateTables::listedBeside(pasal))
            out << f->table.toUpper();
    }
    return out;
}
} // namespace detail

// A copy of a database file through SQLite (the online backup), so that a
// file another connection has open is copied whole.
inline void copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    sqlite3 *src = detail::open(from), *dst = detail::open(to);
    sqlite3_backup *b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b || sqlite3_backup_step(b, -1) != SQLITE_DONE)
        detail::die(dst, "backup");
    sqlite3_backup_finish(b);
    sqlite3_close(src);
    sqlite3_close(dst);
}

struct Copied
{
    long long rows = 0, certificates = 0;
    double seconds = 0;
};

// Every row of month `from` in `source` (of revision 0: the revisions a run
// makes are left out), into `target` once for each month of `to`: the period columns set to that month, every ISO date
// moved by as many months (the day kept, at most the 28th), every number given the month as a suffix (a draft's number
// kept) so that a number stays unique in its year.
inline Copied copyMonths(const QString &target, const QString &source, Month from, const std::vector<Month> &to)
{
    timespec a{}, b{};
    clock_gettime(CLOCK_MONOTONIC, &a);
    sqlite3 *db = detail::open(target);
    detail::exec(db, "PRAGMA synchronous = OFF");
    detail::exec(db, "PRAGMA cache_size = -262144");
    detail::exec(db, "PRAGMA temp_store = MEMORY");
    sqlite3_stmt *attach = nullptr;
    sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS src", -1, &attach, nullptr);
    const QByteArray src = source.toUtf8();
    sqlite3_bind_text(attach, 1, src.constData(), int(src.size()), SQLITE_STATIC);
    if (sqlite3_step(attach) != SQLITE_DONE)
        detail::die(db, "attach");
    sqlite3_finalize(attach);
    const QSet<QString> certificates = detail::certificateTables();
    static const char *const Drafts = "('-', 'TempleteKodeNoBukti', '0000000000000000', '')";
    const char *const DateGlob = "'[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]*'";

    Copied copied;
    detail::exec(db, "BEGIN");
    // The running totals are copied with their rows (the copies are alike
    // but for the month), not summed again row by row by their triggers.
    const auto triggers = detail::rows(db, "SELECT name, sql FROM main.sqlite_master WHERE type = 'trigger'");
    for (const auto &t : triggers)
        detail::exec(db, "DROP TRIGGER main." + detail::quoted(t[0]));
    for (const auto &t : detail::rows(db, "SELECT name FROM src.sqlite_master WHERE type = 'table'"
                                          " AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
        const std::string table = t[0];
        const auto info =
            detail::rows(db, "SELECT name, upper(type), pk FROM pragma_table_info('" + table + "', 'src')");
        std::string month, year;
        int keys = 0;
        bool revision = false;
        for (const auto &c : info) {
            if (c[0] == "MS_PAJAK" || c[0] == "MsPjkPBK")
                month = c[0];
            if (c[0] == "TH_PAJAK" || c[0] == "ThPjkPBK")
                year = c[0];
            revision = revision || c[0] == "KD_PEMBETULAN_KE";
            keys += c[2] != "0" ? 1 : 0;
        }
        if (month.empty() || year.empty())
            continue;
        const std::string where = " FROM src." + detail::quoted(table) + " WHERE " + month + " = " +
                                  std::to_string(from.masa) + " AND " + year + " = " + std::to_string(from.tahun) +
                                  (revision ? " AND KD_PEMBETULAN_KE = 0" : "");
        // A text column is a date when one of the month's first rows holds one.
        std::string probe;
        for (const auto &c : info)
            probe +=
                (probe.empty() ? "" : ", ") + std::string("max(") + detail::quoted(c[0]) + " GLOB " + DateGlob + ")";
        const auto dates = detail::rows(db, "SELECT " + probe + " FROM (SELECT *" + where + " LIMIT 50)");
        std::string cols, exprs;
        for (size_t i = 0; i < info.size(); ++i) {
            const std::string &name = info[i][0];
            if (keys == 1 && info[i][2] == "1" && info[i][1] == "INTEGER")
                continue; // the rowid: the copy gets its own
            const std::string q = detail::quoted(name);
            std::string e = q;
            if (name == month)
                e = "?1";
            else if (name == year)
                e = "?2";
            else if (name == "NOBUKTI")
                e = "CASE WHEN " + q + " IS NULL OR " + q + " IN " + Drafts + " THEN " + q + " ELSE " + q +
                    " || ?3 END";
            else if (!dates.empty() && dates[0][i] == "1")
                e = "CASE WHEN " + q + " GLOB " + DateGlob + " THEN date(substr(" + q +
                    ", 1, 7) || '-01', ?4,"
                    " '+' || (min(CAST(substr(" +
                    q + ", 9, 2) AS INTEGER), 28) - 1) || ' days') || substr(" + q + ", 11) ELSE " + q + " END";
            cols += (cols.empty() ? "" : ", ") + q;
            exprs += (exprs.empty() ? "" : ", ") + e;
        }
        const std::string sql = "INSERT INTO main." + detail::quoted(table) + " (" + cols + ") SELECT " + exprs + where;
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            detail::die(db, sql.substr(0, 200));
        for (const Month &m : to) {
            char suffix[16], shift[16];
            std::snprintf(suffix, sizeof suffix, "/%02d%04d", m.masa, m.tahun);
            std::snprintf(shift, sizeof shift, "%+d months", (m.tahun - from.tahun) * 12 + m.masa - from.masa);
            sqlite3_bind_int(s, 1, m.masa);
            sqlite3_bind_int(s, 2, m.tahun);
            sqlite3_bind_text(s, 3, suffix, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 4, shift, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) != SQLITE_DONE)
                detail::die(db, "copy " + table);
            sqlite3_reset(s);
            const long long n = sqlite3_changes64(db);
            copied.rows += n;
            if (certificates.contains(QString::fromStdString(table).toUpper()))
                copied.certificates += n;
        }
        sqlite3_finalize(s);
    }
    for (const auto &t : triggers)
        detail::exec(db, t[1]);
    detail::exec(db, "COMMIT");
    detail::exec(db, "DETACH DATABASE src");
    sqlite3_close(db);
    clock_gettime(CLOCK_MONOTONIC, &b);
    copied.seconds = double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) / 1e9;
    return copied;
}

// The time the statements of the program's shared connection take, by
// statement, while a run goes on (--trace).
class StatementTrace
{
public:
    void start()
    {
        m_time.clear();
        const QVariant h = DataSource::connection().driver()->handle();
        m_db = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(h.constData())
                                                                     : nullptr;
        if (m_db)
            sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &StatementTrace::profiled, this);
    }
    void print(size_t top = 12)
    {
        if (!m_db)
            return;
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
        std::vector<std::pair<std::string, std::pair<long long, double>>> v(m_time.begin(), m_time.end());
        std::sort(v.begin(), v.end(), [](const auto &a, const auto &b) { return a.second.second > b.second.second; });
        std::printf("-- the statements that took the most time (count, ms on the clock):\n");
        for (size_t i = 0; i < v.size() && i < top; ++i)
            std::printf("%8lld %9.1f  %s\n", v[i].second.first, v[i].second.second, v[i].first.substr(0, 300).c_str());
        m_db = nullptr;
    }

private:
    static int profiled(unsigned, void *self, void *stmt, void *ns)
    {
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt));
        auto &t = static_cast<StatementTrace *>(self)->m_time[sql ? sql : ""];
        ++t.first;
        t.second += double(*static_cast<sqlite3_int64 *>(ns)) / 1e6;
        return 0;
    }
    sqlite3 *m_db = nullptr;
    std::map<std::string, std::pair<long long, double>> m_time;
};

// The benchmark's steps on `file` as prepared, then on old databases of
// `months` other months each (default: the years of the options), built from
// the file as prepared and the measured month as the first run left it. The
// steps take the file to work on (the shared connection already points at
// it) and give the program's exit code; `used` names the months the steps
// store into besides the measured one. Gives the first non-zero exit code.
inline int twice(const QString &file, Month measured, const Options &o,
                 const std::function<int(const QString &)> &steps, const std::vector<Month> &used = {},
                 std::vector<int> months = {})
{
    if (months.empty() && o.years > 0)
        months = {o.years * 12};
    const QString base = file + QStringLiteral(".base");
    if (!months.empty())
        copyFile(file, base);
    StatementTrace trace;
    BenchFigures::traced() = o.trace;
    auto run = [&](const QString &at) {
        if (o.trace)
            trace.start();
        const int r = steps(at);
        if (o.trace)
            trace.print();
        return r;
    };
    BenchFigures::runs().clear();
    BenchFigures::begin("empty database");
    int rc = run(file);
    QString previous;
    for (int count : months) {
        const QString old = file + QStringLiteral(".old%1").arg(count);
        copyFile(base, old);
        const Copied c = copyMonths(old, file, measured, otherMonths(count, measured, used));
        if (!previous.isEmpty())
            QFile::remove(previous);
        previous = old;
        char name[200];
        std::snprintf(name, sizeof name,
                      "old database: %d other months, %lld certificates, %lld rows (built in %.0f s)", count,
                      c.certificates, c.rows, c.seconds);
        DataSource::writeUserEntry(old); // the shared connection opens the old file next
        BenchFigures::begin(name);
        const int r = run(old);
        rc = rc ? rc : r;
    }
    BenchFigures::printComparison();
    if (!previous.isEmpty())
        QFile::remove(previous);
    QFile::remove(base);
    return rc;
}
} // namespace BenchYears
